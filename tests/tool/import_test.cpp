// import: pictures written by outside encoders cut into tiles, seen again
// through sheet; and bad input that leaves the data file as it was.
#include "platform/adapter/bios.h"
#include "support/pcxfiles.h"
#include "tool/toolsupport.h"

#include <algorithm>

namespace {

using namespace tooltest;
using testsupport::PcxEncoder;

const std::string patterns = std::string(MOSARIX_SOURCE_DIR) + "/tests/support/pcxpictures.py";
const std::string convert = "/usr/bin/convert";

struct picturemaker {
    const char* name;
    // Writes a width x height picture into folder; its path.
    std::filesystem::path (*make)(const std::filesystem::path& folder, int width, int height);
};

// Runs the Python script that draws the test pictures. A failure is only recorded, because ASSERT
// needs a function that returns void; the path comes back anyway, so a failed run shows up again
// when the file is read.
std::filesystem::path pattern(const char* kind, const std::filesystem::path& out, int width,
                              int height) {
    const ProcessResult made =
        testsupport::runprocess({pythonbinary, patterns, kind, out.string(), std::to_string(width),
                                 std::to_string(height), "3"});
    EXPECT_EQ(made.status, 0) << made.err;
    return out;
}

std::filesystem::path imagemagick(const std::filesystem::path& folder, int width, int height,
                                  const std::vector<std::string>& options) {
    // Starting from a PPM, which has no palette, makes ImageMagick choose the palette itself.
    const std::filesystem::path ppm = pattern("ppm", folder / "picture.ppm", width, height);
    const std::filesystem::path png = folder / "picture.png";
    std::vector<std::string> command{convert, ppm.string()};
    // The options stand after the input and before the output, because convert applies them to the
    // image it has read by then.
    command.insert(command.end(), options.begin(), options.end());
    command.push_back("PNG8:" + png.string());
    const ProcessResult made = testsupport::runprocess(command);
    EXPECT_EQ(made.status, 0) << made.err;
    return png;
}

// The order and the names carry meaning: the colours test below picks entries 0 and 3, and the
// sheet test treats a maker as PCX when its name says so.
const picturemaker makers[] = {
    {"Pillow PNG",
     [](const std::filesystem::path& folder, int width, int height) {
         return pattern("png", folder / "picture.png", width, height);
     }},
    {"ImageMagick PNG",
     [](const std::filesystem::path& folder, int width, int height) {
         return imagemagick(folder, width, height, {"-type", "Palette"});
     }},
    {"ImageMagick interlaced PNG of few colours",
     [](const std::filesystem::path& folder, int width, int height) {
         // Interlacing stores the pixels in seven passes, and five colours can be packed in fewer
         // than 8 bits, so the reader has both to undo.
         return imagemagick(folder, width, height,
                            {"-colors", "5", "-type", "Palette", "-interlace", "PNG"});
     }},
    {"Pillow PCX",
     [](const std::filesystem::path& folder, int width, int height) {
         return testsupport::makepcx(PcxEncoder::pillow, folder, width, height, 3);
     }},
    {"ImageMagick PCX",
     [](const std::filesystem::path& folder, int width, int height) {
         return testsupport::makepcx(PcxEncoder::imagemagick, folder, width, height, 3);
     }},
    {"netpbm PCX",
     [](const std::filesystem::path& folder, int width, int height) {
         return testsupport::makepcx(PcxEncoder::netpbm, folder, width, height, 3);
     }},
};

// Tile n of a sheet of 16 columns.
bytes sheettile(const pillowimage& sheet, int n, int size) {
    // Reads the tile from its place in the sheet, row by row as tiles are stored: with size 16,
    // tile 17 is in column 1 of row 1 and starts at (16, 16).
    bytes tile;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            tile.push_back(
                static_cast<unsigned char>(sheet.at(n % 16 * size + x, n / 16 * size + y)));
        }
    }
    return tile;
}

// The entry of colours (6 bits a component) nearest to the picture's colour
// of index by squared distance in 8 bits, the lowest among equals.
int nearest(const testsupport::DecodedPicture& picture, int index, const bytes& colours) {
    int best = 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so entry 0 is always taken
    // first.
    int bestdistance = 1 << 30;
    for (int e = 0; e < 256; ++e) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = picture.palette[static_cast<std::size_t>(3 * index + c)] -
                          eightbit(colours[static_cast<std::size_t>(3 * e + c)]);
            distance += d * d;
        }
        if (distance < bestdistance) {
            bestdistance = distance;
            best = e;
        }
    }
    return best;
}

