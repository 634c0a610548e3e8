// Edge scrolling in the real window: the mouse moved past the window's right
// edge keeps the drawn pointer on the screen's last column, and the map view
// scrolls until the map's end, with the message showing the new top-left.
#include "platform/adapter/bios.h"
#include "support/mapfiles.h"
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

using windowtest::EditorWindow;
using windowtest::isblue;
using windowtest::isgreen;
using windowtest::messageshows;
using windowtest::Picture;

namespace {

// The view's top-left as the message line shows it, "Top left = (x, y)";
// false while it shows anything else.
bool topleftshown(const Picture& p, int& x, int& y) {
    for (int cx = 0; cx < 40; ++cx)
        for (int cy = 0; cy < 40; ++cy) {
            const std::string text =
                "Top left = (" + std::to_string(cx) + ", " + std::to_string(cy) + ")";
            if (messageshows(p, text.c_str())) {
                x = cx;
                y = cy;
                return true;
            }
        }
    return false;
}

// Every view cell's middle pixel passes the test.
template <typename Test> bool viewis(const Picture& p, Test test) {
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 20; ++c)
            if (!test(p.at(c * 16 + 8, r * 16 + 8))) return false;
    return true;
}

} // namespace

TEST(MapInAWindow, TheMousePastTheRightEdgeScrollsTheView) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    // A 40 x 20 map: tile 1 (blue) in the first 20 columns, tile 2 (green) after.
    EditorWindow editor({}, "1280x1024x24", false, [](const std::string& folder) {
        mapfiles::writefile(folder + "/tiles.dat", mapfiles::datafile(16, 40, 20, [](int c, int) {
                                return c < 20 ? 1 : 2;
                            }));
    });
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));

    // The pointer under the view, clear of the message's text.
    editor.move(300, 195);
    editor.key("p");
    Picture last;
    ASSERT_TRUE(editor.waitfor(
        [](const Picture& q) { return viewis(q, isblue) && messageshows(q, "Top left = (0, 0)"); },
        &last))
        << "the map editor at the map's top-left";

    // Past the window's right edge, level with the view's middle.
    editor.move(360, 80);
    ASSERT_TRUE(editor.waitfor(
        [](const Picture& q) {
            return viewis(q, isgreen) && messageshows(q, "Top left = (20, 0)");
        },
        &last))
        << "scrolled to the map's right end";
    EXPECT_TRUE(editor.program().alive());
}

// Leaving by each edge in turn, and by a corner, in one run: each exit
// scrolls toward the edge left by, whichever edge was left before.
TEST(MapInAWindow, EachEdgeLeftInTurnScrollsTowardIt) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    EditorWindow editor({}, "1280x1024x24", false, [](const std::string& folder) {
        mapfiles::writefile(folder + "/tiles.dat",
                            mapfiles::datafile(16, 100, 100, [](int, int) { return 1; }));
    });
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    // Between exits the pointer rests on the message line, off the Map,
    // which would show the cell under it in place of the top-left.
    editor.move(300, 195);
    editor.key("p");
    int x = -1, y = -1;
    ASSERT_TRUE(editor.waitfor([&](const Picture& q) { return topleftshown(q, x, y); }));
    ASSERT_EQ(x, 0);
    ASSERT_EQ(y, 0);

    struct Exit {
        const char* edge;
        int px, py; // past the window's edge, in screen pixels
        int dx, dy; // the way the view must move
    };
    const Exit exits[] = {
        {"right", 360, 80, 1, 0}, {"bottom", 160, 240, 0, 1},       {"left", -40, 80, -1, 0},
        {"top", 160, -40, 0, -1}, {"bottom right", 360, 240, 1, 1},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.edge);
        const int x0 = x, y0 = y;
        editor.move(exit.px, exit.py);
        const bool moved = editor.waitfor([&](const Picture& q) {
            int nx = 0, ny = 0;
            if (!topleftshown(q, nx, ny)) return false;
            const auto toward = [](int now, int before, int way) {
                return way == 0 ? now == before : (now - before) * way > 0;
            };
            if (!toward(nx, x0, exit.dx) || !toward(ny, y0, exit.dy)) return false;
            x = nx;
            y = ny;
            return true;
        });
        editor.move(300, 195);
        ASSERT_TRUE(moved) << "from (" << x0 << ", " << y0 << ")";
        windowtest::pause(300);
        editor.waitfor([&](const Picture& q) { return topleftshown(q, x, y); });
    }
}

TEST(MapInAWindow, InFullScreenThePhysicalScreenEdgesScrollTheView) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    EditorWindow editor({}, "1920x1080x24", true, [](const std::string& folder) {
        mapfiles::writefile(folder + "/tiles.dat", mapfiles::datafile(16, 40, 20, [](int c, int) {
                                return c < 20 ? 1 : 2;
                            }));
    });
    // Full screen is the window manager's to grant.
    if (editor.ok() && !editor.managed()) GTEST_SKIP() << "openbox is not installed";
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    editor.activate();
    editor.key("F11");
    ASSERT_TRUE(editor.waitforsize(1920, 1080));

    editor.move(300, 195);
    editor.key("p");
    ASSERT_TRUE(editor.waitfor([](const Picture& q) { return viewis(q, isblue); }))
        << "the map editor at the map's top-left";

    // The picture is 1600 pixels wide in the middle: the real pointer on the
    // screen's last column, in the black bar, is on the picture's right edge.
    editor.display().run("xdotool mousemove 1919 400");
    ASSERT_TRUE(editor.waitfor([](const Picture& q) {
        return viewis(q, isgreen) && messageshows(q, "Top left = (20, 0)");
    })) << "scrolled to the map's right end";

    editor.display().run("xdotool mousemove 0 400");
    EXPECT_TRUE(editor.waitfor([](const Picture& q) {
        return viewis(q, isblue) && messageshows(q, "Top left = (0, 0)");
    })) << "scrolled back from the screen's left edge";
}
