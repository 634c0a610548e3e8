// The installed desktop entry, launched as a file manager launches it with a
// data file: the window opens on that file, and Save writes that file and
// nothing anywhere else.
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "support/subprocess.h"
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

using windowtest::Picture;

namespace {

// Directories are listed as well as files, each by its path relative to the folder, so even an
// empty subfolder makes the set differ. An empty folder gives an empty set.
std::set<std::string> files(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(std::filesystem::relative(entry.path(), folder).string());
    return names;
}

// Takes a fresh picture for each try and stops at the first one that meets the condition. After 30
// tries with 100 ms pauses, at least three seconds, it gives up and returns false.
template <typename Condition>
bool waitfor(const testsupport::XServer& x, const windowtest::Placement& place, Condition met) {
    for (int i = 0; i < 30; ++i) {
        if (met(windowtest::picture(x, place))) return true;
        windowtest::pause(100);
    }
    return false;
}

} // namespace

// The program installed into a folder of its own, as a package installs it,
// and launched through its desktop entry as a file manager launches it.
class DesktopEntry : public testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::XServer::installed() || testsupport::findprogram("gio").empty())
            GTEST_SKIP() << "needs Xvfb and gio";
        stage = testsupport::makeworkdir();
        const testsupport::ProcessResult install =
            testsupport::runprocess({testsupport::findprogram("cmake"), "--install",
                                     MOSARIX_BINARY_DIR, "--prefix", stage});
        ASSERT_EQ(install.status, 0) << install.out << install.err;
    }
    void TearDown() override {
        if (!stage.empty()) std::filesystem::remove_all(stage);
    }

    // Launches the entry with the file, starting in folder; the window's id,
    // 0 when none came up.
    unsigned long launch(const testsupport::XServer& x, const std::string& file,
                         const std::string& folder) {
        launcher = std::make_unique<testsupport::Background>(
            std::vector<std::string>{testsupport::findprogram("env"),
                                     "PATH=" + stage + "/bin:/usr/bin:/bin", "gio", "launch",
                                     stage + "/share/applications/mosarix.desktop", file},
            x.display(), folder);
        unsigned long window = 0;
        for (int i = 0; i < 300 && window == 0; ++i) {
            const std::string found = x.run("xdotool search --name 'MOSARIX$'");
            if (!found.empty()) window = std::stoul(found);
            windowtest::pause(20);
        }
        return window;
    }

    // Quits through the File menu; kills the program (pid) when its window stays.
    static void quit(const testsupport::XServer& x, const std::string& pid) {
        x.run("xdotool key --delay 60 f q");
        for (int i = 0; i < 100 && !x.run("xdotool search --name 'MOSARIX$'").empty(); ++i)
            windowtest::pause(50);
        if (!pid.empty() && !x.run("xdotool search --name 'MOSARIX$'").empty())
            ::kill(std::stoi(pid), SIGKILL);
    }

    std::string stage; // where it is installed
    std::unique_ptr<testsupport::Background> launcher;
};

TEST_F(DesktopEntry, LaunchedWithADataFileOpensAndSavesThatFile) {
    // A data file in a folder of its own; tile 1, the Edit Tile's, light red.
    const std::string game = testsupport::makeworkdir();
    const std::string file = game + "/level1.dat";
    std::ofstream(file, std::ios::binary) << std::string("MOSARIX\x01\x01", 9) + '\0' + "TXX***" +
                                                 "TILES16 16 2  *" + std::string(256, '\0') +
                                                 std::string(256, '\x0C');
    const auto before = std::filesystem::file_size(file);
    const std::string elsewhere = testsupport::makeworkdir(); // where the launch starts

    testsupport::XServer x;
    const unsigned long window = launch(x, file, elsewhere);
    ASSERT_NE(window, 0u) << "no window came up";
    const std::string pid = x.run("xdotool getwindowpid " + std::to_string(window));
    const windowtest::Placement place = windowtest::placement(x, window);

    ASSERT_TRUE(waitfor(x, place, [](const Picture& p) { return p.titleboxshown(); }));
    x.run("xdotool mousemove " + place.screenpoint(300, 196) + " key x");
    EXPECT_TRUE(waitfor(x, place, [](const Picture& p) {
        return windowtest::messageshows(p, "load completed") &&
               windowtest::islightred(p.at(points::EDIT_X + 8 * 4 + 2, points::EDIT_Y + 8 * 4 + 2));
    })) << "the file loaded, its tile in the Edit Tile";

    // Save asks before it overwrites the file it loaded.
    x.run("xdotool key --delay 60 f s");
    EXPECT_TRUE(waitfor(x, place, [](const Picture& p) {
        for (int y = 90; y < 120; ++y)
            if (windowtest::isgreen(p.at(100, y)) && windowtest::islightred(p.at(240, y)))
                return true;
        return false;
    })) << "Yes and No under the question";
    x.run("xdotool key y");
    EXPECT_TRUE(waitfor(
        x, place, [](const Picture& p) { return windowtest::messageshows(p, "save completed"); }));
    quit(x, pid);

    EXPECT_GT(std::filesystem::file_size(file), before) << "the whole document saved over it";
    EXPECT_EQ(files(game), std::set<std::string>{"level1.dat"});
    EXPECT_TRUE(files(elsewhere).empty());
    std::filesystem::remove_all(game);
    std::filesystem::remove_all(elsewhere);
}

// Launched by the desktop with a data file whose name is too long: no
// terminal to tell, so the window opens on an empty document with the reason
// on the message line, and takes no name.
TEST_F(DesktopEntry, LaunchedWithANameTooLongShowsWhyInTheWindow) {
    const std::string game = testsupport::makeworkdir();
    const std::string file = game + "/the first level of the long game.dat";
    std::ofstream(file, std::ios::binary) << std::string("MOSARIX\x01\x01", 9) + '\0' + "XXX***";

    testsupport::XServer x;
    const unsigned long window = launch(x, file, game);
    ASSERT_NE(window, 0u) << "the window came up";
    const std::string pid = x.run("xdotool getwindowpid " + std::to_string(window));
    const windowtest::Placement place = windowtest::placement(x, window);
    EXPECT_TRUE(waitfor(x, place, [](const Picture& p) {
        return p.titleboxshown() && windowtest::messageshows(p, "Name longer than 29 characters");
    })) << "the reason below the title box";
    EXPECT_EQ(windowtest::windowtitle(x, window), "MOSARIX") << "no name taken";
    x.run("xdotool mousemove " + place.screenpoint(300, 196) + " key x");
    windowtest::pause(300);
    quit(x, pid);
    EXPECT_EQ(files(game), std::set<std::string>{"the first level of the long game.dat"});
    std::filesystem::remove_all(game);
}
