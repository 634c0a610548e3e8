/*
 * Checks the geometry and bookkeeping of screen objects without drawing them. An object starts
 * blank from newobject, gets its fields filled in, and is placed, sized and given an id by
 * addobject. Later calls depend on that registration: showing an object or testing a point against
 * it has no effect before it. The remaining tests cover placing a box on the 320 x 200 screen and
 * converting between pixels and cells, with points outside clamped.
 */
#include "ui/draw.h"
#include "ui/object.h"
#include "ui/state.h"

#include <gtest/gtest.h>

namespace {

// One row of input fields and the place and size expected after registration. A border or grid of
// -1 means none; a negative x or y asks for centring.
struct LayoutCase {
    const char* name;
    int x, y, cols, rows, cellwidth, cellheight, border, grid;
    int wantx, wanty, wantwidth, wantheight;
};

// Only fills in the fields. Width, height and the final place are not set until the caller passes
// the object to addobject.
object* makeobject(const LayoutCase& c) {
    object* ob = newobject();
    ob->x = c.x;
    ob->y = c.y;
    ob->cols = c.cols;
    ob->rows = c.rows;
    ob->cellwidth = c.cellwidth;
    ob->cellheight = c.cellheight;
    ob->border = c.border;
    ob->grid = c.grid;
    return ob;
}

} // namespace

TEST(ObjectLayout, PlacesSizesAndCentresAsRegistered) {
    // Size is columns times cell width, plus 1 for the closing line when there is a grid: 2 * 8 +
    // 1 = 17. Centring halves what is left: (320 - 20) / 2 = 150. A border needs a free pixel
    // outside the cells, so the object keeps to x >= 1 and, when 20 wide, to x <= 299. An object
    // wider than the screen goes to the left limit and runs off the right.
    const LayoutCase cases[] = {
        {"plain", 10, 20, 2, 3, 8, 10, -1, -1, 10, 20, 16, 30},
        {"grid adds the closing line", 10, 20, 2, 3, 8, 10, -1, 1, 10, 20, 17, 31},
        {"border at 0 moves to 1", 0, 0, 2, 2, 10, 10, 7, -1, 1, 1, 20, 20},
        {"border centred with the object", -1, -1, 2, 2, 10, 10, 7, -1, 150, 90, 20, 20},
        {"centred without border", -5, -5, 3, 1, 7, 21, -1, -1, 150, 90, 21, 21},
        {"wider than the screen lands at 0", 5, 0, 33, 1, 10, 10, -1, -1, 0, 0, 330, 10},
        {"wider than the screen with border", 5, 5, 33, 1, 10, 10, 7, -1, 1, 5, 330, 10},
        {"right edge request touches the edge", 319, 199, 2, 1, 48, 10, -1, 12, 223, 189, 97, 11},
        {"border keeps off the right edge", 319, 50, 2, 1, 10, 10, 7, -1, 299, 50, 20, 10},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        object* ob = makeobject(c);
        ASSERT_NE(addobject(ob), 0);
        EXPECT_EQ(ob->x, c.wantx);
        EXPECT_EQ(ob->y, c.wanty);
        EXPECT_EQ(ob->width, c.wantwidth);
        EXPECT_EQ(ob->height, c.wantheight);
        // Registering alone does not show the object.
        EXPECT_EQ(ob->flags, 0u);
    }
}

// placebox changes x and y in place, each on its own. A half is rounded up: (320 - 101) / 2 =
// 109.5 becomes 110. The upper limit comes first, so a box 400 wide goes to -80 and is then
// brought back to 0; in the other order it would end off the screen.
TEST(ObjectLayout, PlaceboxCentresNegativeAndClampsUpperFirst) {
    struct Case {
        int x, y, w, h, wantx, wanty;
    } cases[] = {
        {-1, -1, 101, 51, 110, 75},
        {300, 190, 40, 20, 280, 180},
        {0, 0, 400, 250, 0, 0},
        {-3, 5, 400, 10, 0, 5},
    };
    for (const Case& c : cases) {
        int x = c.x;
        int y = c.y;
        placebox(x, y, c.w, c.h);
        EXPECT_EQ(x, c.wantx) << c.x << "," << c.w;
        EXPECT_EQ(y, c.wanty) << c.y << "," << c.h;
    }
}

TEST(ObjectTable, NewObjectHasNoBorderNoGridAndNothingElse) {
    object* ob = newobject();
    ASSERT_NE(ob, nullptr);
    EXPECT_EQ(ob->border, -1);
    EXPECT_EQ(ob->grid, -1);
    // Id 0 marks an object that is not registered; addobject gives ids from 1.
    EXPECT_EQ(ob->id, 0);
    EXPECT_EQ(ob->cols, 0);
    EXPECT_EQ(ob->drawall, nullptr);
    EXPECT_EQ(ob->drawcell, nullptr);
    EXPECT_EQ(ob->handler, nullptr);
    EXPECT_EQ(ob->eventmask, 0);
    EXPECT_EQ(ob->flags, 0u);
    // This object was never registered, so the test still owns it and must delete it.
    delete ob;
}

