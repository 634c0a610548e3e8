// Save over a data file that another program wrote after the editor loaded
// it: the question says the file changed on disk, No keeps the other
// program's file, Yes writes the editor's document. A file that nobody else
// touched gets the usual overwrite question.
#include "support/gate.h"
#include "support/glyphcheck.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "support/subprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

constexpr int BLACK = 0;
constexpr int WHITE = 15;

std::string tool(const std::vector<std::string>& args, const std::string& workdir) {
    std::vector<std::string> command{std::string(MOSARIX_BINARY_DIR) + "/mosarix-tool"};
    command.insert(command.end(), args.begin(), args.end());
    const auto run = testsupport::runprocess(command, {}, workdir);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.err;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Whether the shown page has the line of text, black on the box's white.
bool shows(const char* line) {
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (textmismatch(0, x, y, line, BLACK, WHITE, BLACK).empty()) return true;
    return false;
}

struct saveafter {
    bool otherwrites; // mosarix-tool writes t.dat between the load and the Save
    const char* answer;
};

struct outcome {
    bool changedquestion = false;
    bool usualquestion = false;
    std::string message;
    std::string file;     // t.dat afterwards
    std::string toolfile; // what the tool wrote, "" when it did not
    std::string editorfile;
};

outcome run(const saveafter& how) {
    outcome seen;
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    options.args = {"t.dat"};
    const std::string dir = options.workdir;
    tool({"new", "t.dat"}, dir);
    seen.editorfile = contents(dir + "/t.dat");
    testsupport::gate between(dir, [&] {
        if (!how.otherwrites) return;
        tool({"new", "t.dat", "--map", "7x3", "--force"}, dir);
        seen.toolfile = contents(dir + "/t.dat");
    });
    testsupport::gate asked(
        dir,
        [&] {
            seen.changedquestion =
                shows("File changed on disk") && shows("since loaded. Overwrite ?");
            seen.usualquestion = shows("existing file. Continue ?");
        },
        "asked");
    const Scenario result =
        runscenario(points::dismiss + between.steps() + "key f\nkey s\n" + asked.steps() + "key " +
                        how.answer + "\nwait 1\n" + points::park,
                    options);
    EXPECT_TRUE(between.passed());
    EXPECT_TRUE(asked.passed());
    seen.message = result.message;
    seen.file = contents(dir + "/t.dat");
    return seen;
}

} // namespace

TEST(ChangedOnDisk, SaveAfterAnotherProgramWroteTheFileAsksSoAndNoKeepsItsWork) {
    const outcome no = run({true, "n"});
    EXPECT_TRUE(no.changedquestion);
    EXPECT_FALSE(no.usualquestion);
    EXPECT_EQ(no.message, "No file written");
    EXPECT_FALSE(no.toolfile.empty());
    EXPECT_EQ(no.file, no.toolfile) << "the other program's file is kept";
}

TEST(ChangedOnDisk, YesWritesTheEditorsDocumentOverTheOtherProgramsFile) {
    const outcome yes = run({true, "y"});
    EXPECT_TRUE(yes.changedquestion);
    EXPECT_EQ(yes.message, "save completed");
    EXPECT_EQ(yes.file, yes.editorfile) << "the document as loaded, written back";
}

TEST(ChangedOnDisk, AFileNoOneElseWroteGetsTheUsualQuestion) {
    const outcome same = run({false, "y"});
    EXPECT_FALSE(same.changedquestion);
    EXPECT_TRUE(same.usualquestion);
    EXPECT_EQ(same.message, "save completed");
}
