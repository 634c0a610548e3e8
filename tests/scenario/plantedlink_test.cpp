// Saving into a shared sticky folder where another user planted a link by
// the data file's name: "File open failed", and the file the link leads to
// is untouched.
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

TEST(PlantedLink, TheEditorsSaveIsRefusedAndTheTargetUntouched) {
    constexpr uid_t NOBODY = 65534;
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    const std::string shared = options.workdir + "/shared";
    ::mkdir(shared.c_str(), 01777);
    ::chmod(shared.c_str(), 01777);
    const std::string precious = options.workdir + "/precious.txt";
    std::ofstream(precious) << "precious";
    const std::string planted = shared + "/level.dat";
    ASSERT_EQ(::symlink(precious.c_str(), planted.c_str()), 0);
    ASSERT_EQ(::lchown(planted.c_str(), NOBODY, NOBODY), 0);
    options.args = {"shared/level.dat"};
    const Scenario run =
        runscenario(points::dismiss + "key f\nkey s\nkey y\nwait 1\n" + points::park, options);
    EXPECT_EQ(run.message, "File open failed");
    std::ifstream in(precious);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "precious");
}
