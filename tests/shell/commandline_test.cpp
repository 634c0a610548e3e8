/*
 * Checks how arguments become program state: the file name in document, the keyboard flag in shell
 * and the tile size in geometry. Accepted arguments are parsed inside the test process, where
 * those globals and the current folder outlive a call, so the tables dirty or reset what an
 * earlier case could leave behind. A refusal ends the process, so it is watched from outside,
 * either in a gtest death-test child or by running the built programs, and its exit status and
 * exact error text are compared.
 */
#include "base/geometry.h"
#include "document/document.h"
#include "shell/commandline.h"
#include "shell/texts.h"
#include "support/scenario.h"
#include "support/subprocess.h"
#include "support/xserver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds what main receives: a program name, the arguments, then a null pointer that the count
// leaves out, so {"/8k", "level.dat"} gives a count of 3 and four pointers. The name must be
// inserted before the pointers are collected, because inserting moves the strings they lead to.
// args is a copy, which makes its text writable as char* needs.
void parse(std::vector<std::string> args) {
    args.insert(args.begin(), "mosarix");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    parsecommandline(static_cast<int>(args.size()), argv.data(), &shell.usekeyboard);
}

struct acceptedcase {
    std::vector<std::string> args;
    std::string filename;
    int keyboard;
    int tilesize;
};

TEST(CommandLine, AcceptedArgumentsSetNameKeyboardAndTileSize) {
    // Letters may share an argument, repeat, and stand before or after the name; a lone "-" or "/"
    // changes nothing. Of two names the last one counts, and backslashes do not split a name.
    const std::vector<acceptedcase> cases = {
        {{}, "tiles.dat", 0, 16},
        {{"/8k", "level.dat"}, "level.dat", 1, 8},
        {{"-8", "-k", "level.dat"}, "level.dat", 1, 8},
        {{"level.dat", "/k8k8"}, "level.dat", 1, 8},
        {{"/k"}, "tiles.dat", 1, 16},
        {{"-"}, "tiles.dat", 0, 16},
        {{"/"}, "tiles.dat", 0, 16},
        {{"first.dat", "second.dat"}, "second.dat", 0, 16},
        {{"C:\\DIR\\x.dat"}, "C:\\DIR\\x.dat", 0, 16},
    };
    for (const acceptedcase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // Each global starts with a value the case does not expect, so a parse that leaves one
        // alone cannot pass by luck. copy writes the eight letters without a terminator; ending
        // the name is left to the parse.
        std::string("leftover").copy(document.filename, 8);
        shell.usekeyboard = 1;
        // The other size first: a case that expects 16 starts from 8, which shows that the default
        // is really set.
        settilegeometry(c.tilesize == 8 ? 16 : 8);
        parse(c.args);
        EXPECT_EQ(std::string(document.filename), c.filename);
        EXPECT_EQ(shell.usekeyboard, c.keyboard);
        EXPECT_EQ(geometry.tilewidth, c.tilesize);
        EXPECT_EQ(geometry.tileheight, c.tilesize);
    }
}

// The complete error output for a refused letter, compared as a whole rather than searched.
std::string rejection(char letter) {
    return std::string("Unknown option \"") + letter + "\"\n" + USAGETEXT + BANNERTEXT + "\n";
}

TEST(CommandLine, UnknownLetterEndsWithMessageUsageAndStatusOne) {
    // The Matcher makes this an exact comparison; a plain string would be taken as a regular
    // expression, in which characters of the usage text could have a meaning of their own.
    EXPECT_EXIT(parse({"/K"}), testing::ExitedWithCode(1),
                testing::Matcher<const std::string&>(rejection('K')));
    // The 8 is accepted and the second slash is then read as a letter, so the slash is the one
    // reported.
    EXPECT_EXIT(parse({"/8/k"}), testing::ExitedWithCode(1),
                testing::Matcher<const std::string&>(rejection('/')));
    EXPECT_EXIT(parse({"name.dat", "--8"}), testing::ExitedWithCode(1),
                testing::Matcher<const std::string&>(rejection('-')));
}

// The real binaries, as a user runs them: a bad option is refused before
// anything else happens, with nothing on stdout.
TEST(CommandLine, BinariesRefuseBadOptionsBeforeStarting) {
    const std::string bin = MOSARIX_BINARY_DIR;
    const std::string script = testsupport::writetempfile("wait 1\n");
    struct refusalcase {
        std::vector<std::string> command;
        char letter;
    };
    std::vector<refusalcase> cases = {
        {{bin + "/mosarix-script", script, "/K"}, 'K'},
        {{bin + "/mosarix-script", script, "/8/k", "x.dat"}, '/'},
        {{bin + "/mosarix-script", script, "-k8x"}, 'x'},
    };
    if (MOSARIX_WITH_WINDOW) cases.push_back({{bin + "/mosarix", "/8", "-Q"}, 'Q'});
    for (const refusalcase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.command));
        const testsupport::ProcessResult result = testsupport::runprocess(c.command, {"DISPLAY"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, rejection(c.letter));
        EXPECT_EQ(result.out, "");
    }
}