// 1 when every index the picture uses has the colour of colours' entry at
// 6 bits.
bool agrees(const testsupport::DecodedPicture& picture, const bytes& colours) {
    // Only indices that occur in the pixels count; unused palette entries may differ. Dropping two
    // bits means that 252 to 255 all agree with 63.
    for (std::uint8_t index : picture.indices)
        for (int c = 0; c < 3; ++c)
            if (picture.palette[static_cast<std::size_t>(3 * index + c)] >> 2 !=
                colours[static_cast<std::size_t>(3 * index + c)])
                return false;
    return true;
}

// The picture's indices as the import gives them for a file of those
// colours: kept when the palette agrees, else each the nearest colour.
testsupport::DecodedPicture imported(testsupport::DecodedPicture picture, const bytes& colours) {
    // The choice is for the whole picture: one used index off is enough to send every pixel
    // through nearest(), even those whose own colour agrees. The picture is taken by value, so the
    // caller's copy stays as decoded.
    if (agrees(picture, colours)) return picture;
    for (std::uint8_t& index : picture.indices)
        index = static_cast<std::uint8_t>(nearest(picture, index, colours));
    return picture;
}

// Tile k of the picture's whole tiles, left to right and top to bottom.
bytes picturetile(const testsupport::DecodedPicture& picture, int k, int size) {
    // Columns short of a whole tile are dropped: 70 pixels at size 16 give 4 tiles across, with 6
    // left over.
    const int across = picture.width / size;
    bytes tile;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int px = k % across * size + x;
            const int py = k / across * size + y;
            // A row steps by the picture's full width, leftover included; stepping by across *
            // size would slant the tiles. With 4 tiles of 16 across, tile 5 starts at (16, 16).
            tile.push_back(picture.indices[static_cast<std::size_t>(py * picture.width + px)]);
        }
    }
    return tile;
}

// count must not exceed the size, or the start would lie before the vector. Counting from the end
// finds the sections there whatever the tiles take up.
bytes tail(const bytes& all, std::size_t count) {
    return bytes(all.end() - static_cast<long>(count), all.end());
}

TEST(ToolImport, PicturesOfOutsideEncodersComeBackInTheSheet) {
    struct importcase {
        int size;
        int width, height; // the picture's; what is left over is not taken
        int at;
        int across, down; // its whole tiles
    };
    // The first case lands inside the 16 stored tiles: 4 * 2 = 8 from tile 3, so 3 to 10. The
    // second puts 7 * 2 = 14 from 242 on and ends exactly at 255, the last tile.
    const importcase cases[] = {{16, 70, 37, 3, 4, 2}, {8, 61, 19, 242, 7, 2}};
    for (const picturemaker& maker : makers) {
        for (const importcase& c : cases) {
            SCOPED_TRACE(std::string(maker.name) + ", tile size " + std::to_string(c.size));
            const std::filesystem::path folder = testfolder();
            const std::filesystem::path picture = maker.make(folder, c.width, c.height);
            ASSERT_FALSE(picture.empty());
            // Pillow's reading of the same file is the reference that the import is held to.
            const testsupport::DecodedPicture decoded = testsupport::pillowdecode(picture);
            ASSERT_EQ(decoded.width, c.width);

            const datafile file = sample(c.size, 16, 20, 11);
            const std::string data = (folder / "tiles.dat").string();
            writefile(data, file);
            const bytes before = file.build();
            std::vector<std::string> args{"import", picture.string(), data, "--at",
                                          std::to_string(c.at)};
            if (c.size == 8)
                args.push_back("-8"); // the file has a tiles section: read as its size anyway
            const ProcessResult run = tool(args);
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out + run.err, "");

            // The map and the colours are kept as they were.
            const bytes after = readbytes(data);
            // Measured from the end, because importing past the stored tiles can lengthen the
            // section in front. The 768 are the 256 colours of 3 bytes.
            const std::size_t kept = 12 + file.cells.size() + 9 + 768;
            EXPECT_TRUE(samebytes(tail(after, kept), tail(before, kept)));

            ASSERT_EQ(tool({"sheet", data, (folder / "sheet.png").string()}).status, 0);
            const pillowimage sheet = pillowread((folder / "sheet.png").string());
            const int count = c.across * c.down;
            const bytes blank(static_cast<std::size_t>(c.size * c.size), 0);
            // A PCX palette is read as the editor reads it, at 6 bits.
            testsupport::DecodedPicture read = decoded;
            if (std::string(maker.name).find("PCX") != std::string::npos)
                for (std::uint8_t& v : read.palette)
                    v = static_cast<std::uint8_t>(eightbit(v >> 2));
            const testsupport::DecodedPicture taken = imported(read, file.palette);
            for (int n = 0; n < 256; ++n) {
                // The imported range goes first, since it may overlap the 16 old tiles: with at =
                // 3, tiles 0 to 2 and 11 to 15 keep their contents. What lies between the old
                // tiles and a later range must be blank.
                const bytes expected = n >= c.at && n < c.at + count
                                           ? picturetile(taken, n - c.at, c.size)
                                       : n < 16 ? file.tiles[static_cast<std::size_t>(n)]
                                                : blank;
                ASSERT_TRUE(samebytes(sheettile(sheet, n, c.size), expected)) << "tile " << n;
            }
        }
    }
}

