// Started without a terminal (from a desktop, say) with a display: a file
// name that cannot be taken is refused on the message line of an empty
// document, and no name is taken, so a Save writes nothing anywhere.
#include "document/document.h"
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

// The error output as a desktop launch leaves it: no terminal.
void withoutterminal() {
    ASSERT_NE(std::freopen("/dev/null", "w", stderr), nullptr);
}

struct RefusalCase {
    const char* name;
    std::string argument; // in the folder the program starts in
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

} // namespace

class DesktopStart : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DesktopStart, ARefusedNameIsShownInTheWindowAndNoneIsTaken) {
    withoutterminal();
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    options.args = {GetParam().argument};
    const std::string start = std::filesystem::current_path().string();
    const Scenario shown = runscenario(points::dismiss + points::park, options);
    EXPECT_TRUE(shown.scriptended) << "still running, status " << shown.status;
    EXPECT_EQ(shown.message, GetParam().message);
    EXPECT_EQ(std::string(document.filename), "");
    EXPECT_EQ(document.modified, 0);
    EXPECT_EQ(document.tileset[1][0], 0) << "the empty document";
    EXPECT_TRUE(std::filesystem::is_empty(options.workdir));
}

INSTANTIATE_TEST_SUITE_P(
    Names, DesktopStart,
    ::testing::Values(RefusalCase{"TooLong", std::string(30, 'n') + ".dat",
                                  "Name longer than 29 characters"},
                      RefusalCase{"NoFolder", "gone/level.dat", "There is no folder \"gone\""},
                      RefusalCase{"NoFolderCut", std::string(40, 'f') + "/level.dat",
                                  "There is no folder \"fffffffffffffffff\""}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

TEST(DesktopStart, SaveAfterARefusalWritesNothing) {
    withoutterminal();
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    options.args = {std::string(30, 'n') + ".dat"};
    const Scenario run = runscenario(
        points::dismiss + points::dot(5, 5) + "key f\nkey s\nwait 1\n" + points::park, options);
    EXPECT_EQ(run.message, "File open failed");
    EXPECT_EQ(document.modified, 1) << "the edit is still unsaved";
    EXPECT_TRUE(std::filesystem::is_empty(options.workdir));
}
