// Two users and a shared sticky folder: a link that another user planted
// there never leads the tool's output elsewhere, at whichever hop it stands;
// links the rule allows are written through as before.
#include "tool/toolsupport.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace tooltest;

constexpr uid_t ROOT = 0;
constexpr uid_t NOBODY = 65534;

struct linkcase {
    const char* what;
    mode_t sharedmode; // the folder "shared"
    uid_t sharedowner;
    uid_t linkowner; // of shared/level.png, a link to private/precious.txt
    bool throughown; // the output named through a link of the user's own first
    bool followed;
};

} // namespace

TEST(PlantedLinks, AnotherUsersLinkInASharedStickyFolderIsNeverFollowed) {
    const linkcase cases[] = {
        {"another user's link in a sticky folder", 01777, ROOT, NOBODY, false, false},
        {"the same reached through the user's own link", 01777, ROOT, NOBODY, true, false},
        {"the user's own link there", 01777, ROOT, ROOT, false, true},
        {"the link of the folder's owner", 01777, NOBODY, NOBODY, false, true},
        {"a folder anyone may write but not sticky", 0777, ROOT, NOBODY, false, true},
        {"a sticky folder only its owner writes", 01755, ROOT, NOBODY, false, true},
    };
    for (const linkcase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = testfolder().string();
        ::chmod(dir.c_str(), 0755);
        const std::string shared = dir + "/shared";
        const std::string mine = dir + "/private";
        ::mkdir(shared.c_str(), 0755);
        ::mkdir(mine.c_str(), 0700);
        ::chown(shared.c_str(), c.sharedowner, c.sharedowner);
        ::chmod(shared.c_str(), c.sharedmode);
        std::ofstream(mine + "/precious.txt") << "precious";
        const std::string planted = shared + "/level.png";
        ASSERT_EQ(::symlink((mine + "/precious.txt").c_str(), planted.c_str()), 0);
        ASSERT_EQ(::lchown(planted.c_str(), c.linkowner, c.linkowner), 0);
        if (c.throughown) ASSERT_EQ(::symlink(planted.c_str(), (dir + "/out.png").c_str()), 0);
        ASSERT_EQ(tool({"new", "mine.dat"}, dir).status, 0);

        const auto run =
            tool({"render", "mine.dat", c.throughown ? "out.png" : "shared/level.png"}, dir);
        const std::string after = readtext(mine + "/precious.txt");
        if (c.followed) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_NE(after, "precious") << "written through the link";
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(after, "precious") << "the target untouched";
            const std::string why =
                c.throughown ? "out.png: leads through " + planted + ", " : "shared/level.png: is ";
            EXPECT_NE(run.err.find(why + "another user's link in a shared folder"),
                      std::string::npos)
                << run.err;
            struct stat link {};
            EXPECT_EQ(::lstat(planted.c_str(), &link), 0);
            EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link itself left as it was";
        }
    }
}
