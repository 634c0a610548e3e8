// import of PNGs whose pixels are not colour indices, written by Pillow and
// ImageMagick in every colour type: nearest colours of the colour map, a
// palette made from the picture, dithering.
#include "platform/adapter/bios.h"
#include "tool/toolsupport.h"

#include <algorithm>
#include <set>

namespace {

using namespace tooltest;

const std::string convert = "/usr/bin/convert";
constexpr int width = 32; // two 16 x 16 tiles
constexpr int height = 16;

// The start-up palette's entry i in 8 bits.
std::array<int, 3> startupcolour(int i) {
    const std::uint8_t* p = bios::defaultpalette() + 3 * i;
    return {eightbit(p[0]), eightbit(p[1]), eightbit(p[2])};
}

// Entries of the start-up palette whose colour no other entry has; grey
// ones only when grey is set.
std::vector<int> distinctentries(bool grey) {
    std::vector<int> found;
    for (int i = 1; i < 256; ++i) {
        const auto c = startupcolour(i);
        bool unique = !grey || (c[0] == c[1] && c[1] == c[2]);
        for (int j = 0; j < 256 && unique; ++j)
            unique = j == i || startupcolour(j) != c;
        if (unique) found.push_back(i);
    }
    return found;
}

// The entry that pixel (x, y) is drawn in, and its alpha: some pixels fully
// transparent, some just under half and some just at half opaque.
int entryat(const std::vector<int>& entries, int x, int y) {
    return entries[static_cast<std::size_t>((x * 3 + y * 5) % static_cast<int>(entries.size()))];
}

int alphaat(int x, int y) {
    const int k = (x + 2 * y) % 9;
    return k == 0 ? 0 : k == 1 ? 127 : k == 2 ? 128 : 255;
}

// Writes the picture as RGBA numbers for Pillow to read.
std::string picturenumbers(const std::vector<int>& entries) {
    std::string text;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto c = startupcolour(entryat(entries, x, y));
            text += std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]) +
                    " " + std::to_string(alphaat(x, y)) + " ";
        }
    }
    return text;
}

// Pillow writes the picture in mode (its alpha dropped for modes without).
void pillowpicture(const std::filesystem::path& out, const std::string& mode,
                   const std::vector<int>& entries) {
    const std::filesystem::path numbers = out.string() + ".txt";
    std::ofstream(numbers) << picturenumbers(entries);
    const char* script = R"(import sys
from PIL import Image
v = list(map(int, open(sys.argv[1]).read().split()))
px = [tuple(v[i:i + 4]) for i in range(0, len(v), 4)]
im = Image.new('RGBA', (32, 16))
im.putdata(px)
mode = sys.argv[3]
if mode == 'I;16':
    im = Image.frombytes('I;16', im.size, b''.join((p[0] * 257).to_bytes(2, 'little') for p in px))
elif mode in ('RGB', 'L'):
    im = im.convert('RGB').convert(mode)
else:
    im = im.convert(mode)
im.save(sys.argv[2])
)";
    const ProcessResult made = python(script, {numbers.string(), out.string(), mode});
    ASSERT_EQ(made.status, 0) << made.err;
}

// ImageMagick converts Pillow's RGBA picture with options, which name the
// output.
void imagemagickpicture(const std::filesystem::path& out, const std::vector<std::string>& options,
                        const std::vector<int>& entries) {
    const std::filesystem::path source = out.string() + "-source.png";
    pillowpicture(source, "RGBA", entries);
    std::vector<std::string> command{convert, source.string()};
    command.insert(command.end(), options.begin(), options.end()); // the output last
    const ProcessResult made = testsupport::runprocess(command);
    ASSERT_EQ(made.status, 0) << made.err;
}

// The colour type and bit depth that the PNG's header gives.
std::string pngtype(const std::filesystem::path& png) {
    const bytes data = readbytes(png);
    return std::to_string(data[25]) + "/" + std::to_string(data[24]) + (data[28] ? "i" : "");
}

// The first count tiles stored in a data file with 16 x 16 tiles.
bytes storedtiles(const std::filesystem::path& file, int count) {
    const bytes data = readbytes(file);
    return bytes(data.begin() + 31, data.begin() + 31 + 256 * count);
}

bytes expectedtiles(const std::vector<int>& entries, bool alpha) {
    bytes tiles;
    for (int t = 0; t < 2; ++t) {
        for (int y = 0; y < 16; ++y) {
            for (int x = t * 16; x < t * 16 + 16; ++x) {
                const bool shows = !alpha || alphaat(x, y) >= 128;
                tiles.push_back(static_cast<unsigned char>(shows ? entryat(entries, x, y) : 0));
            }
        }
    }
    return tiles;
}

