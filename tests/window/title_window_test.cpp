// The window's title names the data file and marks unsaved changes, as the
// window system shows it (_NET_WM_NAME): after start-up, an edit, a save, a
// load, a new name and a dropped file.
#include "support/screenpoints.h"
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using windowtest::EditorWindow;
using windowtest::Picture;

namespace {

// The header's length, 9, is seven letters and two 0x01 bytes; the NUL after it is added as a char
// because a C string literal converted to a string would stop there. Two 16 x 16 tiles of 256
// bytes follow, tile 0 all zero and tile 1 all in the given colour.
void writedatafile(const std::string& path, char colour) {
    std::ofstream(path, std::ios::binary) << std::string("MOSARIX\x01\x01", 9) + '\0' + "TXX***" +
                                                 "TILES16 16 2  *" + std::string(256, '\0') +
                                                 std::string(256, colour);
}

const std::string DASH = "\xE2\x80\x94"; // the em dash between name and program

} // namespace

// One program runs through all the steps, and each step starts from the title the last one left,
// so their order matters: a star must be there before the save and the load can be seen to clear
// it.
TEST(TitleInAWindow, NamesTheFileAndMarksUnsavedChanges) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    std::string elsewhere;
    // The folder callback also sets elsewhere, which the drop at the end needs.
    EditorWindow editor({"level.dat"}, "1280x1024x24", false, [&](const std::string& folder) {
        writedatafile(folder + "/level.dat", 12);
        elsewhere = folder + "/drop";
        std::filesystem::create_directory(elsewhere);
        writedatafile(elsewhere + "/other level.dat", 2);
    });
    ASSERT_TRUE(editor.ok()) << editor.problem();
    // Handing back the title itself, not a bool, lets a failed EXPECT_EQ print what the window
    // showed.
    auto title = [&](const std::string& want) {
        return windowtest::waitfortitle(editor.display(), editor.id(), want);
    };
    EXPECT_EQ(title("level.dat " + DASH + " MOSARIX"), "level.dat " + DASH + " MOSARIX")
        << "after start-up";
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));

    editor.key("d");
    editor.click(3, points::EDIT_X + 2, points::EDIT_Y + 2);
    EXPECT_EQ(title("*level.dat " + DASH + " MOSARIX"), "*level.dat " + DASH + " MOSARIX")
        << "after a dot";

    // Off the Edit Tile, so that the drawn pointer does not cover the message waited for below.
    editor.move(300, 196);
    for (const char* k : {"f", "s", "y"})
        editor.key(k);
    EXPECT_TRUE(editor.waitfor(
        [](const Picture& p) { return windowtest::messageshows(p, "save completed"); }));
    EXPECT_EQ(title("level.dat " + DASH + " MOSARIX"), "level.dat " + DASH + " MOSARIX")
        << "after the save";

    // Another cell than the first dot: cells are 4 pixels wide, so offset 2 is in cell 0 and
    // offset 6 in cell 1.
    editor.click(3, points::EDIT_X + 6, points::EDIT_Y + 6);
    EXPECT_EQ(title("*level.dat " + DASH + " MOSARIX"), "*level.dat " + DASH + " MOSARIX");
    editor.move(300, 196);
    for (const char* k : {"f", "l", "y"})
        editor.key(k);
    EXPECT_TRUE(editor.waitfor(
        [](const Picture& p) { return windowtest::messageshows(p, "load completed"); }));
    EXPECT_EQ(title("level.dat " + DASH + " MOSARIX"), "level.dat " + DASH + " MOSARIX")
        << "after the load";

    // File Name: "level.dat" becomes "level.map".
    for (const char* k : {"f", "f", "BackSpace", "BackSpace", "BackSpace", "m", "a", "p", "Return"})
        editor.key(k);
    // No star, as a new name alone does not count as a change.
    EXPECT_EQ(title("level.map " + DASH + " MOSARIX"), "level.map " + DASH + " MOSARIX")
        << "after a new name";
    editor.key("Escape");

    int status = -1;
    // The drop point is the window's middle in screen coordinates; the path is quoted for the
    // space in its name.
    editor.display().run(std::string(MOSARIX_BINARY_DIR) + "/xdnd-drop " +
                             std::to_string(editor.id()) + " " +
                             std::to_string(editor.windowleft() + editor.windowwidth() / 2) + " " +
                             std::to_string(editor.windowtop() + editor.windowheight() / 2) + " '" +
                             elsewhere + "/other level.dat'",
                         &status);
    ASSERT_EQ(status, 0) << "the window took the drop";
    EXPECT_EQ(title("other level.dat " + DASH + " MOSARIX"), "other level.dat " + DASH + " MOSARIX")
        << "after a drop";
}
