// The window's size on desktops of several sizes, and F11: full screen and
// back, the picture whole-number scaled and centred, the key kept from the
// program.
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

using windowtest::EditorWindow;
using windowtest::Picture;

namespace {

void skipwithoutx() {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
}

// The title box fills the middle of the screen with blue, seen at every fourth pixel.
bool titleboxshown(const Picture& p) {
    int count = 0;
    for (int y = 80; y <= 120; y += 4)
        for (int x = 130; x <= 270; x += 4)
            count += windowtest::isblue(p.at(x, y));
    return count > 200;
}

} // namespace

TEST(WindowSize, TheWindowOpensAtTheLargestScaleThatFitsFourFifthsOfTheDesktop) {
    skipwithoutx();
    struct Case {
        const char* screen;
        int scale;
    };
    const Case cases[] = {{"1366x768x24", 3}, {"1920x1080x24", 4}, {"3840x2160x24", 8}};
    for (const Case& c : cases) {
        EditorWindow w({}, c.screen);
        ASSERT_TRUE(w.ok()) << c.screen;
        EXPECT_EQ(w.windowwidth(), 320 * c.scale) << c.screen;
        EXPECT_EQ(w.windowheight(), 200 * c.scale) << c.screen;
    }
}

TEST(WindowSize, F11GoesFullScreenScaledAndCentredAndBackWithoutReachingTheProgram) {
    skipwithoutx();
    EditorWindow w({}, "1920x1080x24", true);
    ASSERT_TRUE(w.ok());
    // Full screen is the window manager's to grant.
    if (!w.managed()) GTEST_SKIP() << "openbox is not installed";
    ASSERT_TRUE(w.waitfor(titleboxshown));

    w.activate();
    w.key("F11");
    ASSERT_TRUE(w.waitforsize(1920, 1080)) << w.windowwidth() << "x" << w.windowheight();
    EXPECT_EQ(w.picturescale(), 5);
    Picture full;
    // Any key that reached the program would have taken the title box away.
    ASSERT_TRUE(w.waitfor(titleboxshown, &full));
    // 1600 x 1000 in the middle, black bars left and right and above and below.
    EXPECT_EQ(full.left, 160);
    EXPECT_EQ(full.top, 40);
    for (const auto& [x, y] : {std::pair{80, 540}, {1840, 540}, {960, 20}, {960, 1060}})
        EXPECT_EQ(full.screen(x, y), 0u) << x << "," << y;

    w.key("F11");
    ASSERT_TRUE(w.waitforsize(1280, 800));
    ASSERT_TRUE(w.waitfor(titleboxshown));

    w.key("space");
    EXPECT_TRUE(w.waitfor([](const Picture& p) { return !titleboxshown(p); }));
}