TEST(ToolImport, ColoursTakesEntriesSixteenToTheEndShiftedToSixBits) {
    for (const picturemaker& maker : {makers[0], makers[3]}) {
        SCOPED_TRACE(maker.name);
        const std::filesystem::path folder = testfolder();
        const std::filesystem::path picture = maker.make(folder, 32, 16);
        const testsupport::DecodedPicture decoded = testsupport::pillowdecode(picture);
        datafile file = sample(16, 1, 20, 11);
        // Colours 0 to 15 as the picture's, so that its indices are kept.
        for (std::size_t i = 0; i < 48; ++i)
            file.palette[i] = static_cast<unsigned char>(decoded.palette[i] >> 2);
        const std::string data = (folder / "tiles.dat").string();
        writefile(data, file);
        const ProcessResult run = tool({"import", picture.string(), data, "--colours"});
        ASSERT_EQ(run.status, 0) << run.err;

        const bytes colours = tail(readbytes(data), 768);
        for (int i = 0; i < 768; ++i) {
            // The import takes entries from 16 on, but 0 to 15 were set to the picture's above, so
            // all 768 components can be checked alike. Going from 8 bits to 6 drops the low two:
            // 255 becomes 63.
            const int expected = decoded.palette[static_cast<std::size_t>(i)] >> 2;
            ASSERT_EQ(colours[static_cast<std::size_t>(i)], expected) << "component " << i;
        }
    }
}

