// The PCX screens as a user meets them: the picture after Import with its
// extent lines, the tiles page, U for the colours, the ways back, a second
// import, the refusals that keep the File menu open, and the help texts.
#include "display/video.h"
#include "document/document.h"
#include "hueeditor/screen.h"
#include "hueeditor/state.h"
#include "mapeditor/screen.h"
#include "mapeditor/state.h"
#include "pcx/state.h"
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"
#include "support/casenames.h"
#include "support/helpcheck.h"
#include "support/pcxscenario.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/screen.h"
#include "tileeditor/state.h"
#include "ui/help.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

using testsupport::casename;
using testsupport::PcxEncoder;
using testsupport::PcxFixture;
using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

// Off the picture and its lines, where the pointer hides nothing looked at.
const std::string parked = "move 316 196\nwait 1\n";

// The title box closed and the offered picture imported.
std::string imported() {
    // This only builds script text. Nothing runs until the string reaches runscenario, so a test
    // appends its own steps to it and every step sees the picture already on the screen.
    return points::dismiss + testsupport::importoffered();
}

// The program runs in the fixture's directory, which is how Import finds the picture by its bare
// file name. A test that needs two pictures has to put both into the same directory.
ScenarioOptions in(const PcxFixture& fixture) {
    ScenarioOptions options;
    options.workdir = fixture.workdir;
    return options;
}

// The picture has display page 1 to itself with the message area hidden, so all three conditions
// are needed to tell it from the other screens. They are read from the program's globals as the
// last run left them; call this only after runscenario.
bool onthepicture() {
    return display.showpage == 1 && currentscreen() == findscreen("pcx image") &&
           !isshown(ui.messagearea);
}

// Checks the program's state and one pixel of the result together: the globals could already name
// the tile editor while the menu was not drawn. That pixel is why this one needs the run and
// onthepicture does not.
bool onthetileeditor(const Scenario& run) {
    return display.showpage == 0 && currentscreen() == findscreen("tile editor") &&
           ui.curscreen == tileeditor.tileeditorscreen.curscreenvalue && isshown(ui.messagearea) &&
           run.pixel(300, 2) == 14; // the Main Menu's yellow
}

// The picture's pixels where outside decoders read them, the pointer's
// corner left out.
int wrongpixels(const Scenario& run, const PcxFixture& fixture) {
    // The area left out starts at (310, 190) because the tests park the pointer at (316, 196). It
    // costs a 320 x 200 picture 10 x 10 pixels, while a 100 x 80 picture is compared whole.
    // Counting instead of asserting gives one failure with the number of wrong pixels.
    int wrong = 0;
    for (int y = 0; y < fixture.picture.height; ++y)
        for (int x = 0; x < fixture.picture.width; ++x)
            if (!(x >= 310 && y >= 190)) wrong += run.pixel(x, y) != fixture.index(x, y);
    return wrong;
}

// The size decides which extent lines the test expects: a width below 320 leaves room for the
// vertical one, a height below 200 for the horizontal one.
struct Shown {
    const char* name;
    PcxEncoder encoder;
    int width, height;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would show the struct's raw bytes instead of its name.
void PrintTo(const Shown& s, std::ostream* out) {
    *out << s.name;
}

} // namespace

class PcxPicture : public ::testing::TestWithParam<Shown> {};

// The file comes from an outside encoder and the expected pixels from the fixture, so the
// program's own decoder is never the measure of its own result.
TEST_P(PcxPicture, ImportShowsThePictureAsReadElsewhereWithItsExtentLines) {
    const Shown& s = GetParam();
    const auto fixture = testsupport::pcxfixture(s.encoder, s.width, s.height, 11);
    const Scenario run = runscenario(imported() + parked, in(fixture));
    EXPECT_TRUE(onthepicture());
    EXPECT_EQ(run.message, "pcx file imported...");
    EXPECT_EQ(wrongpixels(run, fixture), 0);
    const int w = s.width;
    const int h = s.height;
    if (w < 320) {
        // The line runs one pixel beyond the last picture row, down to y = h, where it meets the
        // horizontal line. For 123 x 57 it is x = 123 from y = 0 to 57. The minimum keeps the end
        // on the screen when the picture is 200 high.
        EXPECT_TRUE(run.filled(w, 0, w, std::min(h, 199), 15)) << "the line at x = width";
        EXPECT_TRUE(run.filled(w + 1, 0, 300, h, 0)) << "right of the line";
    }
    if (h < 200) {
        // The counterpart along the bottom: for 123 x 57 it is y = 57 from x = 0 to 123, so both
        // checks cover the shared corner (123, 57). The minimum matters for a picture 320 wide.
        EXPECT_TRUE(run.filled(0, h, std::min(w, 319), h, 15)) << "the line at y = height";
        EXPECT_TRUE(run.filled(0, h + 1, w, 185, 0)) << "below the line";
    }
}