TEST(ToolImportColours, EveryColourTypeGivesTheNearestEntriesOfTheColourMap) {
    const std::vector<int> colours = distinctentries(false);
    const std::vector<int> greys = distinctentries(true);
    ASSERT_GE(greys.size(), 10u);
    const struct {
        const char* name;
        bool grey;
        bool alpha;
        std::string type; // colour type / bit depth, "i" when interlaced
        void (*make)(const std::filesystem::path&, const std::vector<int>&);
    } cases[] = {
        {"Pillow grey", true, false, "0/8",
         [](const std::filesystem::path& p, const std::vector<int>& e) {
             pillowpicture(p, "L", e);
         }},
        {"Pillow grey and alpha", true, true, "4/8",
         [](const std::filesystem::path& p, const std::vector<int>& e) {
             pillowpicture(p, "LA", e);
         }},
        {"Pillow 16-bit grey", true, false, "0/16",
         [](const std::filesystem::path& p, const std::vector<int>& e) {
             pillowpicture(p, "I;16", e);
         }},
        {"Pillow RGB", false, false, "2/8",
         [](const std::filesystem::path& p, const std::vector<int>& e) {
             pillowpicture(p, "RGB", e);
         }},
        {"Pillow RGBA", false, true, "6/8",
         [](const std::filesystem::path& p, const std::vector<int>& e) {
             pillowpicture(p, "RGBA", e);
         }},
        {"ImageMagick 16-bit RGB", false, false, "2/16",
         [](const std::filesystem::path& p, const std::vector<int>& e) {
             imagemagickpicture(p, {"-alpha", "off", "-depth", "16", "PNG48:" + p.string()}, e);
         }},
        {"ImageMagick 16-bit RGBA", false, true, "6/16",
         [](const std::filesystem::path& p, const std::vector<int>& e) {
             imagemagickpicture(p, {"-depth", "16", "PNG64:" + p.string()}, e);
         }},
        {"ImageMagick interlaced RGB", false, false, "2/8i",
         [](const std::filesystem::path& p, const std::vector<int>& e) {
             imagemagickpicture(p, {"-alpha", "off", "-interlace", "PNG", "PNG24:" + p.string()},
                                e);
         }},
        {"ImageMagick 16-bit grey and alpha", true, true, "4/16",
         [](const std::filesystem::path& p, const std::vector<int>& e) {
             imagemagickpicture(p,
                                {"-depth", "16", "-define", "png:color-type=4", "-define",
                                 "png:bit-depth=16", p.string()},
                                e);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = testfolder();
        const std::vector<int>& entries = c.grey ? greys : colours;
        c.make(folder / "picture.png", entries);
        ASSERT_EQ(pngtype(folder / "picture.png"), c.type);
        ASSERT_EQ(tool({"new", "tiles.dat"}, folder.string()).status, 0);
        const bytes fresh = readbytes(folder / "tiles.dat");
        const ProcessResult run = tool({"import", "picture.png", "tiles.dat"}, folder.string());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
        EXPECT_TRUE(
            samebytes(storedtiles(folder / "tiles.dat", 2), expectedtiles(entries, c.alpha)));
        const bytes after = readbytes(folder / "tiles.dat");
        EXPECT_TRUE(samebytes(bytes(after.end() - 768, after.end()),
                              bytes(fresh.end() - 768, fresh.end())));
    }
}

// The sheet's pixels in their palette's colours, as Pillow reads them.
std::vector<std::array<int, 3>> sheetcolours(const std::filesystem::path& folder) {
    EXPECT_EQ(tool({"sheet", "tiles.dat", "sheet.png", "--used"}, folder.string()).status, 0);
    const pillowimage sheet = pillowread((folder / "sheet.png").string());
    std::vector<std::array<int, 3>> colours;
    for (int v : sheet.pixels) {
        const std::size_t i = static_cast<std::size_t>(3 * v);
        colours.push_back({sheet.palette[i], sheet.palette[i + 1], sheet.palette[i + 2]});
    }
    return colours;
}

using colourfunction = std::array<int, 3> (*)(int x, int y);

// A w x h RGB picture by Pillow with the colour of each pixel.
void rgbpicture(const std::filesystem::path& out, int w, int h, colourfunction colour) {
    std::string numbers;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            for (int v : colour(x, y))
                numbers += std::to_string(v) + " ";
    }
    const std::filesystem::path text = out.string() + ".txt";
    std::ofstream(text) << numbers;
    const char* script = R"(import sys
from PIL import Image
v = list(map(int, open(sys.argv[1]).read().split()))
im = Image.new('RGB', (int(sys.argv[3]), int(sys.argv[4])))
im.putdata([tuple(v[i:i + 3]) for i in range(0, len(v), 3)])
im.save(sys.argv[2])
)";
    const ProcessResult made =
        python(script, {text.string(), out.string(), std::to_string(w), std::to_string(h)});
    ASSERT_EQ(made.status, 0) << made.err;
}

