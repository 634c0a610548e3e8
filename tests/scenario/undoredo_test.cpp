// Undo and redo of many steps as a user types them (Ctrl+Z, Ctrl+Y,
// Ctrl+Shift+Z) on every screen, judged by the data files saved on the way.
#include "document/document.h"
#include "scenario/mapscreen.h"
#include "support/casenames.h"
#include "support/huescreen.h"
#include "support/pcxscenario.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using mapscreen::Tiles;
using testsupport::runscenario;
using testsupport::Scenario;

namespace {

const Tiles tiles{16};

// Ctrl is let go after each step; left down, it would turn the plain menu keys that follow, such
// as the f of saveas, into Ctrl combinations.
const std::string undo = "down Ctrl\nkey z\nup Ctrl\n";
const std::string redo = "down Ctrl\nkey y\nup Ctrl\n";
const std::string shiftredo = "down Ctrl\ndown LShift\nkey z\nup LShift\nup Ctrl\n";

// Each step ends in a newline, so the repeats join into a valid script; n of 0 gives an empty one.
std::string times(int n, const std::string& step) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += step;
    return out;
}

// The File menu's Save under a new name, from the tile editor.
std::string saveas(const std::string& name) {
    // The Backspaces erase up to 30 characters of the name already in the field, since typing
    // alone would add to it. The script must be on the tile editor here, so edits made on other
    // screens have to return to it first.
    return "key f\nkey f\n" + times(30, "key Backspace\n") + "type " + name +
           "\nkey Enter\nkey s\nwait 1\n";
}

// Reads raw bytes, whitespace and NULs included. A file that cannot be opened gives an empty
// string, not an error.
std::string filebytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run that starts with tiles.dat: tile n all colour n, a 30 x 20 map of
// the pattern; it saves the document as loaded as start.dat first.
Scenario runfromfile(const std::string& script) {
    // Saving start.dat through the program itself means that later comparisons set one output of
    // its writer against another, not against the bytes the fixture wrote.
    return runscenario(points::dismiss + saveas("start.dat") + script,
                       mapscreen::withmap(tiles, 30, 20));
}

std::string file(const Scenario& run, const std::string& name) {
    return filebytes(run.workdir + "/" + name);
}

// A right click on Edit Tile pixel (x, y) with the current colour, 15.
std::string dot(int x, int y) {
    // Tile 1 is colour 1 all over in these runs, so a pixel reads 15 with the dot and 1 without
    // it.
    return points::dot(x, y);
}

} // namespace

TEST(UndoRedo, EditsOnEveryScreenUndoneGiveTheLoadedFileAndRedoneTheEditedOne) {
    // One script crosses the tile editor, the map editor, its overview and the hue editor, so the
    // steps of all of them must share one history in the order they were made. The last key t
    // returns to the tile editor, where saveas works.
    const std::string edits =
        dot(3, 2) + "key t\nkey h\nkey Esc\n" +         // a dot, H-Flip
        points::click("right", points::selcell(2, 0)) + // tile 1 over tile 2
        "key p\nwait 1\n" +                             // the map editor
        "click right " + tiles.cell(2, 1) + "\n" +      // the cluster placed
        "click left " + tiles.cell(10, 5) + "\n" +      // one cell's tile taken
        "drag right " + tiles.cell(12, 8) + " " + tiles.cell(15, 8) + "\n" + // painted
        "key w\nwait 1\n" +                                                  // the overview
        "drag right 16 16 " + mapscreen::overviewcell(40, 25) + "\nkey y\nwait 1\n" +
        "click left " + mapscreen::overviewcell(0, 0) + "\nwait 1\n" + "key h\nwait 1\n" +
        huepoints::select(40) + // the hue editor
        "drag left " + huepoints::bar(0, 10) + " " + huepoints::bar(0, 50) + "\n" +
        huepoints::region(32, 47) + "key b\nkey d\n" + // Blend, Dim
        "key t\nwait 1\n";
    constexpr int STEPS = 10;
    // The saves stand between the edits, the undos and the redos, so a save that dropped either
    // list of steps would spoil the files after it. Five redos go by Ctrl+Y and five by
    // Ctrl+Shift+Z, which must carry on from each other. At the end one undo is redone, and the
    // second redo has nothing left, which sets the message checked below.
    const Scenario run =
        runfromfile(edits + saveas("edited.dat") + times(STEPS, undo) + saveas("undone.dat") +
                    times(STEPS / 2, redo) + times(STEPS / 2, shiftredo) + saveas("redone.dat") +
                    undo + redo + redo + points::park);
    // Had the edits changed nothing, all the files would be alike and the two comparisons below
    // would prove nothing, so the test stops here.
    ASSERT_NE(file(run, "edited.dat"), file(run, "start.dat"));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both binary files in full.
    EXPECT_TRUE(file(run, "undone.dat") == file(run, "start.dat"));
    EXPECT_TRUE(file(run, "redone.dat") == file(run, "edited.dat"));
    EXPECT_EQ(run.message, "nothing to redo");
    EXPECT_EQ(ui.curscreen, 0) << "undoing the other screens' steps switched no screen";
}

