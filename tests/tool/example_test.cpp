// The README's Makefile rule and the example it shows, run as a user would.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// Builds a small C game in a temporary folder with the rules printed in the README, runs it and
// compares its output with the bytes of the example data file. The same make run renders the map,
// which must match the picture kept with the examples. A change to the README, the tool or the
// example that breaks their agreement therefore fails here.
const std::filesystem::path source = MOSARIX_SOURCE_DIR;

// The text of the README's first make block.
std::string readmerules() {
    const std::string readme = readtext(source / "README.md");
    const std::string open = "```make\n";
    const std::size_t start = readme.find(open);
    if (start == std::string::npos) return "";
    const std::size_t end = readme.find("```", start + open.size());
    // Returns the text between the fences without the fences themselves. The length leaves out the
    // opening fence because end counts from the start of the README.
    return readme.substr(start + open.size(), end - start - open.size());
}

// A game's own source, using the tables as the README says they are named.
const char* gamesource = R"(#include <stdio.h>
#include "tiles.h"
int main(void) {
    printf("%d x %d cells, %d tiles; cell (3, 1) holds tile %d, colour 17 is %d %d %d\n",
           TILES_NUMCOLS, TILES_NUMROWS, TILES_NUMTILES, tiles_map[1][3], tiles_colours[17].r,
           tiles_colours[17].g, tiles_colours[17].b);
    return tiles_tiles[0][0][0] == tiles_tiles[0][0][0] ? 0 : 1;
}
)";

TEST(ToolExample, TheReadmeRulesBuildTheGameAndThePictureItShows) {
    const std::string rules = readmerules();
    // Stops early if no block was found, as the text is then empty, or if the first block is a
    // different one.
    ASSERT_NE(rules.find("--linkable"), std::string::npos) << rules;
    const std::filesystem::path folder = testfolder();
    std::ofstream(folder / "Makefile") << rules;
    std::ofstream(folder / "main.c") << gamesource;
    std::filesystem::copy_file(source / "examples/example.dat", folder / "tiles.dat");

    // Variables on make's command line override those in the Makefile, so the game must compile as
    // strict C89 without a warning. The PATH puts the built tool first, where the rules can find
    // it by name.
    const ProcessResult made = testsupport::runprocess(
        {"/usr/bin/make", "CFLAGS=-std=c89 -Wall -Wextra -pedantic -Werror", "game", "map.png"},
        {"PATH=" + std::string(MOSARIX_BINARY_DIR) + ":/usr/bin:/bin"}, folder.string());
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    const ProcessResult game = testsupport::runprocess({(folder / "game").string()});
    EXPECT_EQ(game.status, 0);
    // The example's map and colour 17, as the data file holds them.
    const bytes data = readbytes(source / "examples/example.dat");
    // The tile count is a three-character field at bytes 27 to 29. stoi stops at the blanks that
    // pad a shorter number.
    const int tiles = std::stoi(std::string(data.begin() + 27, data.begin() + 30));
    // The pixels start at byte 31 and take 16 x 16 = 256 bytes per tile. Another 12 bytes come
    // before the map's cells.
    const std::size_t cells = 31 + 256 * static_cast<std::size_t>(tiles) + 12;
    // The palette is the last part of the file: 256 colours of 3 bytes. Colour 17 starts at 17 * 3
    // = 51.
    const std::size_t colours = data.size() - 768;
    // Cells are stored row by row, so cell (3, 1) is one row of 80 plus 3 further on.
    EXPECT_EQ(game.out,
              "80 x 44 cells, " + std::to_string(tiles) + " tiles; cell (3, 1) holds tile " +
                  std::to_string(data[cells + 80 + 3]) + ", colour 17 is " +
                  std::to_string(data[colours + 51]) + " " + std::to_string(data[colours + 52]) +
                  " " + std::to_string(data[colours + 53]) + "\n");

    const pillowimage shown = pillowread((source / "examples/map.png").string());
    const pillowimage rendered = pillowread((folder / "map.png").string());
    // The decoded pictures are compared, not the files' bytes, so a difference in compression
    // alone does not matter.
    EXPECT_EQ(shown.width, 80 * 16);
    EXPECT_EQ(rendered.width, shown.width);
    EXPECT_EQ(rendered.height, shown.height);
    EXPECT_EQ(rendered.palette, shown.palette);
    EXPECT_EQ(rendered.pixels, shown.pixels) << "examples/map.png is not the example rendered";
}

} // namespace