INSTANTIATE_TEST_SUITE_P(Encoders, PcxPicture,
                         ::testing::Values(Shown{"ImageMagick", PcxEncoder::imagemagick, 100, 80},
                                           // An odd width, whose rows are padded.
                                           Shown{"Netpbm", PcxEncoder::netpbm, 123, 57},
                                           // The whole screen: no lines.
                                           Shown{"PillowWholeScreen", PcxEncoder::pillow, 320,
                                                 200}),
                         casename<Shown>);

TEST(PcxScreens, TheTilesPageShowsEveryTileInItsGrid) {
    const auto fixture = testsupport::pcxfixture(PcxEncoder::imagemagick, 100, 80, 2);
    // Tile 9 is cell (1, 1) of the page; the pointer ends below the page.
    const Scenario run =
        runscenario(imported() + "drag left 20 10 36 26\n" +
                        points::click("right", points::at(24, 24)) + "move 100 197\nwait 1\n",
                    in(fixture));
    // The tiles page is shown on page 0 and the picture on page 1, so the drag must have switched
    // the displayed page as well as the screen.
    EXPECT_EQ(display.showpage, 0);
    EXPECT_EQ(currentscreen(), findscreen("pcx tiles"));
    // Cell (1, 1) starts at screen point (16, 16), and its tile was cut from the picture at (20,
    // 10). The loops start at 1 because the grid lines cover the first row and column of a cell.
    for (int y = 1; y < 16; ++y)
        for (int x = 1; x < 16; ++x)
            ASSERT_EQ(run.pixel(16 + x, 16 + y), fixture.index(20 + x, 10 + y));
    EXPECT_TRUE(run.filled(0, 0, 319, 0, 8)) << "the grid's top line";
    // Twelve rows of 16 pixels end at y = 191, so the closing line is at 192. In the same way the
    // last of the 20 columns begins at 19 * 16 = 304.
    EXPECT_TRUE(run.filled(0, 192, 319, 192, 8)) << "and its bottom line";
    EXPECT_TRUE(run.filled(304, 0, 304, 192, 8)) << "the last column's left side";
    // The check ends at y = 195 to stay above the pointer, which was moved to y = 197.
    EXPECT_TRUE(run.filled(0, 193, 319, 195, 0)) << "nothing below the page";
}

TEST(PcxScreens, ALeftPressOnTheTilesPageGoesBackToThePictureWithItsLines) {
    const auto fixture = testsupport::pcxfixture(PcxEncoder::netpbm, 100, 80, 4);
    // The placing erases the lines on the picture's page; going back draws
    // them again.
    const Scenario run = runscenario(imported() + "drag left 90 70 99 79\n" +
                                         points::click("right", points::at(8, 8)) +
                                         points::click("left", points::at(100, 100)) + parked,
                                     in(fixture));
    EXPECT_TRUE(onthepicture());
    EXPECT_EQ(wrongpixels(run, fixture), 0);
    // Both lines cross the tile that was cut: x = 100 is its column 10 and y = 80 its row 10. The
    // lines must be back on the screen, yet the loop below wants 0 at those places in the tile, so
    // they must not have been copied along with the picture.
    EXPECT_TRUE(run.filled(100, 0, 100, 80, 15));
    EXPECT_TRUE(run.filled(0, 80, 100, 80, 15));
    // The tile reached past the picture's corner: black there, no line.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(document.tileset[0][y * 16 + x],
                      x < 10 && y < 10 ? fixture.index(90 + x, 70 + y) : 0)
                << "(" << x << ", " << y << ")";
}

