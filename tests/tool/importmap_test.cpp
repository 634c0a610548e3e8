// import --map: a whole level picture cut into its distinct tiles and the
// map, the round trip through render, tiles already in the file kept, and
// the pictures it refuses with the data file as it was.
#include "platform/adapter/bios.h"
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// A level whose first 16 colours are the start-up ones, as a fresh file's.
datafile level(int size, int count, int cols, int rows) {
    datafile file = sample(size, count, cols, rows);
    std::copy(bios::defaultpalette(), bios::defaultpalette() + 48, file.palette.begin());
    return file;
}

std::vector<std::string> withsize(std::vector<std::string> args, int size) {
    if (size == 8) args.push_back("/8");
    return args;
}

TEST(ToolImportMap, RenderThenImportIntoAFreshFileThenRenderGivesTheSamePicture) {
    const struct {
        int size, count, cols, rows;
    } cases[] = {{16, 256, 287, 167}, {8, 90, 40, 22}, {16, 5, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + ": " + std::to_string(c.cols) + " x " +
                     std::to_string(c.rows));
        const std::filesystem::path folder = testfolder();
        writefile(folder / "level.dat", level(c.size, c.count, c.cols, c.rows));
        ASSERT_EQ(tool({"render", "level.dat", "level.png"}, folder.string()).status, 0);
        ASSERT_EQ(tool(withsize({"new", "fresh.dat"}, c.size), folder.string()).status, 0);
        const ProcessResult run =
            tool({"import", "level.png", "fresh.dat", "--map", "--colours"}, folder.string());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
        ASSERT_EQ(tool({"render", "fresh.dat", "again.png"}, folder.string()).status, 0);
        EXPECT_TRUE(samebytes(readbytes(folder / "again.png"), readbytes(folder / "level.png")));
    }
}

// The tiles and the map cells of a data file of 16 x 16 tiles with all
// three sections.
struct sections {
    std::vector<bytes> tiles;
    bytes cells;
};

sections readsections(const std::filesystem::path& file) {
    const bytes data = readbytes(file);
    const int count = std::stoi(std::string(data.begin() + 27, data.begin() + 30));
    sections s;
    for (int t = 0; t < count; ++t) {
        const auto from = data.begin() + 31 + 256 * t;
        s.tiles.emplace_back(from, from + 256);
    }
    s.cells.assign(data.begin() + 31 + 256 * count + 12, data.end() - 9 - 768);
    return s;
}

TEST(ToolImportMap, TilesTheFileHoldsAreKeptAndNewOnesGoAroundThemFromAtOn) {
    // The picture uses tiles 5 to 14; the file holds tiles 0 to 9 of the same
    // kind, so 5 to 9 are found there and 10 to 14 stored, in the order the
    // map meets them, from tile 3 on passing over the kept ones: in 3, 4, 10,
    // 11 and 12.
    const std::filesystem::path folder = testfolder();
    datafile picture = level(16, 15, 20, 11);
    for (std::size_t i = 0; i < picture.cells.size(); ++i)
        picture.cells[i] = static_cast<unsigned char>(5 + (i * 7 + i / 20) % 10);
    writefile(folder / "picture.dat", picture);
    ASSERT_EQ(tool({"render", "picture.dat", "picture.png"}, folder.string()).status, 0);
    const datafile file = level(16, 10, 20, 11);
    writefile(folder / "tiles.dat", file);
    ASSERT_EQ(
        tool({"import", "picture.png", "tiles.dat", "--map", "--at", "3"}, folder.string()).status,
        0);
    const sections after = readsections(folder / "tiles.dat");
    int placed[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1, -1, -1, -1};
    const int free[5] = {3, 4, 10, 11, 12};
    int stored = 0;
    for (unsigned char t : picture.cells)
        if (placed[t] < 0) placed[t] = free[stored++];
    ASSERT_EQ(stored, 5);
    ASSERT_EQ(after.tiles.size(), 13u);
    for (int t = 0; t < 15; ++t) {
        if (t < 3 || t >= 5) {
            EXPECT_TRUE(samebytes(after.tiles[static_cast<std::size_t>(placed[t])],
                                  picture.tiles[static_cast<std::size_t>(t)]))
                << t;
        }
    }
    ASSERT_EQ(after.cells.size(), picture.cells.size());
    for (std::size_t i = 0; i < after.cells.size(); ++i)
        ASSERT_EQ(after.cells[i], placed[picture.cells[i]]) << i;

    // A file that holds every tile of the picture keeps all its tiles, and
    // gets the same map back.
    ASSERT_EQ(tool({"import", "picture.png", "picture.dat", "--map"}, folder.string()).status, 0);
    EXPECT_TRUE(samebytes(readbytes(folder / "picture.dat"), picture.build()));
}

