// Blend, Dim and Bright on the selected hues, as a user runs them from the
// keys and the Hue Menu.
#include "document/document.h"
#include "hueeditor/state.h"
#include "support/casenames.h"
#include "support/huescreen.h"
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace huetesting;
using namespace huepoints;

namespace {

struct BlendCase {
    const char* name;
    int first; // the region's corners
    int last;
    std::vector<int> entries;           // the region's entries, row by row
    std::vector<std::vector<int>> runs; // red, green and blue of every entry afterwards
};

void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class HueBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(HueBlend, RunsFromTheTopLeftHueAndKeepsTheBottomRightOne) {
    const BlendCase& c = GetParam();
    colours start = patterncolours();
    // The corners hold the ends of the runs; the entries between hold anything.
    for (int i = 0; i < 3; ++i) {
        start[c.first][i] = static_cast<std::uint8_t>(c.runs[i].front());
        start[c.last][i] = static_cast<std::uint8_t>(c.runs[i].back());
    }
    const HueRun r =
        runhues(enter + region(c.first, c.last) + "key b\n" + points::park, startwith(start));
    colours expected = start;
    for (std::size_t k = 0; k < c.entries.size(); ++k)
        for (int i = 0; i < 3; ++i)
            expected[c.entries[k]][i] = static_cast<std::uint8_t>(c.runs[i][k]);
    EXPECT_TRUE(holds(expected));
    EXPECT_EQ(document.modified, 1);
    EXPECT_EQ(hueeditor.curhue, c.first);
    EXPECT_EQ(hueeditor.endhue, c.last);
    EXPECT_EQ(r.bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hues, HueBlend,
    ::testing::Values(
        // Step 10 up, -10 down and 2.5 (rising runs round down).
        BlendCase{"FourHuesInARow",
                  64,
                  67,
                  {64, 65, 66, 67},
                  {{0, 10, 20, 40}, {40, 30, 20, 0}, {0, 2, 5, 10}}},
        // A single-precision step of 10 / 6: three steps are just below 5 (and
        // falling runs round up).
        BlendCase{"SixHuesFromZeroToTen",
                  80,
                  85,
                  {80, 81, 82, 83, 84, 85},
                  {{0, 1, 3, 4, 6, 10}, {10, 9, 7, 6, 4, 0}, {63, 63, 63, 63, 63, 63}}},
        // Row by row: k runs 0 to 4 over the six cells, the last keeps its colour.
        BlendCase{"ThreeByTwoRegion",
                  6 * 16 + 1,
                  7 * 16 + 3,
                  {97, 98, 99, 113, 114, 115},
                  {{0, 10, 20, 30, 40, 60}, {60, 50, 40, 30, 20, 0}, {5, 5, 5, 5, 5, 5}}},
        // Two hues: nothing to change, but the colours are still sent and modified set.
        BlendCase{"TwoHues", 200, 201, {200, 201}, {{7, 50}, {0, 63}, {40, 20}}}),
    testsupport::casename<BlendCase>);

TEST(HueBlend, WithASingleHueSelectedDoesNothingAndShowsNothing) {
    const HueRun r =
        runhues(enter + select(50) + "key b\n" + points::park, startwith(patterncolours()));
    EXPECT_TRUE(holds(patterncolours()));
    EXPECT_EQ(document.modified, 0);
    EXPECT_EQ(r.run.message, standingprompt) << "the key took the hue message away";
    EXPECT_EQ(r.bells(), 0);
}

namespace {

// The components 0, 1, 9, 10, 11 and 63 in two hues, and what the printed
// tables make of them.
struct TableCase {
    const char* name;
    std::string steps;
    std::array<std::uint8_t, 3> first;
    std::array<std::uint8_t, 3> second;
    const char* message;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class HueDimAndBright : public ::testing::TestWithParam<TableCase> {};

TEST_P(HueDimAndBright, ChangeEveryComponentOfTheSelectionThroughTheTable) {
    const TableCase& c = GetParam();
    colours start = patterncolours();
    start[100] = {0, 1, 9};
    start[101] = {10, 11, 63};
    const HueRun r = runhues(enter + region(100, 101) + c.steps + points::park, startwith(start));
    colours expected = start;
    expected[100] = c.first;
    expected[101] = c.second;
    EXPECT_TRUE(holds(expected));
    EXPECT_EQ(r.run.message, c.message);
    EXPECT_EQ(barheight(r.run, 2), c.first[2]) << "the bars show the new values";
    EXPECT_EQ(document.modified, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Hues, HueDimAndBright,
    ::testing::Values(
        TableCase{"Dim", "key d\n", {0, 0, 8}, {9, 9, 57}, "r= 0, g= 0, b= 8 to r= 9, g= 9, b=57"},
        TableCase{
            "Bright", "key r\n", {1, 2, 10}, {11, 12, 63}, "r= 1, g= 2, b=10 to r=11, g=12, b=63"},
        TableCase{"DimTwice",
                  "key d\nkey d\n",
                  {0, 0, 7},
                  {8, 8, 51},
                  "r= 0, g= 0, b= 7 to r= 8, g= 8, b=51"},
        TableCase{"BrightThenDim",
                  "key r\nkey d\n",
                  {0, 1, 9},
                  {9, 10, 57},
                  "r= 0, g= 1, b= 9 to r= 9, g=10, b=57"}),
    testsupport::casename<TableCase>);

TEST(HueDimAndBright, ASingleHueChangesAloneAndItsMessageShows) {
    colours start = patterncolours();
    start[100] = {0, 1, 9};
    const HueRun r = runhues(enter + select(100) + "key r\n" + points::park, startwith(start));
    colours expected = start;
    expected[100] = {1, 2, 10};
    EXPECT_TRUE(holds(expected));
    EXPECT_EQ(r.run.message, "red= 1, green= 2, blue=10");
    EXPECT_EQ(barheight(r.run, 0), 1);
}

TEST(HueDimAndBright, DimOfARegionTouchingTheTopRowIsRefusedAsAWhole) {
    // From cell (2, 0) to cell (5, 3): the region's lower entries are free.
    const HueRun r = runhues(enter + region(2, 3 * 16 + 5) + "key d\n" + points::park,
                             startwith(patterncolours()));
    EXPECT_TRUE(holds(patterncolours()));
    EXPECT_EQ(r.run.message, "First 16 colours are fixed !");
    EXPECT_EQ(r.bells(), 1);
}

TEST(HueBlend, TheRunReachesTheSavedDataFile) {
    colours start = patterncolours();
    start[64] = {0, 40, 0};
    start[67] = {40, 0, 10};
    const HueRun r =
        runhues(enter + region(64, 67) + "key b\nkey t\nkey f\nkey s\nkey y\n" + points::park,
                startwith(start));
    EXPECT_EQ(r.run.message, "save completed");
    std::ifstream file(r.run.workdir + "/hues.dat", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GE(bytes.size(), 768u);
    const std::string saved = bytes.substr(bytes.size() - 768);
    colours expected = start;
    expected[65] = {10, 30, 2};
    expected[66] = {20, 20, 5};
    for (int e = 0; e < 256; ++e)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(static_cast<unsigned char>(saved[e * 3 + i]), expected[e][i])
                << "entry " << e << " component " << i;
}
