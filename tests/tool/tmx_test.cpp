// tmx: the map as an outside TMX reader loads it, and its tile sheet.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// The TMX reader's command line; it needs no display server offscreen.
const std::string tmxreader = "/usr/bin/tiled";

ProcessResult tmxexport(const std::filesystem::path& map, const std::string& format,
                        const std::filesystem::path& out) {
    return testsupport::runprocess(
        {tmxreader, "--export-map", format, map.string(), out.string()},
        {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + out.parent_path().string()});
}

TEST(ToolTmx, TheOutsideReaderGivesBackTheMapCells) {
    if (!std::filesystem::exists(tmxreader)) {
        GTEST_SKIP() << "no TMX reader installed";
    }
    for (int size : {16, 8}) {
        SCOPED_TRACE(size);
        const std::filesystem::path folder = testfolder();
        const datafile file = sample(size, 256, 29, 7);
        writefile(folder / "tiles.dat", file);
        const ProcessResult run =
            tool({"tmx", (folder / "tiles.dat").string(), (folder / "level.tmx").string()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");

        const ProcessResult read = tmxexport(folder / "level.tmx", "csv", folder / "cells.csv");
        ASSERT_EQ(read.status, 0) << read.err;
        // The reader's CSV gives each cell's tile id in its tileset: gid - 1.
        std::string expected;
        for (int r = 0; r < file.rows; ++r) {
            for (int c = 0; c < file.cols; ++c) {
                expected += std::to_string(file.cells[static_cast<std::size_t>(r * file.cols + c)]);
                expected += c + 1 < file.cols ? "," : "\n";
            }
        }
        EXPECT_EQ(readtext(folder / "cells.csv"), expected);

        // The sheet beside it: all 256 tiles in 16 columns.
        const pillowimage sheet = pillowread((folder / "level-tiles.png").string());
        EXPECT_EQ(sheet.width, 16 * size);
        EXPECT_EQ(sheet.height, 16 * size);
        EXPECT_EQ(sheet.at(size * 15, size * 15), file.tiles[255][0]);
    }
}

TEST(ToolTmx, TheReaderFindsTheTileSheetUnderANameThatNeedsEscaping) {
    if (!std::filesystem::exists(tmxreader)) {
        GTEST_SKIP() << "no TMX reader installed";
    }
    const std::filesystem::path folder = testfolder();
    writefile(folder / "tiles.dat", sample(16, 4, 20, 11));
    const std::string name = "rock & \"roll\" <1>.tmx";
    ASSERT_EQ(tool({"tmx", (folder / "tiles.dat").string(), (folder / name).string()}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "rock & \"roll\" <1>-tiles.png"));

    const ProcessResult read = tmxexport(folder / name, "json", folder / "map.json");
    ASSERT_EQ(read.status, 0) << read.err;
    const ProcessResult fields = python(R"(import json, sys
m = json.load(open(sys.argv[1]))
t = m["tilesets"][0]
print(t["image"], t["firstgid"], t["tilecount"], t["columns"], t["imagewidth"], t["imageheight"])
print(m["width"], m["height"], m["tilewidth"], m["layers"][0]["data"][:3])
)",
                                        {(folder / "map.json").string()});
    ASSERT_EQ(fields.status, 0) << fields.err;
    EXPECT_EQ(fields.out, "rock & \"roll\" <1>-tiles.png 1 256 16 256 256\n"
                          "20 11 16 [1, 2, 1]\n"); // cells 0, 1 and 0 as gids
}

TEST(ToolTmx, ANameXmlCannotHoldIsRefusedBeforeAnythingIsWritten) {
    const std::filesystem::path folder = testfolder();
    writefile(folder / "tiles.dat", sample(16, 4, 20, 11));
    const ProcessResult run =
        tool({"tmx", (folder / "tiles.dat").string(), (folder / "bad\x01name.tmx").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot be written in XML"), std::string::npos) << run.err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

} // namespace
