// Files dropped on the real window through the window system's
// drag-and-drop protocol, as a file manager drops them: a data file loads
// (after the question when there are unsaved changes), a PCX or PNG picture
// is imported.
#include "support/pcxscenario.h"
#include "support/screenpoints.h"
#include "support/subprocess.h"
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using testsupport::ProcessResult;
using windowtest::EditorWindow;
using windowtest::Picture;

namespace {

// A data file whose tile 1, the one the Edit Tile shows, is all one colour.
std::string datafile(const std::string& path, char colour) {
    // The length 9 and the separate '\0' are given explicitly because the data contains bytes that
    // a plain literal would not carry as intended. Two tiles of 16 x 16 follow, 256 bytes each:
    // tile 0 all zeros, tile 1 all in the given colour. The temporary stream closes at the end of
    // the statement, so the file is complete when the path is returned.
    std::ofstream(path, std::ios::binary) << std::string("MOSARIX\x01\x01", 9) + '\0' + "TXX***" +
                                                 "TILES16 16 2  *" + std::string(256, '\0') +
                                                 std::string(256, colour);
    return path;
}

// The middle of the Edit Tile's cell (8, 8).
bool edittileis(const Picture& p, bool (*colour)(std::uint32_t)) {
    // Cells are 4 pixels wide, so cell 8 starts 32 pixels in and 2 more reach its middle. The dots
    // the tests draw are in cell (0, 0) and do not disturb this one.
    return colour(p.at(points::EDIT_X + 8 * 4 + 2, points::EDIT_Y + 8 * 4 + 2));
}

// Runs the xdnd-drop helper with the window's id, the middle of the window in screen coordinates,
// and one or two paths. The quotes keep a path with spaces in one piece. Returns true when the
// helper exits with 0, meaning that the window took the drop; loading comes later and has to be
// waited for.
bool drop(EditorWindow& editor, const std::string& path, const std::string& another = "") {
    // Starts at -1, so a status that was not filled in does not pass for success.
    int status = -1;
    editor.display().run(std::string(MOSARIX_BINARY_DIR) + "/xdnd-drop " +
                             std::to_string(editor.id()) + " " +
                             std::to_string(editor.windowleft() + editor.windowwidth() / 2) + " " +
                             std::to_string(editor.windowtop() + editor.windowheight() / 2) + " '" +
                             path + "'" + (another.empty() ? "" : " '" + another + "'"),
                         &status);
    return status == 0;
}

} // namespace

TEST(DropInAWindow, DataFilesLoadAndAPictureIsImported) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    // Supplies a 64 x 32 picture and also the folder in which the data files are put.
    const testsupport::PcxFixture fixture =
        testsupport::pcxfixture(testsupport::PcxEncoder::pillow, 64, 32, 5, "picture.pcx");
    // Colour 12 shows as light red and colour 2 as green, so the Edit Tile tells which file is
    // loaded.
    const std::string red = datafile(fixture.workdir + "/red.dat", 12);
    const std::string green = datafile(fixture.workdir + "/green.dat", 2);

    EditorWindow editor;
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    editor.move(300, 196);

    ASSERT_TRUE(drop(editor, red)) << "the window took the drop";
    // Tile and message must both be right in the same picture, so the test does not go on with a
    // load half shown.
    EXPECT_TRUE(editor.waitfor([](const Picture& q) {
        return edittileis(q, windowtest::islightred) &&
               windowtest::messageshows(q, "load completed");
    })) << "loaded without a question";

    // A change not saved: a dot in Dots mode. The next drop asks first.
    editor.key("d");
    // The dot goes into cell (0, 0), two pixels in from the corner.
    editor.click(3, points::EDIT_X + 2, points::EDIT_Y + 2);
    ASSERT_TRUE(drop(editor, green));
    ASSERT_TRUE(editor.waitfor([](const Picture& q) {
        return windowtest::isgreen(q.at(100, 111)) && windowtest::islightred(q.at(240, 111));
    })) << "asked before loading over it: Yes and No under the three lines of the question";
    editor.key("y");
    EXPECT_TRUE(editor.waitfor([](const Picture& q) {
        return edittileis(q, windowtest::isgreen) && windowtest::messageshows(q, "load completed");
    }));

    // No key follows this drop: the picture is expected to open without a question.
    ASSERT_TRUE(drop(editor, fixture.file.string()));
    EXPECT_TRUE(editor.waitfor([](const Picture& q) {
        const auto white = [](std::uint32_t c) { return c == 0xFFFFFF; };
        // The two white points lie on the extent lines, just past the picture's 64 columns and 32
        // rows. The point at x = 70 must not be white, so a screen that is white all over does not
        // pass.
        return white(q.at(64, 10)) && white(q.at(10, 32)) && !white(q.at(70, 10));
    })) << "the PCX Image screen, the picture's extent lines at x = 64 and y = 32";
    EXPECT_TRUE(editor.program().alive());
}

