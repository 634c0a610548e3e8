// The File Menu as a user works it: the item options, the file name, Save,
// Load with its question, Export with its name, and Quit.
#include "document/document.h"
#include "platform/adapter/bios.h"
#include "shell/commandline.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/menus.h"
#include "tileeditor/state.h"
#include "ui/mainloop.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

// A tile's 256 bytes go row by row, so pixel (2, 3) is byte 3 * 16 + 2 = 50.
int pixel(int tile, int x, int y) {
    return document.tileset[tile][y * 16 + x];
}

// A file that cannot be opened gives an empty string, in which a search finds nothing.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A File Menu item's centre: 1 x 9 cells of 80 x 10 from (223, 10).
std::string fileitem(int item) {
    // Half a cell is added to the menu's corner: 223 + 40 across and 10 + 5 down. Item 3, the file
    // name, is at (263, 45).
    return points::at(263, 15 + item * 10);
}

// Inside the open File Menu, left of every label.
bool filemenuopen(const Scenario& run) {
    // One point lies in the first item's row and one in the ninth's, so both ends of the menu have
    // to show its background, colour 15.
    return run.pixel(225, 12) == 15 && run.pixel(225, 97) == 15;
}

} // namespace

TEST(FileMenu, OpeningShowsTheFileName) {
    const Scenario run = runscenario(points::dismiss + "key f\n");
    EXPECT_EQ(run.message, "File = \"tiles.dat\"");
    EXPECT_TRUE(filemenuopen(run));
}

// The name is the 25 letters from a to y and then ".dat", so the cut falls exactly before the
// extension.
TEST(FileMenu, ALongFileNameIsShownCutTo25Characters) {
    ScenarioOptions options;
    options.args = {"abcdefghijklmnopqrstuvwxy.dat"};
    const Scenario run = runscenario(points::dismiss + "key f\n", options);
    EXPECT_EQ(run.message, "File = \"abcdefghijklmnopqrstuvwxy\"");
}

// The three options start switched on. Colours is toggled once and ends off, Tiles is toggled
// twice and is on again, and Map is not touched. The marker in a label's first character has to
// follow its option.
TEST(FileMenu, TheItemOptionsToggleTheirMarkerAndKeepTheMenuOpen) {
    const Scenario run = runscenario(points::dismiss + "key f\nkey c\nkey t\nkey t\n");
    EXPECT_EQ(document.coloursoption, 0);
    EXPECT_EQ(tileeditor.colourslabel[0], ' ');
    EXPECT_EQ(document.tilesoption, 1);
    EXPECT_EQ(tileeditor.tileslabel[0], '*');
    EXPECT_EQ(document.mapoption, 1);
    EXPECT_TRUE(filemenuopen(run));
}

// The typed text must reach neither document.filename nor the message line, which goes back to
// showing the old name.
TEST(FileMenu, AFileNameEntryLeftWithEscKeepsTheNameAndTheMenu) {
    const Scenario run = runscenario(points::dismiss + "key f\nkey f\ntype other.dat\nkey Esc\n");
    EXPECT_STREQ(document.filename, "tiles.dat");
    EXPECT_EQ(run.message, "tiles.dat");
    EXPECT_TRUE(filemenuopen(run));
}

// Typing adds to the end of the name on offer, so "2" gives tiles.dat2. The item is opened with
// the pointer here, where the test above uses its key.
TEST(FileMenu, AFileNameEntryAcceptedIsTheNewName) {
    const Scenario run = runscenario(points::dismiss + "key f\n" +
                                     points::click("left", fileitem(3)) + "type 2\nkey Enter\n");
    EXPECT_STREQ(document.filename, "tiles.dat2");
    EXPECT_EQ(run.message, "tiles.dat2");
}

// The dot makes a change first, so modified at 0 shows that the save cleared it.
TEST(FileMenu, SaveWritesTheFileAndClosesTheMenu) {
    const Scenario run =
        runscenario(points::dismiss + points::dot(2, 3) + "key f\nkey s\n" + points::park);
    EXPECT_EQ(document.modified, 0);
    EXPECT_EQ(run.message, "save completed");
    EXPECT_FALSE(filemenuopen(run));
    EXPECT_TRUE(std::filesystem::exists(run.workdir + "/tiles.dat"));
}

