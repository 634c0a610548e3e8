/*
 * Drives the undo and redo history through the global document and compares its state before and
 * after. A step opens with beginstep, notes what it is about to write, and is kept or dropped by
 * endstep; undostep and redostep then carry the document across it. Notes must come before writes,
 * because the first noted value is the one an undo gives back. The fixture sets up a 16 pixel
 * document, edit makes one numbered step, and take copies the state to compare.
 */
#include "base/geometry.h"
#include "document/document.h"
#include "document/history.h"
#include "mapeditor/state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Everything a step may change, to compare whole states.
struct snapshot {
    std::vector<std::uint8_t> tiles;
    int cols = 0;
    int rows = 0;
    std::vector<std::uint8_t> map;
    std::vector<std::uint8_t> colours;
    std::vector<int> cluster;

    bool operator==(const snapshot&) const = default;
};

snapshot take() {
    snapshot s;
    for (std::uint8_t* t : document.tileset)
        s.tiles.insert(s.tiles.end(), t, t + geometry.tilesize);
    s.cols = document.mapcols;
    s.rows = document.maprows;
    // Only the cells in use are copied: after a shrink the block may be longer than columns times
    // rows, and the rest is not part of the state.
    s.map.assign(document.mapblock, document.mapblock + document.mapcols * document.maprows);
    s.colours.assign(&document.colourmap[0][0], &document.colourmap[0][0] + 768);
    s.cluster = {document.clustercols, document.clusterrows};
    for (auto& column : document.cluster)
        s.cluster.insert(s.cluster.end(), column, column + CLUSTERROWSMAX);
    return s;
}

class History : public testing::Test {
  protected:
    void SetUp() override {
        settilegeometry(16);
        ASSERT_EQ(allocdocument(), 1);
        ASSERT_EQ(allocmap(), 1);
    }
};

// One step of each kind, in turn: tile pixels, map cells, colours, the
// cluster, a resize.
void edit(int k) {
    // Each kind must really change something, since endstep drops a step that did not and the
    // counts would come out short.
    switch (k % 5) {
    case 0:
        beginstep("tiles");
        notetile(k % 256);
        notetile(200);
        document.tileset[k % 256][k % geometry.tilesize] = static_cast<std::uint8_t>(k + 1);
        break;
    case 1:
        beginstep("cells");
        notemapcell(k % 50);
        document.mapblock[k % 50] = static_cast<std::uint8_t>(k + 1);
        break;
    case 2:
        beginstep("colours");
        notecolours(16, 31);
        document.colourmap[16 + k % 16][1] = static_cast<std::uint8_t>(k % 64);
        // Flipping a bit changes the colour whatever it held, even when the line above writes the
        // value already there.
        document.colourmap[20][2] ^= 1;
        break;
    case 3:
        beginstep("cluster");
        notecluster();
        document.cluster[1][2] = k % 256;
        document.clustercols = 1 + k % geometry.clustermaxcols;
        break;
    default:
        beginstep("resize");
        notemap();
        resizemap(20 + k % 30, 11 + k % 20);
        break;
    }
    endstep();
}

} // namespace

TEST_F(History, StepsUndoneOneByOneGiveBackEveryStateAndRedoneTheLast) {
    // states[0] is the untouched document and states[k + 1] follows edit(k), so undoing edit(11)
    // must give states[11], the state left by edit(10).
    std::vector<snapshot> states{take()};
    for (int k = 0; k < 12; ++k) {
        edit(k);
        states.push_back(take());
    }
    ASSERT_EQ(undocount(), 12);
    for (int k = 11; k >= 0; --k) {
        EXPECT_GT(undostep(), 0);
        EXPECT_TRUE(take() == states[k]) << "after undoing step " << k;
    }
    EXPECT_EQ(undostep(), 0) << "nothing left to undo";
    for (int k = 1; k <= 12; ++k) {
        EXPECT_GT(redostep(), 0);
        EXPECT_TRUE(take() == states[k]) << "after redoing step " << k - 1;
    }
    EXPECT_EQ(redostep(), 0) << "nothing left to redo";
}

TEST_F(History, AStepKeepsOnlyWhatChangedAndCountsItInItsLabel) {
    document.mapblock[7] = 3;
    beginstep("paint # cells in %d x %d", 4, 2);
    // Cells 5, 6 and 8 go from 0 to 3 and cell 7 keeps its 3. The second notes of 5 and 6 come
    // after the write, so they must neither replace the kept 0 nor raise the count: # becomes 3.
    for (int i : {5, 6, 7, 6, 5, 8}) {
        notemapcell(i);
        document.mapblock[i] = 3; // cell 7 already held 3
    }
    notetile(9); // noted, not changed
    notecolours(0, 255);
    endstep();
    ASSERT_EQ(undostep(), CHANGED_MAP);
    EXPECT_STREQ(appliedlabel(), "paint 3 cells in 4 x 2");
    EXPECT_EQ(document.mapblock[5], 0) << "the first noted value is the one before";
    EXPECT_EQ(document.mapblock[7], 3);
    EXPECT_EQ(appliedtile(9), 0);
}

