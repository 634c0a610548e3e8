/*
 * Checks drawline and drawframe by the exact pixels they touch. In copy mode the tests clear a
 * corner of page 0 and collect its pixels that are not 0 as a set, so order and repeats do not
 * matter; in XOR mode they compare whole screens before and after, where a pixel plotted once too
 * often would show.
 */
#include "display/primitives.h"
#include "display/video.h"
#include "platform/adapter/adapter.h"
#include "videofixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

using Point = std::pair<int, int>;

// The pixels of a small corner of page 0 that are not 0.
std::set<Point> drawnpoints(int size = 24) {
    std::set<Point> points;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (adapter::pixel(0, x, y) != 0) points.insert({x, y});
    return points;
}

} // namespace

// From (0, 0) to (4, 2) the line is at y = 0.5 when x = 1, and the tie steps on to 1; at x = 3 it
// steps from 1 to 2. The same line given from its other end must yield the same pixels, so the
// walk cannot depend on which end comes first.
TEST_F(VideoTest, LinesVisitTheWalkedPixelsWithTiesSteppingTheMinorCoordinate) {
    struct Case {
        int x1, y1, x2, y2;
        std::set<Point> points;
    };
    const Case cases[] = {
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {3, 3, 0, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
        {0, 2, 4, 0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}},
        {2, 0, 0, 4, {{2, 0}, {1, 1}, {1, 2}, {0, 3}, {0, 4}}},
        {1, 5, 1, 2, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}},
        {6, 1, 2, 1, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        {7, 7, 7, 7, {{7, 7}}},
    };
    for (const Case& c : cases) {
        paintpage(0, 0);
        drawline(c.x1, c.y1, c.x2, c.y2, 5);
        EXPECT_EQ(drawnpoints(), c.points) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    }
}

TEST_F(VideoTest, EveryLineIsAnUnbrokenPathBetweenItsEndPoints) {
    for (int x2 = 0; x2 < 12; ++x2)
        for (int y2 = 0; y2 < 12; ++y2) {
            const int x1 = 5, y1 = 6;
            paintpage(0, 0);
            drawline(x1, y1, x2, y2, 9);
            const std::set<Point> points = drawnpoints();
            // A line has one pixel for each step of its longer extent plus the starting one: (5,
            // 6) to (11, 0) is 6 steps and so 7 pixels.
            const int major = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
            ASSERT_EQ(static_cast<int>(points.size()), major + 1) << x2 << "," << y2;
            ASSERT_TRUE(points.count({x1, y1}));
            ASSERT_TRUE(points.count({x2, y2})) << x2 << "," << y2;
            // One pixel per step of the major coordinate, neighbours touching.
            std::vector<Point> path(points.begin(), points.end());
            const bool xmajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
            // The set is ordered by x and then y, which is not the order along a steep line
            // leaning left, so the points are sorted by the major coordinate before neighbours are
            // compared.
            std::sort(path.begin(), path.end(), [xmajor](Point a, Point b) {
                return xmajor ? a.first < b.first : a.second < b.second;
            });
            for (std::size_t i = 1; i < path.size(); ++i) {
                ASSERT_LE(std::abs(path[i].first - path[i - 1].first), 1);
                ASSERT_LE(std::abs(path[i].second - path[i - 1].second), 1);
            }
        }
}

TEST_F(VideoTest, XorLinesDrawnTwiceRestoreTheScreen) {
    paintpattern(0);
    const auto before = screen();
    setplotmode(PLOT_XOR);
    const int lines[][4] = {
        {0, 0, 319, 199}, {319, 0, 0, 199}, {10, 150, 300, 20}, {50, 0, 60, 199}};
    for (const auto& l : lines)
        drawline(l[0], l[1], l[2], l[3], 0xA5);
    EXPECT_NE(screen(), before);
    // Only the first of the lines passes through (0, 0), so that pixel is flipped exactly once.
    EXPECT_EQ(adapter::pixel(0, 0, 0), before[0] ^ 0xA5);
    // The second pass swaps the ends. It cancels the first only if both directions visit the same
    // pixels, and the places where lines cross must come back as well.
    for (const auto& l : lines)
        drawline(l[2], l[3], l[0], l[1], 0xA5);
    EXPECT_EQ(screen(), before);
}

TEST_F(VideoTest, XorFramesKeepTheirCornersAndVanishWhenDrawnTwice) {
    paintpattern(0);
    const auto before = screen();
    setplotmode(PLOT_XOR);
    drawframe(30, 40, 13, 90, 0x77);
    auto at = [](const std::vector<std::uint8_t>& s, int x, int y) { return s[y * 320 + x]; };
    const auto after = screen();
    // A corner lies on two sides, and flipping it for both gives v ^ 0x77 ^ 0x77 = v, so it looks
    // untouched.
    for (auto [x, y] : {Point{13, 40}, Point{30, 40}, Point{13, 90}, Point{30, 90}})
        EXPECT_EQ(at(after, x, y), at(before, x, y)) << x << "," << y;
    // These are the first pixels past a corner, one on each side of the frame, and they are
    // flipped once.
    for (auto [x, y] : {Point{14, 40}, Point{29, 90}, Point{13, 41}, Point{30, 89}})
        EXPECT_EQ(at(after, x, y), at(before, x, y) ^ 0x77) << x << "," << y;
    // A point well inside shows that the frame is not filled.
    EXPECT_EQ(at(after, 20, 60), at(before, 20, 60));
    drawframe(30, 40, 13, 90, 0x77);
    EXPECT_EQ(screen(), before);
}

TEST_F(VideoTest, CopyFramesOutlineTheRectangle) {
    // The right edge is given before the left, so the frame also has to cope with swapped x
    // values. In copy mode the corners do take the colour.
    drawframe(5, 3, 2, 7, 4);
    std::set<Point> expected;
    for (int x = 2; x <= 5; ++x)
        expected.insert({x, 3}), expected.insert({x, 7});
    for (int y = 3; y <= 7; ++y)
        expected.insert({2, y}), expected.insert({5, y});
    EXPECT_EQ(drawnpoints(), expected);
}