namespace {

// The import itself puts the picture's colours in place and each U swaps them with the other set.
// So picturecolours is true after an even number of U presses, none included, and false after an
// odd number.
struct Exchange {
    const char* name;
    const char* steps; // after the import
    bool picturecolours;
};

void PrintTo(const Exchange& e, std::ostream* out) {
    *out << e.name;
}

} // namespace

class PcxColours : public ::testing::TestWithParam<Exchange> {};

TEST_P(PcxColours, UExchangesTheColourMapWithItsUndoCopy) {
    const Exchange& e = GetParam();
    const auto fixture = testsupport::pcxfixture(PcxEncoder::pillow, 64, 48, 6);
    const Scenario run = runscenario(imported() + e.steps, in(fixture));
    std::uint8_t expected[256][3];
    std::memcpy(expected, bios::defaultpalette(), sizeof expected);
    // The first 16 colours keep their default values even when the picture's are in use, so the
    // copy starts at byte 48. The shift turns the file's 8-bit values into the 6 bits a VGA DAC
    // register holds: 255 becomes 63.
    if (e.picturecolours)
        for (int i = 16 * 3; i < 768; ++i)
            (&expected[0][0])[i] = static_cast<std::uint8_t>(fixture.picture.palette[i] >> 2);
    EXPECT_EQ(std::memcmp(document.colourmap, expected, sizeof expected), 0);
    // The document's colour map and the DAC registers are separate copies. An exchange that
    // swapped the map without loading the registers would pass the comparison above and fail here.
    for (int i = 0; i < 256; ++i) {
        const adapter::dacentry entry = adapter::dac(i);
        ASSERT_EQ(entry.red, expected[i][0]) << "register " << i;
        ASSERT_EQ(entry.green, expected[i][1]) << "register " << i;
        ASSERT_EQ(entry.blue, expected[i][2]) << "register " << i;
    }
    // Other keys, such as Esc or z, leave these screens for the tile editor, so U has to be taken
    // as a command of its own.
    EXPECT_NE(currentscreen(), findscreen("tile editor")) << "the screens stay";
}

// The drag brings up the tiles page, so a U after it is pressed there. The last case presses once
// on each screen, which shows that both work on the same pair of colour maps.
INSTANTIATE_TEST_SUITE_P(OnBothScreens, PcxColours,
                         ::testing::Values(Exchange{"Imported", "", true},
                                           Exchange{"OnceOnThePicture", "key u\n", false},
                                           Exchange{"OnceOnTheTilesPage",
                                                    "drag left 10 10 26 26\nkey u\n", false},
                                           Exchange{"OnThePictureAndOnTheTilesPage",
                                                    "key u\ndrag left 10 10 26 26\nkey u\n", true}),
                         casename<Exchange>);

namespace {

struct WayBack {
    const char* name;
    const char* steps; // after the import of a 100 x 80 picture
};

void PrintTo(const WayBack& w, std::ostream* out) {
    *out << w.name;
}

} // namespace

class PcxWayBack : public ::testing::TestWithParam<WayBack> {};

TEST_P(PcxWayBack, LeadsToTheTileEditorAndTheKeyDoesNothingThere) {
    const auto fixture = testsupport::pcxfixture(PcxEncoder::imagemagick, 100, 80, 3);
    const Scenario run = runscenario(imported() + GetParam().steps + points::park, in(fixture));
    EXPECT_TRUE(onthetileeditor(run));
    EXPECT_EQ(tileeditor.zoommode, 0) << "the key that left is not the tile editor's";
    // Read from the screen, because the state alone could name the tile editor while pixels of the
    // picture or the tiles page were still showing.
    EXPECT_TRUE(run.filled(points::EDIT_X, 0, points::EDIT_X + 64, 0, 15))
        << "the Edit Tile's grid";
}