TEST(DropInAWindow, ADataFileAndAPictureAnsweredNoChangeNothing) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    const testsupport::PcxFixture fixture =
        testsupport::pcxfixture(testsupport::PcxEncoder::pillow, 64, 32, 5, "picture.pcx");
    const std::string red = datafile(fixture.workdir + "/red.dat", 12);

    EditorWindow editor;
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    editor.key("d");
    // Makes an unsaved change first, since without one the data file would load with no question
    // to answer.
    editor.click(3, points::EDIT_X + 2, points::EDIT_Y + 2);
    editor.move(300, 196);
    Picture before;
    // The picture that meets the condition is kept in before and is the one compared at the end.
    ASSERT_TRUE(editor.waitfor([](const Picture& q) { return !windowtest::isblue(q.at(10, 10)); },
                               &before));

    // Both paths go in a single drop. The one "n" must stop the whole of it, the picture as well
    // as the data file.
    ASSERT_TRUE(drop(editor, red, fixture.file.string()));
    ASSERT_TRUE(editor.waitfor([](const Picture& q) {
        return windowtest::isgreen(q.at(100, 111)) && windowtest::islightred(q.at(240, 111));
    })) << "the load question";
    editor.key("n");
    Picture after;
    EXPECT_TRUE(editor.waitfor(
        [](const Picture& q) { return windowtest::messageshows(q, "Cancelled"); }, &after));
    // Something that should not happen cannot be waited for, so the test gives an import half a
    // second to appear and then takes a new picture.
    windowtest::pause(500);
    after = editor.picture();
    EXPECT_TRUE(windowtest::messageshows(after, "Cancelled")) << "no import reported after it";
    EXPECT_FALSE(edittileis(after, windowtest::islightred)) << "nothing loaded";
    int differ = 0;
    // Stops at row 186, above the message area, whose text has rightly changed to "Cancelled".
    // Each differing pixel adds 1 to the count.
    for (int y = 0; y < 186; ++y)
        for (int x = 0; x < 320; ++x)
            differ += before.at(x, y) != after.at(x, y);
    EXPECT_EQ(differ, 0) << "the tile editor as it was, in the same colours";
}

TEST(DropInAWindow, APngPictureOpensThePcxImageScreen) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    // A folder of its own for the picture, made as the PCX fixtures are.
    const testsupport::PcxFixture fixture =
        testsupport::pcxfixture(testsupport::PcxEncoder::pillow, 16, 16, 1, "unused.pcx");
    const std::string png = fixture.workdir + "/picture.png";
    // Makes the 80 x 40 PNG with the Python script used for test pictures. If that fails, the
    // script's error output appears in the test's message and nothing is dropped.
    const ProcessResult made = testsupport::runprocess(
        {"/usr/bin/python3", std::string(MOSARIX_SOURCE_DIR) + "/tests/support/pcxpictures.py",
         "png", png, "80", "40", "6"});
    ASSERT_EQ(made.status, 0) << made.err;

    EditorWindow editor;
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    editor.move(300, 196);
    ASSERT_TRUE(drop(editor, png)) << "the window took the drop";
    EXPECT_TRUE(editor.waitfor([](const Picture& q) {
        const auto white = [](std::uint32_t c) { return c == 0xFFFFFF; };
        // As with the PCX picture, the lines lie at the picture's width and height, and x = 86
        // checks that the area past the line is not white as well.
        return white(q.at(80, 10)) && white(q.at(10, 40)) && !white(q.at(86, 10));
    })) << "the PCX Image screen, the picture's extent lines at x = 80 and y = 40";
    EXPECT_TRUE(editor.program().alive());
}
