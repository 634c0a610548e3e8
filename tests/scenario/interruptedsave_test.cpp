// The backup that a save cut off in the middle of a write in place left
// beside the data file: loading the file says so, and the backup stays.
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

TEST(InterruptedSave, LoadingTheFileNamesTheBackupLeftBesideIt) {
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    options.args = {"t.dat"};
    std::ofstream(options.workdir + "/t.dat", std::ios::binary)
        << std::string("MOSARIX\x01\x01", 9) + '\0' + "XXX***";
    std::ofstream(options.workdir + "/t.dat.backup") << "old";
    const Scenario run =
        runscenario(points::dismiss + "key f\nkey l\nwait 1\n" + points::park, options);
    EXPECT_EQ(run.message, "Interrupted save kept t.dat.backup");
    EXPECT_TRUE(std::filesystem::exists(options.workdir + "/t.dat.backup"));
}
