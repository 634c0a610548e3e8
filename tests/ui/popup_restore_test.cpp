/*
 * Opens popups over a known screen, draws in them, and checks that closing brings back every
 * pixel. A popup keeps the covered pixels in its image from opening until freepopup; closepopup
 * copies them back. The tests compare whole pages taken before and after, so a change outside the
 * box counts as a failure too.
 */
#include "display/primitives.h"
#include "support/dialogtesting.h"
#include "ui/popup.h"

#include <gtest/gtest.h>

using namespace dialogtesting;

namespace {

using Popup = DialogTest;

TEST_F(Popup, ClosingPutsTheSavedPixelsBack) {
    const pagebytes before = page0();
    popup p;
    // Position and size go in, while the changed area is given by its last pixels: 30 + 50 - 1 =
    // 79 and 40 + 20 - 1 = 59.
    ASSERT_EQ(openpopup(&p, 30, 40, 50, 20), 1);
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.w, 50);
    // Direct drawing is done with the pointer hidden, so the pointer's own picture does not mix
    // with the pixels under test.
    hidepointer();
    fillrect(30, 40, 79, 59, 3);
    showpointer();
    EXPECT_EQ(changed(before, page0()), (rect{30, 40, 79, 59}));
    closepopup(&p);
    // A left edge of -1 means that no pixel differs.
    EXPECT_EQ(changed(before, page0()).left, -1);
    freepopup(&p);
    EXPECT_EQ(p.image, nullptr);
    closepopup(&p); // nothing saved: nothing happens
    EXPECT_EQ(changed(before, page0()).left, -1);
}

TEST_F(Popup, ATextBoxIsFramedAndKeptOnTheScreen) {
    const pagebytes before = page0();
    // Two lines of two characters need 2 * 8 pixels each way plus 2 on every side, so 20 x 20.
    // Each negative coordinate is centred on its own; 310 and 190 are pulled back to 300 and 180.
    const struct {
        int x, y;
        rect box;
    } cases[] = {
        {-1, -1, {150, 90, 169, 109}}, // centred: 20 x 20
        {10, -1, {10, 90, 29, 109}},
        {310, 190, {300, 180, 319, 199}}, // moved back onto the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        popup p;
        hidepointer();
        // The literal is split after \xE3 because "d" is a hex digit and would otherwise be read
        // as part of the escape.
        ASSERT_EQ(popupbox(&p, c.x, c.y, 14, 1, 2,
                           "ab\n\xE3"
                           "d"),
                  1);
        showpointer();
        const pagebytes shown = page0();
        EXPECT_EQ(changed(before, shown), c.box);
        EXPECT_EQ(at(shown, c.box.left, c.box.top), 14);
        EXPECT_EQ(at(shown, c.box.right, c.box.bottom), 14);
        EXPECT_EQ(at(shown, c.box.left + 1, c.box.top + 1), 1);
        EXPECT_TRUE(showstext(shown, c.box.left + 2, c.box.top + 2, "ab", 14, 1, 2));
        EXPECT_TRUE(showstext(shown, c.box.left + 2, c.box.top + 10,
                              "\xE3"
                              "d",
                              14, 1, 2));
        // Closing has to come before freeing, since the pixels to put back are in the image that
        // freepopup drops.
        closepopup(&p);
        freepopup(&p);
        EXPECT_EQ(changed(before, page0()).left, -1);
    }
}

} // namespace