namespace {

// The script has to add exactly one step to the history: OneStep undoes once and expects the
// loaded file back, byte for byte.
struct Edit {
    const char* name;
    std::string script; // from the tile editor, back to it at the end
    const char* undone; // the message after undoing it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Edit.
// Without it a failure would show the struct's raw bytes.
void PrintTo(const Edit& e, std::ostream* out) {
    *out << e.name;
}

} // namespace

class OneStep : public ::testing::TestWithParam<Edit> {};

TEST_P(OneStep, EachEditIsOneStepUndoneAndRedoneWhole) {
    const Edit& e = GetParam();
    // The last undo repeats the first because a save puts its own message in the message area;
    // only an undo after the final save leaves the text to compare with e.undone.
    const Scenario run = runfromfile(e.script + undo + saveas("undone.dat") + redo +
                                     saveas("redone.dat") + undo + points::park);
    EXPECT_TRUE(file(run, "undone.dat") == file(run, "start.dat"));
    // An edit that did nothing would pass the check above, so the redone file must differ from the
    // loaded one.
    EXPECT_NE(file(run, "redone.dat"), file(run, "start.dat"));
    EXPECT_EQ(run.message, e.undone);
}

// The expected messages follow from the scripts: a drag from cell 12 to cell 14 of row 8 paints 3
// cells, bar 1 is the green of the selected hue 40, and the region 32 to 47 is named by its two
// ends. Scripts that leave the tile editor end with key t, and the one that enters zoom mode
// presses z again to leave it.
INSTANTIATE_TEST_SUITE_P(
    Edits, OneStep,
    ::testing::Values(
        Edit{"AStroke", "drag right " + points::edit(2, 5) + " " + points::edit(9, 7) + "\n",
             "undo: draw in tile 1"},
        Edit{"APaintDrag",
             "key p\nwait 1\nclick left " + tiles.cell(10, 5) + "\ndrag right " +
                 tiles.cell(12, 8) + " " + tiles.cell(14, 8) + "\nkey t\nwait 1\n",
             "undo: paint 3 cells"},
        Edit{"APlacedBlock", "key p\nwait 1\nclick right " + tiles.cell(2, 1) + "\nkey t\nwait 1\n",
             "undo: place a 4 x 4 block"},
        Edit{"AColourReplacedInTheCluster",
             "key z\nclick right " + points::colourcell(9) + "\nkey z\n",
             "undo: colour 15 to 9 in the cluster"},
        Edit{"AResize",
             "key p\nwait 1\nkey w\nwait 1\ndrag right 16 16 " + mapscreen::overviewcell(287, 167) +
                 "\nkey y\nwait 1\nclick left " + mapscreen::overviewcell(0, 0) +
                 "\nwait 1\nkey t\nwait 1\n",
             "undo: map size 287 x 167"},
        Edit{"ABarDrag",
             "key h\nwait 1\n" + huepoints::select(40) + "drag left " + huepoints::bar(1, 5) + " " +
                 huepoints::bar(1, 60) + "\nkey t\nwait 1\n",
             "undo: green of hue 40"},
        Edit{"ABlend", "key h\nwait 1\n" + huepoints::region(32, 47) + "key b\nkey t\nwait 1\n",
             "undo: Blend 32-47"}),
    testsupport::casename<Edit>);

TEST(UndoRedo, ANewEditAfterUndoingDropsTheStepsUndone) {
    // The redo comes after the third dot. If the undone step were still kept, it would bring the
    // second dot back and pixel (2, 2) would be saved as 15 instead of the tile's own 1.
    const Scenario run = runfromfile(dot(1, 1) + dot(2, 2) + undo + dot(3, 3) + redo +
                                     saveas("end.dat") + points::park);
    const auto saved = testsupport::saveddocument(run.workdir + "/end.dat");
    EXPECT_EQ(saved.tiles[1][1 * 16 + 1], 15);
    EXPECT_EQ(saved.tiles[1][2 * 16 + 2], 1) << "undone and not redone";
    EXPECT_EQ(saved.tiles[1][3 * 16 + 3], 15);
    EXPECT_EQ(run.message, "save completed");
}

TEST(UndoRedo, TheStepAfterTheLastOneKeptDropsTheFirst) {
    // Keys 1 and 2 put the two most recent colours, 15 and 0, under the
    // pointer: 257 steps that each change pixel (0, 0) of tile 1.
    std::string steps = "move " + points::edit(0, 0) + "\n";
    // The keys alternate because a repeated colour would leave the pixel as it is. Even i draws 15
    // and odd i draws 0, so the first step turns the pixel from 1 to 15 and the last one, i = 256,
    // sets 15 again.
    for (int i = 0; i < 257; ++i)
        steps += i % 2 ? "key 2\n" : "key 1\n";
    // One more undo follows the save, since the save's message would otherwise stand in place of
    // the one checked.
    const Scenario run =
        runfromfile(steps + times(257, undo) + saveas("end.dat") + undo + points::park);
    const auto saved = testsupport::saveddocument(run.workdir + "/end.dat");
    // With 256 steps kept, the 257 undos take back i = 256 down to i = 1 and the last finds
    // nothing. A history that kept all 257 would leave 1 here, and one that had dropped two would
    // leave 0.
    EXPECT_EQ(saved.tiles[1][0], 15) << "as the first step left it: that step went";
    EXPECT_EQ(run.message, "nothing to undo");
}

TEST(UndoRedo, LoadBeginsANewHistory) {
    // Two dots come before the load, yet the undo after it must find nothing: the earlier steps
    // are gone and a completed load is not a step itself. A load that fails part way is treated
    // differently, as the last test shows.
    const Scenario run = runfromfile(dot(1, 1) + saveas("tiles.dat") + dot(2, 2) +
                                     "key f\nkey l\nkey y\nwait 1\n" + undo + points::park);
    EXPECT_EQ(run.message, "nothing to undo");
    EXPECT_EQ(document.tileset[1][2 * 16 + 2], 1) << "the load took the second dot away";
}

namespace {

struct Quitting {
    const char* name;
    std::string afterdots; // the saved dot, then an unsaved one
    // True when Quit is expected to stop at its question.
    bool asks;
};

void PrintTo(const Quitting& q, std::ostream* out) {
    *out << q.name;
}

} // namespace

class QuitAfterUndo : public ::testing::TestWithParam<Quitting> {};

TEST_P(QuitAfterUndo, AsksOnlyWhenTheDocumentIsNotAsSaved) {
    const Quitting& q = GetParam();
    // The first dot is saved and the second is not, so the saved state lies one step back in the
    // history when afterdots begins.
    const Scenario run = runfromfile(dot(1, 1) + "key f\nkey s\nkey y\nwait 1\n" + dot(2, 2) +
                                     q.afterdots + "key f\nkey q\nwait 1\n");
    // At the question the program stays up and the script runs out; without one the program ends
    // before the script's last wait is done.
    EXPECT_EQ(run.scriptended, q.asks);
    if (!q.asks) EXPECT_EQ(run.status, 0);
}

// One undo returns to the saved first dot. Two go on to the loaded document, which differs from
// the saved file, so Quit asks although no edit is left in place. The redo then returns to the
// saved dot. A flag merely set by each change would ask in all three cases.
INSTANTIATE_TEST_SUITE_P(Undos, QuitAfterUndo,
                         ::testing::Values(Quitting{"BackToTheSavedStep", undo, false},
                                           Quitting{"PastTheSavedStep", undo + undo, true},
                                           Quitting{"PastItAndBack", undo + undo + redo, false}),
                         testsupport::casename<Quitting>);

TEST(UndoRedo, TheUKeysExchangeIsAStepOfItsOwn) {
    // The pixel goes from 1 to 15 with the dot, to 1 with u, to 15 with the first undo and to 1
    // with the second. If u only stepped back through the history, the first undo would have no
    // dot to bring back.
    const Scenario run = runfromfile(dot(4, 4) + "key u\n" + undo + saveas("exchangeundone.dat") +
                                     undo + saveas("dotundone.dat") + points::park);
    const auto exchangeundone = testsupport::saveddocument(run.workdir + "/exchangeundone.dat");
    EXPECT_EQ(exchangeundone.tiles[1][4 * 16 + 4], 15) << "the dot the u took back is there again";
    EXPECT_TRUE(file(run, "dotundone.dat") == file(run, "start.dat"));
}

TEST(UndoRedo, AnUndoRedrawsWhatTheScreenShows) {
    // On the map editor: a placed block undone shows the cells' own tiles
    // again (tile n is colour n all over).
    const Scenario run = runfromfile("key p\nwait 1\nclick right " + tiles.cell(2, 1) + "\n" +
                                     undo + mapscreen::park);
    // Counted from the clicked cell (2, 1), a 4 x 4 block covers columns 2 to 5 and rows 1 to 4,
    // so these are a cell inside it and its last corner. Since tile n is colour n, the pixel read
    // is the cell's tile number.
    EXPECT_EQ(run.pixel(tiles.x(3), tiles.y(2)), mapfiles::pattern(3, 2));
    EXPECT_EQ(run.pixel(tiles.x(5), tiles.y(4)), mapfiles::pattern(5, 4));
    EXPECT_EQ(run.message, "undo: place a 4 x 4 block");
}

TEST(UndoRedo, PictureImportsUndoneGiveTheLoadedFile) {
    const auto fixture = testsupport::pcxfixture(testsupport::PcxEncoder::pillow, 64, 48, 3);
    testsupport::ScenarioOptions options;
    options.workdir = fixture.workdir;
    // The run needs the picture's folder as its working directory, so it cannot use runfromfile
    // and saves start.dat itself. Two undos must reach that file again, and two redos the edited
    // one.
    const Scenario run =
        runscenario(points::dismiss + saveas("start.dat") + testsupport::importoffered() +
                        "drag left 0 0 32 32\n" + points::click("right", points::at(40, 8)) +
                        "key Esc\nwait 1\n" + saveas("edited.dat") + undo + undo +
                        saveas("undone.dat") + redo + redo + saveas("redone.dat") + points::park,
                    options);
    ASSERT_NE(file(run, "edited.dat"), file(run, "start.dat"));
    EXPECT_TRUE(file(run, "undone.dat") == file(run, "start.dat"));
    EXPECT_TRUE(file(run, "redone.dat") == file(run, "edited.dat"));
}

// A load that fails part way (the map section cut short) has already taken
// the file's tiles: undo brings back the document as it was before it.
TEST(UndoRedo, ALoadThatFailedPartWayIsOneStepUndone) {
    // The header announces tiles and a map. The two tiles are complete, 512 bytes of colour 9, but
    // a 30 x 20 map needs 600 cells and only 10 follow, so the load breaks off after the tiles.
    const std::string cutfile = std::string("MOSARIX\x01\x01", 9) + '\0' + "TMX***" +
                                "TILES16 16 2  *" + std::string(2 * 256, '\x09') + "MAP30  20  *" +
                                std::string(10, '\x01');
    const std::string name = "cut.dat";
    const std::string load = "key f\nkey f\n" + times(30, "key Backspace\n") + "type " + name +
                             "\nkey Enter\nkey l\nkey y\nwait 1\n";
    auto options = mapscreen::withmap(tiles, 30, 20);
    std::ofstream(options.workdir + "/" + name, std::ios::binary) << cutfile;
    // The dot gives the history a step older than the load. A single undo must take back the load
    // and leave the dot, which is why undone.dat is compared with edited.dat and not with the file
    // first loaded.
    const Scenario failed =
        runscenario(points::dismiss + dot(3, 2) + saveas("edited.dat") + load +
                        saveas("failed.dat") + undo + saveas("undone.dat") + points::park,
                    options);
    ASSERT_NE(file(failed, "failed.dat"), file(failed, "edited.dat")) << "the load changed things";
    EXPECT_TRUE(file(failed, "undone.dat") == file(failed, "edited.dat"));
}
