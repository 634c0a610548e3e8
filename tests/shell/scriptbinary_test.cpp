#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/subprocess.h"

namespace {

const std::string scriptbinary = std::string(MOSARIX_BINARY_DIR) + "/mosarix-script";

TEST(ScriptBinary, MissingOrUnreadableScriptIsRefused)
{
    struct Case {
        std::vector<std::string> command;
        std::string err;
    };
    const std::string faulty = testsupport::writetempfile("wait 1\nhop 3 4\n");
    const std::vector<Case> cases = {
        {{scriptbinary}, "Usage: mosarix-script SCRIPT [/8] [/k] [<filename>]\n"},
        {{scriptbinary, "/nonexistent/steps.txt", "/8"},
         "mosarix-script: cannot read the script \"/nonexistent/steps.txt\"\n"},
        {{scriptbinary, faulty}, "mosarix-script: line 2: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.command));
        const testsupport::ProcessResult result = testsupport::runprocess(c.command);
        EXPECT_EQ(result.status, 4);
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
