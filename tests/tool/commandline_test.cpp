// The tool's command line: help, version, usage errors with status 2, and
// failed runs that leave every output as it was.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// Runs the tool as a separate process and checks its exit status, both output streams and the
// files it leaves. The cases go from help (status 0) through wrong usage (status 2) to runs that
// fail on their files (status 1), and end with a successful export over an old file. Table-driven
// tests start a new process for each case, and those that look at files give each case its own
// folder, so nothing carries over from one case to the next.
TEST(ToolCommandLine, HelpAndVersionGoToStandardOutput) {
    struct helpcase {
        std::vector<std::string> args;
        // Only the beginning of the help text, which may go on after it.
        std::string start;
    };
    // Help wins over other checks: "render x --help" has too few arguments for render but still
    // prints its usage with status 0.
    const std::vector<helpcase> cases = {
        {{"--help"}, "Usage: mosarix-tool VERB [OPTIONS] ARGUMENTS...\n"},
        {{"--version"}, "mosarix-tool 1.1\n"},
        {{"info", "--help"}, "Usage: mosarix-tool info FILE [--json] [/8]\n"},
        {{"export", "-h"}, "Usage: mosarix-tool export FILE OUT.c [--tiles] [--map] [--colours]"},
        {{"render", "x", "--help"}, "Usage: mosarix-tool render FILE OUT.png"},
        {{"sheet", "--help"}, "Usage: mosarix-tool sheet FILE OUT.png [--columns N] [--used]"},
        {{"palette", "--help"}, "Usage: mosarix-tool palette FILE OUT.gpl|OUT.pal"},
        {{"tmx", "--help"}, "Usage: mosarix-tool tmx FILE OUT.tmx"},
        {{"import", "--help"}, "Usage: mosarix-tool import PICTURE FILE [--at TILE] [--colours]"},
    };
    for (const helpcase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ProcessResult run = tool(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(run.out.rfind(c.start, 0), 0u) << run.out;
    }
}

TEST(ToolCommandLine, UsageErrorsSayWhatIsWrongAndEndWithStatusTwo) {
    struct usagecase {
        std::vector<std::string> args;
        std::string first; // the first line on the error output
        // Left empty where the rest of the error output is not checked.
        std::string hint;
    };
    const std::string verbhint = "Try \"mosarix-tool --help\".\n";
    // The numbers sit just outside the allowed ranges: 0 and 257 for 1 to 256, and 256 and -1 for
    // 0 to 255. "-1" must be read as the value of --at and not as an option. A value may follow
    // its option as the next argument or after an equals sign.
    const std::vector<usagecase> cases = {
        {{}, "no verb given", verbhint},
        {{"draw", "a"}, "unknown verb \"draw\"", verbhint},
        {{"info"}, "usage: mosarix-tool info FILE", "Try \"mosarix-tool info --help\".\n"},
        {{"render", "a", "b", "c"}, "usage: mosarix-tool render FILE OUT.png", ""},
        {{"info", "a", "--jason"}, "unknown option \"--jason\" for info", ""},
        {{"sheet", "a", "b", "--columns"}, "--columns needs a value", ""},
        {{"sheet", "a", "b", "--columns", "0"}, "--columns takes a number from 1 to 256", ""},
        {{"sheet", "a", "b", "--columns=257"}, "--columns takes a number from 1 to 256", ""},
        {{"export", "a", "b", "--map=1"}, "--map takes no value", ""},
        {{"import", "a", "b", "--at", "256"}, "--at takes a tile number from 0 to 255", ""},
        {{"import", "a", "b", "--at", "-1"}, "--at takes a tile number from 0 to 255", ""},
        {{"palette", "a", "b.txt"}, "the palette file's name must end in .gpl or .pal", ""},
    };
    for (const usagecase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const std::filesystem::path folder = testfolder();
        // The tool runs inside an empty folder where "a" and "b" do not exist. The expected
        // messages are about usage, so the arguments must be judged before any file is opened.
        const ProcessResult run = tool(c.args, folder.string());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The case gives the message without the program's name and the line end, which are the
        // same for all of them.
        const std::string first = "mosarix-tool: " + c.first + "\n";
        EXPECT_EQ(run.err.substr(0, first.size()), first);
        if (!c.hint.empty()) EXPECT_EQ(run.err.substr(first.size()), c.hint);
        // A default-constructed directory iterator marks the end, so the distance is the number of
        // entries in the folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 0)
            << "nothing is written";
    }
}

TEST(ToolOutputs, AFailedRunKeepsTheOldOutputAndLeavesNoTemporaryFile) {
    struct failcase {
        std::vector<std::string> args; // run in the folder, which holds old.out
        std::string err;
    };
    // The failures come at different stages: input that is missing, cut short or of a wrong tile
    // size, and output in a folder that does not exist. For tmx the message names map-tiles.png,
    // so the picture is created before the .tmx file itself.
    const std::vector<failcase> cases = {
        {{"render", "short.dat", "old.out"}, "mosarix-tool: short.dat: error loading map\n"},
        {{"sheet", "none.dat", "old.out"}, "mosarix-tool: none.dat: No such file or directory\n"},
        {{"export", "wrongsize.dat", "old.out"},
         "mosarix-tool: wrongsize.dat: incorrect tile size in file\n"},
        {{"palette", "short.dat", "old.out.gpl"}, "mosarix-tool: short.dat: error loading map\n"},
        {{"render", "tiles.dat", "nofolder/map.png"},
         "mosarix-tool: nofolder/map.png: cannot be created: No such file or directory\n"},
        {{"tmx", "tiles.dat", "nofolder/map.tmx"},
         "mosarix-tool: nofolder/map-tiles.png: cannot be created: No such file or directory\n"},
    };
    for (const failcase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const std::filesystem::path folder = testfolder();
        const datafile good = sample(16, 2, 20, 11);
        writefile(folder / "tiles.dat", good);
        const bytes whole = good.build();
        // The 900 bytes are the 768 of the palette at the end and 132 of the map's 20 x 11 = 220
        // cells.
        const bytes cut(whole.begin(), whole.end() - 900); // inside the map's cells
        writebytes(folder / "short.dat", cut);
        // A tiles section of 12 x 12 tiles: no size the program has.
        bytes wrongsize;
        append(wrongsize, "MOSARIX");
        wrongsize.insert(wrongsize.end(), {1, 1, 0});
        append(wrongsize, "TXX***TILES12 12 1  *");
        // 12 x 12 = 144 bytes are the complete pixels of the one tile announced, so the tile size
        // is the only thing to complain about and not a short file.
        appendzeros(wrongsize, 144);
        writebytes(folder / "wrongsize.dat", wrongsize);
        // The unnamed stream is closed at the end of the statement, so the text is on the disk
        // before the tool starts.
        std::ofstream(folder / "old.out") << "old";
        std::ofstream(folder / "old.out.gpl") << "old";

        const ProcessResult run = tool(c.args, folder.string());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(readtext(folder / "old.out"), "old");
        EXPECT_EQ(readtext(folder / "old.out.gpl"), "old");
        // The five are tiles.dat, short.dat, wrongsize.dat, old.out and old.out.gpl, all made
        // above.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 5)
            << "no other file was left behind";
    }
}

TEST(ToolOutputs, AnOutputIsReplacedWhole) {
    const std::filesystem::path folder = testfolder();
    writefile(folder / "tiles.dat", sample(16, 2, 20, 11));
    // The old file is made longer than the new export. Writing over it in place without cutting it
    // off would leave a run of x at the end.
    std::ofstream(folder / "out.c") << std::string(100000, 'x');
    ASSERT_EQ(tool({"export", "tiles.dat", "out.c", "--colours"}, folder.string()).status, 0);
    const std::string text = readtext(folder / "out.c");
    EXPECT_EQ(text.find("xxxx"), std::string::npos);
    EXPECT_LT(text.size(), 100000u);
    // The last four characters show that the new text was also written to its end.
    EXPECT_EQ(text.substr(text.size() - 4), "};\n\n");
}

} // namespace
