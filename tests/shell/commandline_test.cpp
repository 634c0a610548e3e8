#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/geometry.h"
#include "shell/commandline.h"
#include "shell/texts.h"
#include "support/subprocess.h"

namespace {

void parse(std::vector<std::string> args) {
    args.insert(args.begin(), "mosarix");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    parsecommandline(static_cast<int>(args.size()), argv.data(), &usekeyboard);
}

struct AcceptedCase {
    std::vector<std::string> args;
    std::string filename;
    int keyboard;
    int tilesize;
};

TEST(CommandLine, AcceptedArgumentsSetNameKeyboardAndTileSize) {
    const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    const std::vector<AcceptedCase> cases = {
        {{}, "tiles.dat", 0, 16},
        {{"/8k", "level.dat"}, "level.dat", 1, 8},
        {{"-8", "-k", "level.dat"}, "level.dat", 1, 8},
        {{"level.dat", "/k8k8"}, "level.dat", 1, 8},
        {{"/k"}, "tiles.dat", 1, 16},
        {{"-"}, "tiles.dat", 0, 16},
        {{"/"}, "tiles.dat", 0, 16},
        {{"first.dat", "second.dat"}, "second.dat", 0, 16},
        {{forty}, forty.substr(0, 29), 0, 16},
        {{"C:\\DIR\\x.dat"}, "C:\\DIR\\x.dat", 0, 16},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::string("leftover").copy(filename, 8);
        usekeyboard = 1;
        settilegeometry(c.tilesize == 8 ? 16 : 8);
        parse(c.args);
        EXPECT_EQ(std::string(filename), c.filename);
        EXPECT_EQ(usekeyboard, c.keyboard);
        EXPECT_EQ(tilewidth, c.tilesize);
        EXPECT_EQ(tileheight, c.tilesize);
    }
}

std::string rejection(char letter) {
    return std::string("Unknown option \"") + letter + "\"\n" + USAGETEXT + BANNERTEXT + "\n";
}

TEST(CommandLine, UnknownLetterEndsWithMessageUsageAndStatusOne) {
    EXPECT_EXIT(parse({"/K"}), testing::ExitedWithCode(1),
                testing::Matcher<const std::string&>(rejection('K')));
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
    struct Case {
        std::vector<std::string> command;
        char letter;
    };
    std::vector<Case> cases = {
        {{bin + "/mosarix-script", script, "/K"}, 'K'},
        {{bin + "/mosarix-script", script, "/8/k", "x.dat"}, '/'},
        {{bin + "/mosarix-script", script, "-k8x"}, 'x'},
    };
    if (MOSARIX_WITH_WINDOW) cases.push_back({{bin + "/mosarix", "/8", "-Q"}, 'Q'});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.command));
        const testsupport::ProcessResult result = testsupport::runprocess(c.command, {"DISPLAY"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, rejection(c.letter));
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
