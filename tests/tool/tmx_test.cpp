// tmx: the map as an outside XML parser reads it, and its tile sheet.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// The map as Python's XML parser reads it: the tileset's fields, the map's
// size, and the layer's cells as tile ids in the tileset (gid - firstgid),
// one CSV line a map row.
ProcessResult readtmx(const std::filesystem::path& map) {
    // The tileset's fields make the first line, the map's sizes the second, and the rows follow.
    // If the encoding is not CSV the assert ends Python with a failing status, so callers check
    // the status before they use the output.
    return python(R"(import sys, xml.etree.ElementTree as ET
m = ET.parse(sys.argv[1]).getroot()
t = m.find("tileset")
i = t.find("image")
print(i.get("source"), t.get("firstgid"), t.get("tilecount"), t.get("columns"),
      i.get("width"), i.get("height"))
print(m.get("width"), m.get("height"), m.get("tilewidth"), m.get("tileheight"))
d = m.find("layer").find("data")
assert d.get("encoding") == "csv"
gids = [int(v) for v in d.text.split(",")]
w = int(m.get("width"))
first = int(t.get("firstgid"))
for r in range(0, len(gids), w):
    print(",".join(str(g - first) for g in gids[r:r + w]))
)",
                  {map.string()});
}

TEST(ToolTmx, AnXmlParserGivesBackTheMapCellsAndTheTileset) {
    for (int size : {16, 8}) {
        SCOPED_TRACE(size);
        const std::filesystem::path folder = testfolder();
        // With 256 tiles every place in the sheet holds a stored tile, the last one included,
        // which is looked at below.
        const datafile file = sample(size, 256, 29, 7);
        writefile(folder / "tiles.dat", file);
        const ProcessResult run =
            tool({"tmx", (folder / "tiles.dat").string(), (folder / "level.tmx").string()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");

        const ProcessResult read = readtmx(folder / "level.tmx");
        ASSERT_EQ(read.status, 0) << read.err;
        // The sheet is 16 tiles wide and 16 high, so its side is 256 pixels for 16-pixel tiles and
        // 128 for 8-pixel ones.
        const std::string sheetside = std::to_string(16 * size);
        std::string expected = "level-tiles.png 1 256 16 " + sheetside + " " + sheetside + "\n" +
                               std::to_string(file.cols) + " " + std::to_string(file.rows) + " " +
                               std::to_string(size) + " " + std::to_string(size) + "\n";
        for (int r = 0; r < file.rows; ++r) {
            for (int c = 0; c < file.cols; ++c) {
                expected += std::to_string(file.cells[static_cast<std::size_t>(r * file.cols + c)]);
                // A comma between cells and a line end after the last one repeat what readtmx()
                // prints for a row.
                expected += c + 1 < file.cols ? "," : "\n";
            }
        }
        EXPECT_EQ(read.out, expected);

        // The sheet beside it: all 256 tiles in 16 columns.
        const pillowimage sheet = pillowread((folder / "level-tiles.png").string());
        EXPECT_EQ(sheet.width, 16 * size);
        EXPECT_EQ(sheet.height, 16 * size);
        // Tile 255 is in column 15 of row 15, so its first pixel is at (240, 240) for size 16.
        // This one pixel shows that the tiles run row by row up to the last.
        EXPECT_EQ(sheet.at(size * 15, size * 15), file.tiles[255][0]);
    }
}

TEST(ToolTmx, TheParserFindsTheTileSheetUnderANameThatNeedsEscaping) {
    const std::filesystem::path folder = testfolder();
    writefile(folder / "tiles.dat", sample(16, 4, 20, 11));
    // The ampersand, the quotes and the angle brackets have special meanings in XML. Escaped
    // properly, they come back from the parser as plain characters, so the source read below must
    // equal the real file name.
    const std::string name = "rock & \"roll\" <1>.tmx";
    ASSERT_EQ(tool({"tmx", (folder / "tiles.dat").string(), (folder / name).string()}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "rock & \"roll\" <1>-tiles.png"));

    const ProcessResult read = readtmx(folder / name);
    ASSERT_EQ(read.status, 0) << read.err;
    // The inner find gives the first line end and the outer one the second, so this keeps the
    // tileset and size lines and drops the cells.
    const std::string firstlines =
        read.out.substr(0, read.out.find('\n', read.out.find('\n') + 1) + 1);
    // The file has only 4 tiles, yet the tileset still counts 256, because the sheet has a place
    // for every possible tile.
    EXPECT_EQ(firstlines, "rock & \"roll\" <1>-tiles.png 1 256 16 256 256\n"
                          "20 11 16 16\n");
}

TEST(ToolTmx, ANameXmlCannotHoldIsRefusedBeforeAnythingIsWritten) {
    const std::filesystem::path folder = testfolder();
    writefile(folder / "tiles.dat", sample(16, 4, 20, 11));
    // XML 1.0 cannot hold the control character 1 even as a character reference, so no escaping
    // could save this name. The hex escape ends at the "n"; a hex digit there would have become
    // part of it.
    const ProcessResult run =
        tool({"tmx", (folder / "tiles.dat").string(), (folder / "bad\x01name.tmx").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot be written in XML"), std::string::npos) << run.err;
    // Only tiles.dat may be in the folder: no map, no tile sheet and no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

} // namespace