TEST_F(History, AStepOfOneThingNamesItInTheSingular) {
    // The noun after # loses its s for a count of one, even with more text behind it. The count is
    // of changed map cells, whatever noun the format uses.
    const struct {
        const char* format;
        int cells;
        const char* label;
    } cases[] = {
        {"paint # cells", 1, "paint 1 cell"},
        {"paint # cells", 2, "paint 2 cells"},
        {"place picture in # tiles", 1, "place picture in 1 tile"},
        {"place picture in # tiles", 3, "place picture in 3 tiles"},
        {"paint # cells in %d x %d", 1, "paint 1 cell in 4 x 2"},
    };
    for (const auto& c : cases) {
        beginstep(c.format, 4, 2);
        for (int i = 0; i < c.cells; ++i) {
            notemapcell(i);
            document.mapblock[i] = static_cast<unsigned char>(document.mapblock[i] + 1);
        }
        endstep();
        ASSERT_EQ(undostep(), CHANGED_MAP);
        EXPECT_STREQ(appliedlabel(), c.label);
    }
}

TEST_F(History, AStepThatChangedNothingIsDroppedAndKeepsTheRedoSteps) {
    edit(0);
    edit(1);
    ASSERT_GT(undostep(), 0);
    // One step is done and one undone here. Notes alone must not drop the undone one; that takes a
    // step with a real change.
    beginstep("nothing");
    notetile(4);
    notemap();
    notecluster();
    endstep();
    EXPECT_EQ(undocount(), 1);
    EXPECT_EQ(redocount(), 1);
}

TEST_F(History, ANewStepAfterAnUndoDropsTheStepsUndone) {
    edit(0);
    edit(1);
    edit(2);
    undostep();
    undostep();
    ASSERT_EQ(redocount(), 2);
    edit(3);
    EXPECT_EQ(undocount(), 2);
    EXPECT_EQ(redocount(), 0);
    EXPECT_EQ(redostep(), 0);
}

TEST_F(History, TheStepAfterTheLastOneKeptDropsTheOldest) {
    for (int k = 0; k < HISTORYSTEPS; ++k) {
        beginstep("cell %d", k);
        notemapcell(k % 200);
        // Cells repeat after 200 steps, so the value rises by one each round: step 200 would write
        // 2 over the 1 of step 0 and still be a change.
        document.mapblock[k % 200] = static_cast<std::uint8_t>(1 + k / 200);
        endstep();
    }
    ASSERT_EQ(undocount(), HISTORYSTEPS);
    beginstep("cell %d", HISTORYSTEPS);
    notemapcell(0);
    document.mapblock[0] = 9;
    endstep();
    EXPECT_EQ(undocount(), HISTORYSTEPS);
    // The last call returns 0 and applies nothing, so appliedlabel still names the oldest step
    // kept.
    while (undostep() > 0) {
    }
    EXPECT_STREQ(appliedlabel(), "cell 1") << "the first step went";
    EXPECT_EQ(document.mapblock[0], 1) << "as the first step left it";
    EXPECT_EQ(document.mapblock[1], 0);
}

TEST_F(History, ResizesOfTheLargestMapStayWithinTheMemoryBound) {
    for (int k = 0; k < HISTORYSTEPS + 10; ++k) {
        beginstep("resize");
        notemap();
        // Even k gives 287 x 167 cells, odd k the view size. The ten oldest steps drop out, up to
        // k = 9, so undoing the rest stops at the view size, and one redo, k = 10, gives the large
        // map again.
        ASSERT_EQ(resizemap(k % 2 ? geometry.mapviewcols : 287, k % 2 ? geometry.mapviewrows : 167),
                  1);
        endstep();
        ASSERT_LE(historybytes(), HISTORYBYTES);
    }
    EXPECT_EQ(undocount(), HISTORYSTEPS) << "each fits, and the newest steps are all kept";
    while (undostep() > 0) {
    }
    EXPECT_EQ(document.mapcols * document.maprows, geometry.mapviewcols * geometry.mapviewrows);
    redostep();
    EXPECT_EQ(document.mapcols * document.maprows, 287 * 167);
}

TEST_F(History, UndoingAResizeGivesBackTheCutCellsAndKeepsTheViewInside) {
    document.mapblock[19] = 7;
    beginstep("grow");
    notemap();
    resizemap(60, 30);
    endstep();
    // The furthest origin of a 60 x 30 map in a 20 x 11 view: 60 - 20 = 40 and 30 - 11 = 19. It
    // lies outside the map once both resizes are undone.
    mapeditor.mapx = 40;
    mapeditor.mapy = 19;
    beginstep("shrink");
    notemap();
    resizemap(20, 11);
    endstep();
    ASSERT_EQ(undostep(), CHANGED_MAP);
    ASSERT_EQ(undostep(), CHANGED_MAP);
    EXPECT_EQ(document.mapcols, 20);
    EXPECT_EQ(document.maprows, 11);
    EXPECT_EQ(document.mapblock[19], 7);
    clampmaporigin(); // as the map view does before it draws
    EXPECT_EQ(mapeditor.mapx, 0);
    EXPECT_EQ(mapeditor.mapy, 0);
}

TEST_F(History, AnUndoClosesTheOpenStepAndClearingForgetsEverything) {
    beginstep("open");
    notetile(3);
    document.tileset[3][0] = 9;
    EXPECT_NE(openstep(), 0);
    // No endstep was called: undostep closes the open step itself and then undoes it, so the
    // unfinished change is reverted too.
    ASSERT_EQ(undostep(), CHANGED_TILES);
    EXPECT_EQ(openstep(), 0);
    EXPECT_EQ(document.tileset[3][0], 0);
    EXPECT_EQ(appliedtile(3), 1);
    clearhistory();
    EXPECT_EQ(redostep(), 0);
    EXPECT_EQ(historybytes(), 0u);
}
