/*
 * Checks the test picture pixel by pixel for both tile sizes, and the ways out of it: a key, a
 * close request, or no display to begin with. Each test creates a HeadlessRun first, whose script
 * supplies the input that showtestpicture() waits for.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "shell/geometry.h"
#include "shell/testpicture.h"
#include "shell/texts.h"
#include "support/headless.h"

namespace {

// Swatch of colour c: x = 8 + (c % 16) * 8 .. +6, y = 8 + (c / 16) * 8 .. +6.
void expectswatches()
{
    // Colour 37 is in column 5, row 2, so its swatch starts at x = 48, y = 24.
    for (int c = 0; c < 256; ++c) {
        const int x = 8 + (c % 16) * 8;
        const int y = 8 + (c / 16) * 8;
        // The four corners and the centre of the 7 x 7 swatch.
        for (auto [dx, dy] : {std::pair{0, 0}, {6, 0}, {3, 3}, {0, 6}, {6, 6}})
            ASSERT_EQ(testsupport::shownpixel(x + dx, y + dy), c) << "swatch " << c;
        ASSERT_EQ(testsupport::shownpixel(x + 7, y + 7), 0) << "gap after swatch " << c;
    }
}

// Tiles 1-8 stand in a row at y = 160, tilewidth + 4 apart from x = 8.
void expecttilesshown()
{
    // With 16-pixel tiles the step is 20, so tile 8 starts at x = 148; with 8-pixel tiles it is 12
    // and tile 8 starts at 92.
    for (int t = 1; t <= 8; ++t) {
        const int left = 8 + (t - 1) * (tilewidth + 4);
        for (int y = 0; y < tileheight; ++y)
            for (int x = 0; x < tilewidth; ++x)
                ASSERT_EQ(testsupport::shownpixel(left + x, 160 + y), tileset[t][y * tilewidth + x])
                    << "tile " << t << " pixel " << x << ", " << y;
    }
}

void expectpicture(int size)
{
    settilegeometry(size);
    // No key in the script: it runs out while the picture is still up, so the pixels can be read.
    testsupport::HeadlessRun run("wait 2\n");
    EXPECT_TRUE(testsupport::untilscriptends([] { showtestpicture(); }));
    EXPECT_TRUE(run.host().graphics());
    expectswatches();
    expecttilesshown();
}

TEST(TestPicture, ShowsEveryColourAndTheSixteenPixelTilesUntilAKey)
{
    expectpicture(16);
}

TEST(TestPicture, ShowsEveryColourAndTheEightPixelTilesUntilAKey)
{
    expectpicture(8);
}

TEST(TestPicture, KeyRestoresTextModeAndPrintsTheBanner)
{
    // The wait after Esc keeps the script unfinished, which shows that the key ended the picture
    // and not the end of the script.
    testsupport::HeadlessRun run("wait 2\nkey Esc\nwait 5\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(showtestpicture(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), BANNERTEXT);
    EXPECT_FALSE(run.host().graphics());
    EXPECT_FALSE(run.host().finished());
}

TEST(TestPicture, CloseRequestEndsItLikeAKey)
{
    testsupport::HeadlessRun run("wait 5\n");
    host::requestclose();
    testing::internal::CaptureStdout();
    EXPECT_EQ(showtestpicture(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(run.host().graphics());
}

TEST(TestPicture, NoDisplayEndsWithStatusTwoAndTheReason)
{
    testsupport::HeadlessRun run("wait 1\n", {.mouse = true, .display = false});
    testing::internal::CaptureStderr();
    EXPECT_EQ(showtestpicture(), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string(NOVGATEXT) + "the script run has no display\n");
    EXPECT_FALSE(run.host().graphics());
}

} // namespace