// 200 colours that the colour map holds exactly.
std::array<int, 3> fewcolours(int x, int y) {
    const int k = (x + y * 64) % 200;
    return {eightbit(k % 64), eightbit(k * 7 % 64), eightbit(k / 4 % 64)};
}

std::array<int, 3> manycolours(int x, int y) {
    return {x * 4, y * 4, (x ^ y) * 4};
}

TEST(ToolImportColours, ColoursMakesAPaletteOfThePictureInEntriesSixteenOn) {
    // Colours the colour map can hold exactly come back as they were.
    const std::filesystem::path folder = testfolder();
    rgbpicture(folder / "few.png", 64, 16, fewcolours);
    ASSERT_EQ(tool({"new", "tiles.dat"}, folder.string()).status, 0);
    ASSERT_EQ(tool({"import", "few.png", "tiles.dat", "--colours"}, folder.string()).status, 0);
    const std::vector<std::array<int, 3>> colours = sheetcolours(folder);
    ASSERT_EQ(colours.size(), 64u * 16u);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(colours[static_cast<std::size_t>(y * 64 + x)], fewcolours(x, y))
                << x << ", " << y;
        }
    }

    // Many colours: the fixed 16 stay, and the picture gets a palette of
    // 240 colours besides them.
    const std::filesystem::path many = testfolder();
    rgbpicture(many / "many.png", 64, 64, manycolours);
    ASSERT_EQ(tool({"new", "tiles.dat"}, many.string()).status, 0);
    ASSERT_EQ(tool({"import", "many.png", "tiles.dat", "--colours"}, many.string()).status, 0);
    const bytes after = readbytes(many / "tiles.dat");
    const bytes colourmap(after.end() - 768, after.end());
    EXPECT_TRUE(std::equal(colourmap.begin(), colourmap.begin() + 48, bios::defaultpalette()));
    std::set<std::array<int, 3>> used;
    long error = 0;
    const std::vector<std::array<int, 3>> got = sheetcolours(many);
    for (std::size_t i = 0; i < got.size(); ++i) {
        used.insert(got[i]);
        // The sheet holds the 16 tiles in one row; the picture 4 by 4.
        const int tile = static_cast<int>(i % 256) / 16;
        const int x = tile % 4 * 16 + static_cast<int>(i % 16);
        const int y = tile / 4 * 16 + static_cast<int>(i / 256);
        for (int c = 0; c < 3; ++c) {
            const int d = got[i][static_cast<std::size_t>(c)] -
                          manycolours(x, y)[static_cast<std::size_t>(c)];
            error += d * d;
        }
    }
    EXPECT_GT(used.size(), 200u);
    EXPECT_LT(error / static_cast<long>(got.size()), 300);
}

TEST(ToolImportColours, DitherMixesNeighboursWhereNoEntryMatches) {
    // A flat colour halfway between two of the start-up greys.
    const std::filesystem::path folder = testfolder();
    rgbpicture(folder / "flat.png", 32, 32, [](int, int) {
        return std::array<int, 3>{90, 90, 90};
    });
    for (const bool dither : {false, true}) {
        SCOPED_TRACE(dither ? "dithered" : "nearest");
        ASSERT_EQ(tool({"new", "tiles.dat", "--force"}, folder.string()).status, 0);
        std::vector<std::string> args{"import", "flat.png", "tiles.dat"};
        if (dither) args.push_back("--dither");
        ASSERT_EQ(tool(args, folder.string()).status, 0);
        const std::vector<std::array<int, 3>> got = sheetcolours(folder);
        std::set<std::array<int, 3>> used(got.begin(), got.end());
        long sum = 0;
        for (const auto& c : got)
            sum += c[0];
        const double mean = static_cast<double>(sum) / static_cast<double>(got.size());
        if (dither) {
            EXPECT_GE(used.size(), 2u);
            EXPECT_NEAR(mean, 90.0, 2.0);
        } else {
            EXPECT_EQ(used.size(), 1u);
            EXPECT_GT(std::abs(mean - 90.0), 2.0);
        }
    }
}

} // namespace
