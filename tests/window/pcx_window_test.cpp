// PCX import in the real window: a picture written by ImageMagick is
// imported from the File menu and shown in its own colours, a tile is cut
// from it on the tiles page, and the saved data file holds that tile.
#include "support/pcxscenario.h"
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

using windowtest::blue;
using windowtest::EditorWindow;
using windowtest::green;
using windowtest::Picture;
using windowtest::red;

namespace {

bool white(std::uint32_t c) {
    return red(c) > 0xF0 && green(c) > 0xF0 && blue(c) > 0xF0;
}

// The file's 8-bit colour, as the 6-bit colour map takes it, within a step.
bool near(std::uint32_t shown, const std::uint8_t* rgb) {
    const int channels[] = {red(shown), green(shown), blue(shown)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(channels[i] - (rgb[i] & 0xFC)) > 4) return false;
    return true;
}

bool tileeditorshown(const Picture& p) {
    // The Main Menu's yellow.
    const std::uint32_t c = p.at(300, 2);
    return red(c) > 0xF0 && green(c) > 0xF0 && blue(c) < 0x60;
}

} // namespace

TEST(PcxInAWindow, APictureIsShownInItsColoursAndATileCutFromItIsSaved) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    testsupport::PcxFixture fixture;
    EditorWindow editor({}, "1280x1024x24", false, [&](const std::string& folder) {
        fixture = testsupport::pcxfixture(testsupport::PcxEncoder::imagemagick, 100, 80, 12,
                                          "import.pcx", folder);
    });
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    ASSERT_EQ(fixture.picture.width, 100);

    editor.key("f");
    editor.key("i");
    editor.key("Return");
    // A pixel whose colour came from the file, not one of the fixed sixteen.
    int px = 0;
    while (fixture.index(px, 40) < 16)
        ++px;
    const std::uint8_t* rgb =
        &fixture.picture.palette[static_cast<std::size_t>(fixture.index(px, 40)) * 3];
    Picture last;
    ASSERT_TRUE(editor.waitfor(
        [&](const Picture& q) {
            return white(q.at(100, 40)) && white(q.at(50, 80)) && near(q.at(px, 40), rgb);
        },
        &last))
        << "the picture with its extent lines; shown " << std::hex << last.at(px, 40);

    // A click is a selection of one tile; tile 9 is cell (1, 1) of the page.
    editor.click(1, 20, 10);
    editor.click(3, 24, 24);
    editor.key("Escape");
    ASSERT_TRUE(editor.waitfor(tileeditorshown)) << "back in the tile editor";
    editor.key("f");
    editor.key("s");
    editor.key("f");
    editor.key("q");
    int status = -1;
    ASSERT_TRUE(editor.program().waitexit(5000, status)) << "still running";
    EXPECT_EQ(status, 0) << editor.program().err();

    const auto saved = testsupport::saveddocument(editor.folder() + "/tiles.dat");
    ASSERT_EQ(saved.tiles.size(), 256u);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(saved.tiles[9][y * 16 + x], fixture.index(20 + x, 10 + y)) << x << ", " << y;
}