TEST(ObjectTable, FiftyObjectsFillTheTableAndTheNextIsRefused) {
    object* registeredobjects[MAXOBJECTS];
    for (int i = 0; i < MAXOBJECTS; ++i) {
        registeredobjects[i] = newobject();
        // Ids follow the order of registration: slot i of the table holds the object with id i +
        // 1.
        EXPECT_EQ(addobject(registeredobjects[i]), i + 1);
    }
    object* extra = newobject();
    // A full table is reported by 0. The refused object keeps id 0, the next id does not advance,
    // and the caller still owns the object, hence the delete below.
    EXPECT_EQ(addobject(extra), 0);
    EXPECT_EQ(extra->id, 0);
    for (int i = 0; i < MAXOBJECTS; ++i)
        EXPECT_EQ(ui.objecttable[i], registeredobjects[i]);
    EXPECT_EQ(ui.nextobjectid, MAXOBJECTS + 1);
    delete extra;
}

TEST(ObjectTable, UnregisteredObjectsAreIgnored) {
    object* ob = newobject();
    ob->cols = 1;
    ob->rows = 1;
    ob->cellwidth = 10;
    ob->cellheight = 10;
    // The object has a valid 10 x 10 area, but without an id it can be neither shown nor hit, even
    // at (0, 0). A null pointer is accepted by showobject, hideobject and isshown.
    showobject(ob);
    EXPECT_EQ(ob->flags, 0u);
    EXPECT_EQ(objectcontains(ob, 0, 0), 0);
    showobject(nullptr);
    hideobject(nullptr);
    EXPECT_EQ(isshown(nullptr), 0u);
    delete ob;
}

namespace {

struct CellCase {
    int px, py, wantcol, wantrow;
};

// Four by three cells of 8 x 6 from (10, 20), so the cells cover x 10 to 41 and y 20 to 37. The
// object is registered before it is returned.
object* cellobject(int grid) {
    object* ob = newobject();
    ob->x = 10;
    ob->y = 20;
    ob->cols = 4;
    ob->rows = 3;
    ob->cellwidth = 8;
    ob->cellheight = 6;
    ob->grid = grid;
    addobject(ob);
    return ob;
}

} // namespace

TEST(ObjectCells, PixelToCellClampsPointsOutsideToTheNearestEdgeCell) {
    // (18, 26) gives (18 - 10) / 8 = 1 and (26 - 20) / 6 = 1. (42, 38) is the first point past the
    // far corner and falls back to the last cell (3, 2). Column and row are clamped separately:
    // (-20, 30) is column 0 but still row 1.
    const CellCase cases[] = {
        {10, 20, 0, 0}, {17, 25, 0, 0},   {18, 26, 1, 1}, {33, 37, 2, 2},  {0, 0, 0, 0},
        {3, 15, 0, 0},  {200, 199, 3, 2}, {42, 38, 3, 2}, {-20, 30, 0, 1},
    };
    // The same answers are expected with and without a grid: grid lines do not shift the cells.
    for (int grid : {-1, 9}) {
        const object* ob = cellobject(grid);
        for (const CellCase& c : cases) {
            // -9 is no possible answer, so an output left unset would be noticed.
            int col = -9;
            int row = -9;
            pixeltocell(ob, c.px, c.py, col, row);
            EXPECT_EQ(col, c.wantcol) << "grid " << grid << " at " << c.px << "," << c.py;
            EXPECT_EQ(row, c.wantrow) << "grid " << grid << " at " << c.px << "," << c.py;
        }
    }
}

TEST(ObjectCells, CellToPixelGivesTheTopLeftOfTheClampedCell) {
    // Cell (3, 2) starts at 10 + 3 * 8 = 34 and 20 + 2 * 6 = 32, and (9, 9) is clamped to it.
    // Negative cells become (0, 0).
    struct Case {
        int col, row, wantx, wanty;
    } cases[] = {
        {0, 0, 10, 20}, {1, 2, 18, 32}, {3, 2, 34, 32}, {9, 9, 34, 32}, {-1, -4, 10, 20},
    };
    for (int grid : {-1, 9}) {
        const object* ob = cellobject(grid);
        for (const Case& c : cases) {
            int px = 0;
            int py = 0;
            celltopixel(ob, c.col, c.row, px, py);
            EXPECT_EQ(px, c.wantx) << "grid " << grid << " cell " << c.col << "," << c.row;
            EXPECT_EQ(py, c.wanty) << "grid " << grid << " cell " << c.col << "," << c.row;
        }
    }
}

// Two cells of 5 x 5 cover x 10 to 19 and y 10 to 14, both ends included. (9, 10) lies on the
// border and is no hit.
TEST(ObjectCells, HitAreaIsTheCellAreaWithoutTheBorder) {
    object* ob = newobject();
    ob->x = 10;
    ob->y = 10;
    ob->cols = 2;
    ob->rows = 1;
    ob->cellwidth = 5;
    ob->cellheight = 5;
    ob->border = 3;
    addobject(ob);
    EXPECT_EQ(objectcontains(ob, 10, 10), 1);
    EXPECT_EQ(objectcontains(ob, 19, 14), 1);
    EXPECT_EQ(objectcontains(ob, 20, 14), 0);
    EXPECT_EQ(objectcontains(ob, 9, 10), 0);
    EXPECT_EQ(objectcontains(ob, 19, 15), 0);
}