// The dot at (2, 3) is saved and the one at (9, 9) comes after the save. The change makes Load
// ask, "y" accepts, and only the saved dot may be left.
TEST(FileMenu, LoadAfterAChangeAsksAndBringsBackTheSavedTiles) {
    const Scenario run = runscenario(points::dismiss + points::dot(2, 3) + "key f\nkey s\n" +
                                     points::dot(9, 9) + "key f\nkey l\nkey y\n" + points::park);
    EXPECT_EQ(pixel(1, 2, 3), 15);
    EXPECT_EQ(pixel(1, 9, 9), 0);
    EXPECT_EQ(document.modified, 0);
    EXPECT_EQ(run.message, "load completed");
    // Each Edit Tile cell is 4 pixels wide, so the middle of pixel (9, 9) is at (162, 38). The
    // Cluster draws from (4, 1) at real size. Both have to be redrawn after a load, not just the
    // tile data.
    EXPECT_EQ(run.pixel(124 + 9 * 4 + 2, 9 * 4 + 2), 0) << "the Edit Tile shows the loaded tile";
    EXPECT_EQ(run.pixel(4 + 2, 1 + 3), 15) << "and so does the Cluster";
}

// The unsaved dot at (9, 9) has to survive, since "n" must stop the load before any tile is
// replaced.
TEST(FileMenu, LoadAnsweredNoIsCancelledAndKeepsTheMenuOpen) {
    const Scenario run = runscenario(points::dismiss + "key f\nkey s\n" + points::dot(9, 9) +
                                     "key f\nkey l\nkey n\n");
    EXPECT_EQ(pixel(1, 9, 9), 15);
    EXPECT_EQ(run.message, "Cancelled");
    EXPECT_TRUE(filemenuopen(run));
}

TEST(FileMenu, LoadWithoutChangesAsksNothing) {
    // The key after Load would answer a question; there is none, so it
    // goes to the editor: "z" turns zoom mode on.
    const Scenario run =
        runscenario(points::dismiss + "key f\nkey s\nkey f\nkey l\nkey z\n" + points::park);
    EXPECT_EQ(tileeditor.zoommode, 1);
    EXPECT_EQ(run.message, "Zoom mode");
}

// With the Colours option off, Load takes the tiles but leaves the colours alone. The file carries
// three changed colours, which would show up in the comparison if they were read.
TEST(FileMenu, LoadWithColoursOffKeepsTheColourMap) {
    // A file whose tile 1 has pixel (3, 2) in colour 12 and whose first
    // three colours are white.
    std::string tiles(2 * 256, '\0');
    // Tile 1 starts after the 256 bytes of tile 0; row 2, column 3 is then byte 291.
    tiles[256 + 2 * 16 + 3] = 12;
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    options.args = {"art"};
    // The length 16 is given because the header holds a zero byte, at which the string would
    // otherwise end. The tile heading is followed by 512 bytes for two tiles, and the colour
    // heading by 9 bytes for three colours of three parts.
    std::ofstream(options.workdir + "/art.dat", std::ios::binary)
        << std::string("MOSARIX\x01\x01\0TXC***", 16) << "TILES16 16 2  *" << tiles << "COLS  3*"
        << std::string(9, '\x3F');
    // The program starts with the name "art", and ".dat" typed after it completes the name of the
    // file written above. "c" must come before "l", so that the option is already off when the
    // load starts.
    const Scenario run = runscenario(
        points::dismiss + "key f\nkey f\ntype .dat\nkey Enter\nkey c\nkey l\n" + points::park,
        options);
    EXPECT_EQ(run.message, "load completed");
    EXPECT_EQ(pixel(1, 3, 2), 12);
    EXPECT_EQ(std::memcmp(document.colourmap, bios::defaultpalette(), sizeof document.colourmap),
              0);
    EXPECT_EQ(tileeditor.colourslabel[0], ' ');
}

// Nothing was saved before, so there is no tiles.dat to open. A load that fails leaves the menu
// open, while a completed one closes it.
TEST(FileMenu, LoadOfAMissingFileKeepsTheMenuOpen) {
    const Scenario run = runscenario(points::dismiss + "key f\nkey l\n");
    EXPECT_EQ(run.message, "file open failed");
    EXPECT_TRUE(filemenuopen(run));
}

// On Linux a folder can be opened for reading and fails only when it is read, so a successful open
// is not enough to go by. The result has to be the same as for a missing file.
TEST(FileMenu, LoadOfAFolderIsAFileThatDoesNotOpen) {
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    std::filesystem::create_directory(options.workdir + "/tiles.dat");
    const Scenario run = runscenario(points::dismiss + "key f\nkey l\n", options);
    EXPECT_EQ(run.message, "file open failed");
    EXPECT_TRUE(filemenuopen(run));
}

// Enter alone accepts the name on offer, export.h.
TEST(FileMenu, ExportWritesTheNamedFile) {
    const Scenario run = runscenario(points::dismiss + "key f\nkey e\nkey Enter\n" + points::park);
    EXPECT_EQ(run.message, "export completed");
    EXPECT_NE(contents(run.workdir + "/export.h").find("MSRX_tiles"), std::string::npos);
    EXPECT_FALSE(filemenuopen(run));
}