// The presses sit on the first positions outside: a 100 x 80 picture covers x 0 to 99 and y 0 to
// 79, so x = 100 and y = 80 already count as beside it, extent line included. On the tiles page y
// = 196 is below the closing grid line at 192.
INSTANTIATE_TEST_SUITE_P(
    KeysAndPresses, PcxWayBack,
    ::testing::Values(WayBack{"EscOnThePicture", "key Esc\n"},
                      WayBack{"AnotherKeyOnThePicture", "key z\n"},
                      WayBack{"APressBesideThePicture", "click left 200 40\n"},
                      WayBack{"ARightPressOnTheExtentLine", "click right 100 40\n"},
                      WayBack{"APressBelowThePicture", "click left 50 80\n"},
                      WayBack{"EscOnTheTilesPage", "drag left 10 10 26 26\nkey Esc\n"},
                      WayBack{"AnotherKeyOnTheTilesPage", "drag left 10 10 26 26\nkey z\n"},
                      WayBack{"APressBelowTheTilesPage",
                              "drag left 10 10 26 26\nclick left 150 196\n"}),
    casename<WayBack>);

namespace {

struct Onward {
    const char* name;
    const char* key;
    const char* screen;
    int curscreenvalue;
};

void PrintTo(const Onward& o, std::ostream* out) {
    *out << o.name;
}

} // namespace

class PcxOnward : public ::testing::TestWithParam<Onward> {};

// Without that editor in the program the screens stay as they are.
TEST_P(PcxOnward, TheKeyLeadsToItsEditor) {
    const Onward& o = GetParam();
    const auto fixture = testsupport::pcxfixture(PcxEncoder::imagemagick, 100, 80, 3);
    runscenario(imported() + "key " + o.key + "\n" + points::park, in(fixture));
    if (findscreen(o.screen) == nullptr) {
        EXPECT_TRUE(onthepicture());
        return;
    }
    EXPECT_EQ(currentscreen(), findscreen(o.screen));
    EXPECT_EQ(ui.curscreen, o.curscreenvalue);
    // The picture was on page 1, so going to another editor has to switch the displayed page back
    // too, and bring back the message area that the picture hides.
    EXPECT_EQ(display.showpage, 0);
    EXPECT_TRUE(isshown(ui.messagearea));
}

// GoogleTest copies these curscreenvalue fields into the parameters when it registers the tests,
// before any scenario has run. They must therefore hold their values from program start and not be
// set by start-up code.
INSTANTIATE_TEST_SUITE_P(Editors, PcxOnward,
                         ::testing::Values(Onward{"HueEditor", "h", "hue editor",
                                                  hueeditor.hueeditorscreen.curscreenvalue},
                                           Onward{"MapEditor", "p", "map editor",
                                                  mapeditor.mapeditorscreen.curscreenvalue}),
                         casename<Onward>);

TEST(PcxScreens, ASecondImportShowsTheNewPictureOverWhatTheFirstLeft) {
    // The first picture fills the whole screen, so whatever the smaller second one does not cover
    // can be recognised afterwards.
    const auto first = testsupport::pcxfixture(PcxEncoder::pillow, 320, 200, 1);
    const auto second =
        testsupport::pcxfixture(PcxEncoder::netpbm, 100, 80, 2, "second.pcx", first.workdir);
    // Leaving from the tiles page keeps the first picture on its page.
    const Scenario run = runscenario(imported() + "drag left 10 10 26 26\nkey Esc\n" +
                                         testsupport::importnamed("second.pcx") + parked,
                                     in(first));
    EXPECT_TRUE(onthepicture());
    EXPECT_EQ(wrongpixels(run, second), 0);
    EXPECT_TRUE(run.filled(100, 0, 100, 80, 15));
    EXPECT_TRUE(run.filled(0, 80, 100, 80, 15));
    // Samples the area right of and below the second picture and its lines, which must still hold
    // the first picture. An import that cleared the page would fail here. The upper bounds keep
    // clear of the parked pointer.
    for (int y = 81; y < 190; y += 7)
        for (int x = 101; x < 300; x += 11)
            ASSERT_EQ(run.pixel(x, y), first.index(x, y)) << "(" << x << ", " << y << ")";
}

namespace {

struct Refusal {
    const char* name;
    int width, height; // by ImageMagick as import.pcx; 0: no file
    const char* steps;
    const char* message;
};

void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

} // namespace

class PcxRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(PcxRefusal, KeepsTheFileMenuOpenAndChangesNothing) {
    const Refusal& r = GetParam();
    ScenarioOptions options;
    // With a width of 0 no fixture is made and the options keep their defaults, so there is no
    // picture for Import to open.
    if (r.width > 0)
        options = in(testsupport::pcxfixture(PcxEncoder::imagemagick, r.width, r.height, 7));
    const Scenario run = runscenario(points::dismiss + r.steps, options);
    EXPECT_EQ(run.message, r.message);
    EXPECT_EQ(display.showpage, 0);
    EXPECT_EQ(currentscreen(), findscreen("tile editor"));
    EXPECT_TRUE(run.pixel(225, 12) == 15 && run.pixel(225, 97) == 15) << "the File Menu is open";
    EXPECT_EQ(std::memcmp(document.colourmap, bios::defaultpalette(), sizeof document.colourmap),
              0);
    EXPECT_EQ(document.modified, 0);
}

// The sizes lie just past the limits: 321 is one more than the 320 allowed, and 15 is one less
// than a 16-pixel tile. The ten Backspaces remove the ten characters of the offered name
// import.pcx; that case has a valid file, so only the empty name can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    FileMenu, PcxRefusal,
    ::testing::Values(
        Refusal{"NoSuchFile", 0, 0, "key f\nkey i\nkey Enter\n", "file open failed"},
        Refusal{"TooWide", 321, 20, "key f\nkey i\nkey Enter\n", "image exceeds 320x200"},
        Refusal{"SmallerThanATile", 15, 40, "key f\nkey i\nkey Enter\n", "image too small"},
        Refusal{"AnEmptyName", 100, 80,
                "key f\nkey i\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                "key Backspace\nkey Enter\n",
                "Cancelled"}),
    casename<Refusal>);