TEST(ToolImportMap, TilesThatDifferInOnePixelStayApartAndEqualTilesBecomeOne) {
    for (int size : {16, 8}) {
        SCOPED_TRACE(size);
        const int area = size * size;
        // Tile 0, tile 0 again, and tile 0 with one pixel changed at each of
        // these places: the first, the end of the first row, the middle, the
        // start of the last row, the last.
        const int changed[] = {0, size - 1, area / 2 + 3, area - size, area - 1};
        datafile picture = level(size, 1, 9, 4);
        const bytes plain(static_cast<std::size_t>(area), 40);
        picture.tiles = {plain, plain};
        for (int at : changed) {
            bytes tile = plain;
            tile[static_cast<std::size_t>(at)] = 41;
            picture.tiles.push_back(tile);
        }
        for (std::size_t i = 0; i < picture.cells.size(); ++i)
            picture.cells[i] = static_cast<unsigned char>(i * 5 % picture.tiles.size());
        const std::filesystem::path folder = testfolder();
        writefile(folder / "picture.dat", picture);
        ASSERT_EQ(tool({"render", "picture.dat", "picture.png"}, folder.string()).status, 0);
        ASSERT_EQ(tool(withsize({"new", "fresh.dat"}, size), folder.string()).status, 0);
        const ProcessResult run =
            tool({"import", "picture.png", "fresh.dat", "--map", "--at", "16", "--colours"},
                 folder.string());
        ASSERT_EQ(run.status, 0) << run.err;
        // The six distinct tiles go in 16 to 21, so the file holds 22 tiles.
        ASSERT_EQ(tool({"render", "fresh.dat", "again.png"}, folder.string()).status, 0);
        EXPECT_TRUE(samebytes(readbytes(folder / "again.png"), readbytes(folder / "picture.png")));
        const bytes data = readbytes(folder / "fresh.dat");
        EXPECT_EQ(std::string(data.begin() + 27, data.begin() + 30), "22 ");
    }
}

// Pillow writes an indexed picture of width x height whose pixels are
// random indices (the same for a given seed) in 16 x 16 tiles that repeat
// every distinct tiles.
void randompicture(const std::filesystem::path& out, int width, int height, int distinct) {
    const char* script = R"(import sys, random
from PIL import Image
w, h, n = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
tiles = []
rng = random.Random(7)
for k in range(n):
    tiles.append([rng.randrange(256) for i in range(256)])
im = Image.new('P', (w, h))
im.putpalette([v for i in range(256) for v in (i, i, i)])
im.putdata([tiles[(x // 16 + y // 16 * (w // 16)) % n][y % 16 * 16 + x % 16]
            for y in range(h) for x in range(w)])
im.save(sys.argv[1])
)";
    const ProcessResult made = python(script, {out.string(), std::to_string(width),
                                               std::to_string(height), std::to_string(distinct)});
    ASSERT_EQ(made.status, 0) << made.err;
}

TEST(ToolImportMap, PicturesThatDoNotFitAreRefusedAndTheFileIsKept) {
    const struct {
        const char* name;
        int size;
        int width, height, distinct;
        std::vector<std::string> options;
        const char* reason;
    } cases[] = {
        {"sides not whole tiles",
         16,
         48,
         40,
         4,
         {},
         "the picture (48 x 40) is not made of whole 16 x 16 tiles"},
        {"too many distinct tiles",
         16,
         320,
         240,
         300,
         {},
         "the picture holds 300 distinct tiles, 300 of them not in the file, but only 256 tiles "
         "from tile 0 to 255 are free for them"},
        {"too few free from --at",
         16,
         160,
         32,
         20,
         {"--at", "240"},
         "the picture holds 20 distinct tiles, 20 of them not in the file, but only 16 tiles "
         "from tile 240 to 255 are free for them"},
        {"more cells than the reader takes",
         8,
         2400,
         1280,
         3,
         {},
         "the picture (2400 x 1280) would be a map of 300 x 160 cells is 48000 cells, more than "
         "the 47929"},
        {"a side wider than the reader takes",
         8,
         80000,
         8,
         3,
         {},
         "the picture (80000 x 8) would be a map of 10000 x 1 cells; a data file's map has 1 to "
         "9999 cells a side"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = testfolder();
        randompicture(folder / "p.png", c.width, c.height, c.distinct);
        writefile(folder / "tiles.dat", sample(c.size, 3, 20, 11));
        const bytes before = readbytes(folder / "tiles.dat");
        std::vector<std::string> args{"import", "p.png", "tiles.dat", "--map"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProcessResult run = tool(args, folder.string());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind(std::string("mosarix-tool: p.png: ") + c.reason, 0), 0u) << run.err;
        EXPECT_TRUE(samebytes(readbytes(folder / "tiles.dat"), before));
    }
}

} // namespace