// The "x" goes to the end of export.h. The new name is kept in exportname, and no file may appear
// under the old one.
TEST(FileMenu, ExportToATypedNameKeepsThatName) {
    const Scenario run =
        runscenario(points::dismiss + "key f\nkey e\ntype x\nkey Enter\n" + points::park);
    EXPECT_STREQ(tileeditor.exportname, "export.hx");
    EXPECT_TRUE(std::filesystem::exists(run.workdir + "/export.hx"));
    EXPECT_FALSE(std::filesystem::exists(run.workdir + "/export.h"));
}

// Esc drops the typed "x", so importname is still the name that was on offer.
TEST(FileMenu, AnImportNameLeftWithEscIsCancelled) {
    const Scenario run = runscenario(points::dismiss + "key f\nkey i\ntype x\nkey Esc\n");
    EXPECT_EQ(run.message, "Cancelled");
    EXPECT_STREQ(tileeditor.importname, "import.pcx");
    EXPECT_TRUE(filemenuopen(run));
}

// One way of leaving the export name without exporting: name labels the case in the test output,
// and keys is played once the name entry is open.
struct ExportCancel {
    const char* name;
    const char* keys;
};

// GoogleTest calls this to show the parameter in its messages; without it a struct is printed as
// raw bytes.
void PrintTo(const ExportCancel& c, std::ostream* os) {
    *os << c.name;
}

class ExportCancelled : public ::testing::TestWithParam<ExportCancel> {};

TEST_P(ExportCancelled, WritesNothingAndKeepsTheMenuOpen) {
    const Scenario run = runscenario(points::dismiss + "key f\nkey e\n" + GetParam().keys);
    EXPECT_EQ(run.message, "Cancelled");
    EXPECT_TRUE(filemenuopen(run));
    EXPECT_FALSE(std::filesystem::exists(run.workdir + "/export.h"));
}

// The eight Backspaces remove exactly the eight characters of "export.h", so Enter accepts an
// empty name, which has to count as a cancel. The last argument takes the test names from the
// cases, and GoogleTest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Entries, ExportCancelled,
    ::testing::Values(ExportCancel{"Esc", "key Esc\n"},
                      ExportCancel{"EmptyName",
                                   "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                                   "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                                   "key Enter\n"}),
    [](const ::testing::TestParamInfo<ExportCancel>& p) { return std::string(p.param.name); });

// A false scriptended means that the program ended by itself and not because its script ran out.
TEST(Quit, WithoutChangesEndsAtOnce) {
    const Scenario run = runscenario(points::dismiss + "key f\nkey q\n");
    EXPECT_FALSE(run.scriptended);
    EXPECT_EQ(run.status, 0);
}

TEST(Quit, AfterAChangeAsksAndYesEnds) {
    const Scenario run = runscenario(points::dismiss + points::dot(1, 1) + "key f\nkey q\nkey y\n");
    EXPECT_FALSE(run.scriptended);
    EXPECT_EQ(run.status, 0);
}

// The script stops at the open question. It runs to its end, so the program has not quit yet,
// which shows that in the test above it is the "y" that ends it.
TEST(Quit, AfterAChangeWaitsForTheAnswer) {
    const Scenario run = runscenario(points::dismiss + points::dot(1, 1) + "key f\nkey q\n");
    EXPECT_TRUE(run.scriptended);
    EXPECT_EQ(run.pixel(108, 98), 2) << "the question's first answer";
    EXPECT_EQ(run.pixel(162, 98), 12) << "and its second";
}

// The second dot is drawn after the "n", so it proves that the menu is gone and the editor takes
// input again.
TEST(Quit, AnsweredNoClosesTheMenuAndTheProgramGoesOn) {
    const Scenario run = runscenario(points::dismiss + points::dot(1, 1) + "key f\nkey q\nkey n\n" +
                                     points::dot(2, 2) + points::park);
    EXPECT_TRUE(run.scriptended);
    EXPECT_EQ(ui.quitflag, 0);
    EXPECT_FALSE(filemenuopen(run));
    EXPECT_EQ(pixel(1, 2, 2), 15);
}

// Judges the program by what it leaves behind: its exit status, its printed text and the bytes of
// the saved file.
TEST(Quit, TheScriptedProgramSavesQuitsAndPrintsItsBanner) {
    const Scenario run = testsupport::runscriptbinary(points::dismiss + points::dot(3, 4) +
                                                      "key f\nkey s\nkey f\nkey q\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("MOSARIX 1.1"), std::string::npos) << run.out;
    const std::string file = contents(run.workdir + "/tiles.dat");
    // The tile heading follows the 16 bytes of the file header and is 15 characters long. The byte
    // checked next depends on this layout, so the test stops here if it differs.
    ASSERT_EQ(file.substr(16, 15), "TILES16 16 2  *");
    // Behind both headings and the 256 bytes of tile 0, pixel (3, 4) of tile 1 is byte 354.
    EXPECT_EQ(file[16 + 15 + 256 + 4 * 16 + 3], 15);
}