TEST(PcxScreens, APictureWithoutItsColourMapIsTakenWithTheColoursKept) {
    auto fixture = testsupport::pcxfixture(PcxEncoder::pillow, 64, 48, 8);
    // The marker and the 768 palette bytes that follow the pixel data.
    auto bytes = testsupport::filebytes(fixture.file);
    bytes.resize(bytes.size() - 769);
    // Opening for output empties the file first, so the shortened bytes replace the old contents.
    // The stream is a temporary that closes at the end of this statement, which puts the data on
    // disk before the scenario reads it.
    std::ofstream(fixture.file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    const Scenario run = runscenario(imported() + parked, in(fixture));
    EXPECT_TRUE(onthepicture());
    EXPECT_EQ(wrongpixels(run, fixture), 0);
    EXPECT_EQ(std::memcmp(document.colourmap, bios::defaultpalette(), sizeof document.colourmap),
              0);
}

namespace {

struct PcxHelp {
    const char* name;
    const char* steps; // after the import; end with the pointer over the object
    const char* title;
};

void PrintTo(const PcxHelp& h, std::ostream* out) {
    *out << h.name;
}

} // namespace

class PcxObjectHelp : public ::testing::TestWithParam<PcxHelp> {};

TEST_P(PcxObjectHelp, FOneOverTheObjectShowsItsText) {
    const PcxHelp& h = GetParam();
    const auto fixture = testsupport::pcxfixture(PcxEncoder::imagemagick, 100, 80, 3);
    // The script ends while the help box waits for a click.
    const Scenario run = runscenario(imported() + h.steps + "key F1\nwait 1\n", in(fixture));
    EXPECT_TRUE(testsupport::showshelp(run, h.title));
}

INSTANTIATE_TEST_SUITE_P(
    BothObjects, PcxObjectHelp,
    ::testing::Values(PcxHelp{"Picture", "move 50 40\n", "[PCX Image]"},
                      PcxHelp{"TilesPage", "drag left 10 10 26 26\nmove 150 100\n", "[PCX Tiles]"}),
    casename<PcxHelp>);

TEST(PcxScreens, ClosingTheWindowOnThePictureAfterAPlacingAsksFirst) {
    const auto fixture = testsupport::pcxfixture(PcxEncoder::imagemagick, 100, 80, 3);
    // Placed on the tiles page, back on the picture, then the close request;
    // the script ends while the question waits.
    const Scenario run = runscenario(imported() + "drag left 10 10 26 26\nclick right 24 24\n"
                                                  "click left 24 24\nclose\nwait 2\n",
                                     in(fixture));
    // The run stopped because the script was used up and not because the program quit, so the
    // close request is still waiting for its answer.
    EXPECT_TRUE(run.scriptended);
    EXPECT_EQ(display.showpage, 1) << "asked over the picture";
    EXPECT_EQ(run.pixel(108, 98), 2) << "the Yes button of \"Really Quit ?\"";
    EXPECT_EQ(run.pixel(162, 98), 12) << "the No button";
}

TEST(PcxScreens, ASelectionNoTileWideHasNoFrameAndPlacesNothing) {
    const auto fixture = testsupport::pcxfixture(PcxEncoder::imagemagick, 100, 80, 3);
    // A press within one tile of the picture's right edge; then the pointer
    // over the tiles page's first column, and a right press there.
    const Scenario run = runscenario(imported() + "click left 95 40\nmove 8 50\nclick right 8 50\n"
                                                  "move 9 51\nwait 1\n",
                                     in(fixture));
    EXPECT_EQ(currentscreen(), findscreen("pcx tiles"));
    // The inside of the last column's cell in row 2: its grid lines are at x = 304 and y = 32. The
    // next check takes row 3, where the pointer stands at y = 51, far away at the screen's left
    // side.
    EXPECT_TRUE(run.filled(305, 33, 319, 47, 0)) << "no frame beside the screen's edge";
    EXPECT_TRUE(run.filled(305, 49, 319, 63, 0));
    // The right press at (8, 50) was on cell (0, 3), which is tile 24, but the whole set is
    // checked so that a write to any other tile fails too.
    for (int t = 0; t < 256; ++t)
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(document.tileset[t][i], 0) << "tile " << t;
}

TEST(PcxScreens, FOneRightAfterTheImportShowsNoHelpOfTheTileEditor) {
    const auto fixture = testsupport::pcxfixture(PcxEncoder::pillow, 320, 200, 3);
    // The Main Menu's File item clicked, Import chosen by its key, and F1
    // before the pointer moves: the pointer is still where the Main Menu was.
    const Scenario run = runscenario(points::dismiss + points::click("left", points::mainitem(0)) +
                                         "key i\nkey Enter\nkey F1\nwait 1\n",
                                     in(fixture));
    EXPECT_TRUE(onthepicture());
    EXPECT_EQ(run.message, "click to continue...");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 would
    // mean that the text begins with the Main Menu's title. The message above shows that a help
    // box did open; it must belong to another object.
    EXPECT_NE(std::string(helptext(ui.currentobject)).rfind("[Main Menu]", 0), 0u)
        << helptext(ui.currentobject);
}

TEST(PcxScreens, InKeyboardModeTheArrowsMoveThePointerAndAltSelects) {
    const auto fixture = testsupport::pcxfixture(PcxEncoder::pillow, 320, 200, 3);
    ScenarioOptions options = in(fixture);
    // This argument turns on keyboard mode, in which held arrow keys move the pointer and Alt acts
    // as the button. The arrow is let go before Alt goes down, so the pointer rests during the
    // selection and it stays one tile in size.
    options.args = {"/k"};
    // The arrows are no keys that leave; Alt pressed and let go on the
    // picture chooses one tile and brings up the tiles page.
    const Scenario run = runscenario(imported() + "down Right\nwait 5\nup Right\nwait 1\n"
                                                  "down Alt\nwait 1\nup Alt\nwait 1\n",
                                     options);
    EXPECT_EQ(currentscreen(), findscreen("pcx tiles"));
    EXPECT_EQ(pcx.pcxcols, 1);
    EXPECT_EQ(pcx.pcxrows, 1);
    // The selection starts where the pointer stood when Alt went down, so its left edge shows how
    // far the arrow had carried it. Only a lower bound is checked, not the exact distance for five
    // waits.
    EXPECT_GT(pcx.pcxleft, 160) << "the arrow moved the pointer";
}
