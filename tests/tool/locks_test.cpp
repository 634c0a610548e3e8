// What another program's flock on the data file does to the tool: a writer's
// lock keeps out a read and a write alike (after the tool's wait); a lock of
// a user who may only read the file keeps out neither, nor does a reader's
// shared lock keep out another read.
#include "support/locker.h"
#include "tool/toolsupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

constexpr uid_t ROOT = 0;
constexpr uid_t NOBODY = 65534;

struct lockcase {
    const char* what;
    uid_t holder;
    bool exclusive;
    bool holderwrites; // the holder opened the file for writing
    mode_t mode;       // t.dat's mode; it belongs to root
    std::vector<std::string> verb;
    bool succeeds;
};

} // namespace

TEST(ToolLocks, OnlyALockThatAWriterHoldsKeepsTheToolOut) {
    const std::vector<std::string> info = {"info", "t.dat"};
    const std::vector<std::string> rewrite = {"new", "t.dat", "--map", "7x3", "--force"};
    const std::vector<lockcase> cases = {
        {"read under a writer's lock", ROOT, true, true, 0644, info, false},
        {"read under a reader's shared lock", ROOT, false, false, 0644, info, true},
        {"read under a read-only user's exclusive lock", NOBODY, true, false, 0644, info, true},
        {"write under a writer's lock", ROOT, true, true, 0644, rewrite, false},
        {"write under a reader's shared lock", ROOT, false, false, 0644, rewrite, false},
        {"write under a read-only user's exclusive lock", NOBODY, true, false, 0644, rewrite, true},
        {"write under a read-only user's shared lock", NOBODY, false, false, 0644, rewrite, true},
        {"write under the lock of a user who may write too", NOBODY, true, false, 0666, rewrite,
         false},
    };
    for (const lockcase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = testfolder().string();
        ASSERT_EQ(tooltest::tool({"new", "t.dat"}, dir).status, 0);
        const std::string path = dir + "/t.dat";
        ::chmod(path.c_str(), c.mode);
        ::chmod(dir.c_str(), 0755);
        const std::string before = tooltest::readtext(path);
        testsupport::locker held(path, c.holder, c.exclusive, c.holderwrites);
        ASSERT_TRUE(held.holds());
        const auto run = tooltest::tool(c.verb, dir);
        EXPECT_EQ(run.status, c.succeeds ? 0 : 1) << run.err;
        if (!c.succeeds) {
            EXPECT_NE(run.err.find("another program is writing it"), std::string::npos) << run.err;
            EXPECT_EQ(tooltest::readtext(path), before) << "nothing changed";
        }
    }
}
