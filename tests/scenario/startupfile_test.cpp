// The startup file: loaded while the title box stands, reported in the
// message area, shown by the editor that follows.
#include "document/document.h"
#include "platform/adapter/bios.h"
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

// Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
// statement, so the file is complete before a run reads it.
void writefile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string header(char tiles, char map, char colours) {
    // The header is 16 bytes: seven letters and two \x01 bytes (the explicit 9), a NUL added as a
    // char, three section letters and three asterisks.
    return std::string("MOSARIX\x01\x01", 9) + '\0' + tiles + map + colours + "***";
}

} // namespace

TEST(StartupFile, TilesFromTheFileAppearInEveryView) {
    // Two tiles: tile 1 has pixel (3, 2) in colour 12.
    std::string tiles(2 * 256, '\0');
    // Tile 1 starts at byte 256 and the pixel lies 2 * 16 + 3 = 35 bytes into it, so this is byte
    // 291.
    tiles[256 + 2 * 16 + 3] = 12;
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    options.args = {"art.dat"};
    writefile(options.workdir + "/art.dat", header('T', 'X', 'X') + "TILES16 16 2  *" + tiles);

    const Scenario run = runscenario(points::dismiss + points::park, options);
    EXPECT_EQ(run.message, "load completed");
    EXPECT_EQ(document.modified, 0);
    EXPECT_EQ(document.tileset[1][2 * 16 + 3], 12);
    // Here a tile pixel covers 4 x 4 screen pixels, so the + 2 samples inside that block, at
    // offset (14, 10); the two views below are read at one screen pixel per tile pixel.
    EXPECT_EQ(run.pixel(points::EDIT_X + 3 * 4 + 2, points::EDIT_Y + 2 * 4 + 2), 12) << "Edit Tile";
    EXPECT_EQ(run.pixel(152 + 3, 87 + 2), 12) << "Tile Selection";
    EXPECT_EQ(run.pixel(points::CLUSTER_X + 3, points::CLUSTER_Y + 2), 12) << "Cluster";
}

TEST(StartupFile, AFolderIsAFileThatCannotBeFound) {
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    options.args = {"levels"};
    // The name exists on disk, so a bare test for existence would not give the message expected
    // below.
    std::filesystem::create_directory(options.workdir + "/levels");
    const Scenario run = runscenario("wait 1\n", options);
    EXPECT_EQ(run.message, "Couldn't find file \"levels\"");
}

TEST(StartupFile, AFileWithOnlyAMapKeepsTheBlankTilesAndTheStartUpPalette) {
    std::string cells(20 * 11, '\0');
    cells[5] = 9;
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    // No args are set, so the program falls back on the name tiles.dat.
    writefile(options.workdir + "/tiles.dat", header('X', 'M', 'X') + "MAP20  11  *" + cells);

    const Scenario run = runscenario("wait 1\n", options);
    EXPECT_EQ(run.message, "load completed");
    EXPECT_EQ(document.mapblock[5], 9);
    EXPECT_EQ(usedtiles(), 0);
    EXPECT_EQ(std::memcmp(document.colourmap, bios::defaultpalette(), sizeof document.colourmap),
              0);
}
