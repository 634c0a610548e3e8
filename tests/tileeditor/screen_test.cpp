// Leaving the tile editor and entering it again, as the other screens do.
#include "document/document.h"
#include "support/headless.h"
#include "support/scenario.h"
#include "tileeditor/screen.h"
#include "tileeditor/state.h"
#include "ui/mainloop.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

using testsupport::runscenario;
using testsupport::shownpixel;

namespace {

// Counts the pixels that are not colour 0, with both corners included in the area.
int litpixels(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += shownpixel(x, y) != 0;
    return n;
}

} // namespace

// The state and the screen outlive the scenario, so the test can call leavescreen() itself and
// look at the result.
TEST(TileEditorScreen, LeavingClearsTheScreenButTheMessageArea) {
    runscenario("key x\nwait 1\nmove 318 199\nwait 1\n");
    leavescreen();
    EXPECT_EQ(litpixels(0, 0, 319, 186), 0);
    EXPECT_EQ(shownpixel(0, 188), 15) << "the message area's border stays";
    // The tile editor's own key handler has to be gone, or its keys would still work on the next
    // screen.
    EXPECT_EQ(ui.currentdefaulthandler, clearkeyhandler);
}

// Zoom mode is kept while the editor is left, and entering must draw the screen that belongs to
// it.
TEST(TileEditorScreen, ComingBackInZoomModeShowsTheZoomedCluster) {
    runscenario("key x\nwait 1\nkey z\nmove 318 199\nwait 1\n");
    leavescreen();
    enterscreen("tile editor");
    EXPECT_EQ(tileeditor.zoommode, 1);
    EXPECT_EQ(ui.curscreen, 0);
    EXPECT_EQ(ui.currentdefaulthandler, tileeditorkeys);
    EXPECT_EQ(shownpixel(123, 54), 15) << "Zoomed Cluster";
    EXPECT_EQ(shownpixel(123, 42), 15) << "Draw Mode box above it";
    // With its grid the Edit Tile would be 16 * 4 + 1 = 65 pixels wide, from x 124 to 188.
    EXPECT_EQ(litpixels(124, 0, 188, 41), 0) << "no Edit Tile";
}

// "m" twice goes from bank 0 to bank 2, and the drag pulls the Sizer in to 2 x 2 tiles. Both have
// to come through leaving and entering.
TEST(TileEditorScreen, ComingBackKeepsTheBankAndTheClusterSize) {
    runscenario("key x\nwait 1\nkey m\nkey m\ndrag left 69 66 38 34\nmove 318 199\nwait 1\n");
    leavescreen();
    enterscreen("tile editor");
    EXPECT_EQ(tileeditor.curbank, 2);
    EXPECT_EQ(document.clustercols, 2);
    EXPECT_EQ(document.clusterrows, 2);
    EXPECT_EQ(shownpixel(37, 34), 12) << "the Sizer at the 2 x 2 cluster's corner";
}

// The drag runs from Edit Tile pixel (2, 1) to (0, 0), since (134 - 124) / 4 = 2 and 6 / 4 = 1,
// which makes 3 x 2 pixels with both ends included.
TEST(TileEditorScreen, ComingBackInPasteKeepsThePasteBoxesTheSizeOfTheirBuffers) {
    // A 3 x 2 copy on the Edit Tile puts the editor in Paste; the Zoomed
    // Cluster's buffer is still 1 x 1.
    runscenario("key x\nwait 1\ndrag left 134 6 126 2\nmove 318 199\nwait 1\n");
    // The box sizes below mean something only in Paste, so the test stops here if the drag did not
    // lead there.
    ASSERT_EQ(tileeditor.drawmode, DM_PASTE);
    leavescreen();
    enterscreen("tile editor");
    EXPECT_EQ(tileeditor.tilebox.cols, 3);
    EXPECT_EQ(tileeditor.tilebox.rows, 2);
    EXPECT_EQ(tileeditor.clusterbox.cols, 1);
    EXPECT_EQ(tileeditor.clusterbox.rows, 1);
    EXPECT_EQ(tileeditor.tilebox.hidden, 1)
        << "off the screen until the pointer enters the Edit Tile";
}