// One line for each path below the folder, at any depth. Comparing two listings shows entries that
// came or went, but not changed contents.
std::string listing(const std::string& folder) {
    std::string names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names += entry.path().string() + "\n";
    return names;
}

// A path with a folder: the program works in that folder, and filename is
// the name inside it, whole.
TEST(CommandLine, AFileNameWithAFolderIsTakenInThatFolder) {
    // canonical resolves symbolic links, as the system does for the current folder; without it the
    // paths compared below could differ in spelling alone.
    const std::string base = std::filesystem::canonical(testsupport::makeworkdir()).string();
    const std::string deep = "a/very/long/folder/name/for/testing";
    std::filesystem::create_directories(base + "/game");
    std::filesystem::create_directories(base + "/" + deep);
    // The longest name accepted; the refusal test below uses 30. The folder part does not count
    // towards it, as deep alone has 35 characters.
    const std::string twentynine(29, 'n');
    struct foldercase {
        std::vector<std::string> args;
        std::string folder;
        std::string filename;
        int keyboard;
    };
    // Relative paths start from base. A path ending in a slash picks the folder and keeps the
    // default name, and after two names the process is in the folder of the last.
    const std::vector<foldercase> cases = {
        {{base + "/game/level1.dat"}, base + "/game", "level1.dat", 0},
        {{"/8k", base + "/game/level1.dat"}, base + "/game", "level1.dat", 1},
        {{base + "/game/level1.dat", "-k"}, base + "/game", "level1.dat", 1},
        {{"game/level1.dat"}, base + "/game", "level1.dat", 0},
        {{deep + "/level1.dat"}, base + "/" + deep, "level1.dat", 0},
        {{base + "/" + deep + "/" + twentynine}, base + "/" + deep, twentynine, 0},
        {{base + "/game/"}, base + "/game", "tiles.dat", 0},
        {{"first.dat", base + "/game/second.dat"}, base + "/game", "second.dat", 0},
        {{"level1.dat"}, base, "level1.dat", 0},
    };
    for (const foldercase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // The case before has moved the process into its own folder, so the relative paths need
        // this return to base.
        ASSERT_EQ(chdir(base.c_str()), 0);
        parse(c.args);
        EXPECT_EQ(std::string(document.filename), c.filename);
        EXPECT_EQ(std::filesystem::current_path().string(), c.folder);
        EXPECT_EQ(shell.usekeyboard, c.keyboard);
    }
}

// A name that does not fit, or a folder that is not there, ends the program
// with one line on the terminal and status 1 before anything is shown or
// written. A path whose folder does not exist is read as options, as it
// always was.
TEST(CommandLine, NamesThatCannotBeTakenAreRefusedBeforeStarting) {
    const std::string base = std::filesystem::canonical(testsupport::makeworkdir()).string();
    std::filesystem::create_directories(base + "/game");
    const std::string thirty(30, 'n');
    const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    const std::string script = testsupport::writetempfile("key x\nkey f\nkey s\nkey y\nwait 1\n");
    struct filenamecase {
        std::string argument;
        std::string err;
    };
    // The length limit holds with or without a folder in front. In the last case the argument
    // begins with a slash and its folder is missing, so it is read as options and its first
    // unknown letter is reported; the expected 't' relies on temporary folders whose path begins
    // with "/t".
    const std::vector<filenamecase> cases = {
        {base + "/game/" + thirty,
         "The file name \"" + thirty + "\" is longer than 29 characters\n"},
        {"game/" + thirty, "The file name \"" + thirty + "\" is longer than 29 characters\n"},
        {forty, "The file name \"" + forty + "\" is longer than 29 characters\n"},
        {"nope/level1.dat", "There is no folder \"nope\"\n"},
        {base + "/nope/level1.dat", rejection('t')},
    };
    for (const filenamecase& c : cases) {
        SCOPED_TRACE(c.argument);
        // Taken before the run, so that any file or folder the refused program creates under base
        // shows up as a difference.
        const std::string before = listing(base);
        const testsupport::ProcessResult result = testsupport::runprocess(
            {testsupport::findprogram("python3"),
             std::string(MOSARIX_SOURCE_DIR) + "/tests/support/withterminal.py",
             std::string(MOSARIX_BINARY_DIR) + "/mosarix-script", script, c.argument},
            {}, base);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(listing(base), before);
    }
}

} // namespace
