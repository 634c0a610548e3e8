/*
 * Runs the real mosarix-script binary and checks how it reports trouble with the script itself. A
 * script that is not given, cannot be read or has a faulty line ends with status 4; one that runs
 * out while the program still waits ends with status 3.
 */
#include "support/subprocess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string scriptbinary = std::string(MOSARIX_BINARY_DIR) + "/mosarix-script";

TEST(ScriptBinary, MissingOrUnreadableScriptIsRefused) {
    struct refusalcase {
        std::vector<std::string> command;
        std::string err;
    };
    const std::string faulty = testsupport::writetempfile("wait 1\nhop 3 4\n");
    const std::vector<refusalcase> cases = {
        {{scriptbinary}, "Usage: mosarix-script SCRIPT [/8] [/k] [<filename>]\n"},
        {{scriptbinary, "/nonexistent/steps.txt", "/8"},
         "mosarix-script: cannot read the script \"/nonexistent/steps.txt\"\n"},
        {{scriptbinary, faulty}, "mosarix-script: line 2: "},
    };
    for (const refusalcase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.command));
        const testsupport::ProcessResult result = testsupport::runprocess(c.command);
        EXPECT_EQ(result.status, 4);
        // Only the start is compared, since the expected text for the faulty script stops before
        // the reason.
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(result.out, "");
    }
}

} // namespace

namespace {

TEST(ScriptBinary, ScriptThatRunsOutFirstEndsWithStatusThree) {
    const std::string script =
        testsupport::writetempfile("# no key: the program still waits\nwait 3\n");
    // The exit handlers of start-up still find the host (no crash after the message).
    const std::vector<std::vector<std::string>> commands = {
        {scriptbinary, script}, {scriptbinary, script, "/k"}, {scriptbinary, script, "/8"}};
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(testing::PrintToString(command));
        const testsupport::ProcessResult result = testsupport::runprocess(command);
        EXPECT_EQ(result.status, 3);
        // A crash in an exit handler would come after the message was already written, so the
        // signal is checked as well as the text.
        EXPECT_EQ(result.signal, 0);
        EXPECT_EQ(result.err, "mosarix-script: the script ended before the program did\n");
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