TEST(ToolImport, BadInputFailsClearlyAndLeavesTheDataFileAsItWas) {
    struct badcase {
        const char* name;
        // Makes the picture and the data file in the folder; the arguments.
        std::vector<std::string> (*prepare)(const std::filesystem::path& folder);
        // The start of the message after the tool's name; more may follow on the same line.
        const char* reason;
    };
    // The paths are bare names because the tool runs in the case's folder, so the messages are the
    // same wherever that is.
    const badcase cases[] = {
        {"a cut-short PNG",
         [](const std::filesystem::path& folder) -> std::vector<std::string> {
             writefile(folder / "tiles.dat", sample(16, 3, 20, 11));
             const bytes png = readbytes(pattern("png", folder / "whole.png", 64, 64));
             writebytes(folder / "p.png",
                        bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)));
             return {"p.png", "tiles.dat"};
         },
         "p.png: a damaged or cut-short PNG"},
        {"a cut-short PCX",
         [](const std::filesystem::path& folder) -> std::vector<std::string> {
             writefile(folder / "tiles.dat", sample(16, 3, 20, 11));
             const bytes pcx =
                 readbytes(testsupport::makepcx(PcxEncoder::pillow, folder, 64, 64, 1));
             // A PCX header is 128 bytes, so 700 leaves 572 bytes of pixel data and cuts in the
             // middle of it.
             writebytes(folder / "p.pcx", bytes(pcx.begin(), pcx.begin() + 700));
             return {"p.pcx", "tiles.dat"};
         },
         "p.pcx: the picture ends inside its pixel data"},
        {"a missing picture",
         [](const std::filesystem::path& folder) -> std::vector<std::string> {
             writefile(folder / "tiles.dat", sample(16, 3, 20, 11));
             return {"none.png", "tiles.dat"};
         },
         "none.png: No such file or directory"},
        {"a picture smaller than a tile",
         [](const std::filesystem::path& folder) -> std::vector<std::string> {
             writefile(folder / "tiles.dat", sample(16, 3, 20, 11));
             // Wide enough for two tiles but one row short of 16, so the height alone makes it
             // fail.
             pattern("png", folder / "p.png", 40, 15);
             return {"p.png", "tiles.dat"};
         },
         "p.png: the picture (40 x 15) is smaller than a tile (16 x 16)"},
        {"more tiles than there is room for",
         [](const std::filesystem::path& folder) -> std::vector<std::string> {
             writefile(folder / "tiles.dat", sample(8, 3, 40, 22));
             // At size 8 the picture is 40 x 25 = 1000 tiles, and from tile 1 to tile 255 there is
             // room for 255.
             pattern("png", folder / "p.png", 320, 200);
             return {"p.png", "tiles.dat", "--at", "1"};
         },
         "p.png: the picture (320 x 200) holds 1000 whole tiles, more than the 255 from tile 1"},
        {"a cut-short data file",
         [](const std::filesystem::path& folder) -> std::vector<std::string> {
             const bytes data = sample(16, 3, 20, 11).build();
             // Three tiles take 3 * 256 = 768 bytes, so a file of 600 ends among the tiles.
             writebytes(folder / "tiles.dat", bytes(data.begin(), data.begin() + 600));
             pattern("png", folder / "p.png", 32, 32);
             return {"p.png", "tiles.dat"};
         },
         "tiles.dat: error loading tiles"},
        {"a missing data file",
         [](const std::filesystem::path& folder) -> std::vector<std::string> {
             // The picture is good and no data file is made, so the later check also shows that a
             // failed import creates none.
             pattern("png", folder / "p.png", 32, 32);
             return {"p.png", "tiles.dat"};
         },
         "tiles.dat: No such file or directory"},
        {"not a data file",
         [](const std::filesystem::path& folder) -> std::vector<std::string> {
             pattern("png", folder / "p.png", 32, 32);
             // PNG bytes under the data file's name: it opens and reads, but its header is wrong.
             std::filesystem::copy_file(folder / "p.png", folder / "tiles.dat");
             return {"p.png", "tiles.dat"};
         },
         "tiles.dat: error in file header"},
    };
    for (const badcase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = testfolder();
        std::vector<std::string> args = c.prepare(folder);
        const bool hadfile = std::filesystem::exists(folder / "tiles.dat");
        const bytes before = hadfile ? readbytes(folder / "tiles.dat") : bytes{};
        args.insert(args.begin(), "import");
        const ProcessResult run = tool(args, folder.string());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // rfind from position 0 returns 0 only when the text starts with the reason.
        EXPECT_EQ(run.err.rfind(std::string("mosarix-tool: ") + c.reason, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(std::filesystem::exists(folder / "tiles.dat"), hadfile);
        // Compared byte for byte: an import that wrote before it had checked everything would show
        // here.
        if (hadfile) EXPECT_TRUE(samebytes(readbytes(folder / "tiles.dat"), before));
    }
}

} // namespace

namespace {

TEST(ToolImport, APcxWithoutItsColourMapGivesItsTilesAndAWarning) {
    const std::filesystem::path folder = testfolder();
    const std::filesystem::path whole = testsupport::makepcx(PcxEncoder::pillow, folder, 32, 16, 2);
    // Decoded from the whole file, before the cut, to have the indices to compare with.
    const testsupport::DecodedPicture decoded = testsupport::pillowdecode(whole);
    const bytes pcx = readbytes(whole);
    // The marker is 1 byte and the palette 3 * 256 = 768, which makes 769.
    writebytes(folder / "p.pcx", bytes(pcx.begin(), pcx.end() - 769)); // marker and palette gone
    const datafile file = sample(16, 1, 20, 11);
    writefile(folder / "tiles.dat", file);

    const ProcessResult run = tool({"import", "p.pcx", "tiles.dat", "--colours"}, folder.string());
    // The tiles still go in, so the run counts as a success though the colours asked for couldn't
    // be taken.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "mosarix-tool: p.pcx: warning: error reading colour map; its colours were "
                       "not taken\n");
    const bytes after = readbytes(folder / "tiles.dat");
    EXPECT_TRUE(samebytes(tail(after, 768), file.palette));
    // Tile 1 is the picture's right half: its first row starts at x = 16.
    const std::size_t tile1 = 16 + 15 + 256;
    for (int x = 0; x < 16; ++x) {
        // Without a palette there are no colours to match, so the indices must arrive unchanged.
        EXPECT_EQ(after[tile1 + static_cast<std::size_t>(x)],
                  decoded.indices[static_cast<std::size_t>(16 + x)]);
    }
}

} // namespace
