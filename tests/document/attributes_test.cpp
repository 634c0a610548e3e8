// Save over a file with an ACL and extended attributes: afterwards the file
// has exactly its mode, ACL and attributes of before, whether it was replaced
// by a new file or, where the new file could not get them, written in place.
// The ACLs are set and read with setfacl and getfacl.
#include "document/datafile.h"
#include "support/documentfiles.h"
#include "support/subprocess.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;

enum class identity { replaced, same };

struct attributecase {
    const char* name;
    mode_t mode;
    const char* fileacl;   // setfacl -m on the file, "" for none
    const char* folderacl; // setfacl -d -m on the folder, "" for none
    const char* attribute; // an extended attribute set by root, "" for none
    bool asnobody;         // the file is nobody's and nobody saves it
    identity inode;
};

void PrintTo(const attributecase& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const attributecase cases[] = {
    // name                                  mode   file's ACL           folder's default ACL  attribute               nobody inode
    {"AnAclAndAnAttributeStayOnTheNewFile",  0600, "u:nobody:rw",       "",                   "user.note",            false, identity::replaced},
    {"AnAclNarrowerThanItsMaskStays",        0640, "u:nobody:rwx,g::-", "",                   "",                     false, identity::replaced},
    {"NoAclComesFromTheFoldersDefault",      0600, "",                  "u:nobody:rwx",       "",                     false, identity::replaced},
    {"AnAttributeTheUserMayNotSetMeansInPlace", 0640, "u:root:r",      "",                   "security.mosarixtest", true,  identity::same},
};
// clang-format on

std::string run(const std::vector<std::string>& command) {
    const testsupport::ProcessResult result = testsupport::runprocess(command);
    EXPECT_EQ(result.status, 0) << command[0] << ": " << result.err;
    return result.out;
}

std::string acl(const fs::path& file) {
    return run({"/usr/bin/getfacl", "--omit-header", "--absolute-names", file.string()});
}

std::string attribute(const fs::path& file, const char* name) {
    char value[64] = {};
    const ssize_t got = ::getxattr(file.c_str(), name, value, sizeof value - 1);
    return got < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(got));
}

// The save in a child process (as nobody when asked); its result.
int saveinchild(const std::string& name, bool asnobody) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (asnobody &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(NOGROUP, NOGROUP, NOGROUP) != 0 ||
             ::setresuid(NOBODY, NOBODY, NOBODY) != 0))
            ::_exit(9);
        auto user = overwriteanswer(true);
        ::_exit(savefile(name.c_str()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether this file system keeps ACLs and user attributes, and setfacl is there.
std::string unsupported(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    writebytes(probe, {});
    if (::setxattr(probe.c_str(), "user.probe", "x", 1, 0) != 0)
        return "the test folder's file system keeps no user attributes";
    if (testsupport::runprocess({"/usr/bin/setfacl", "-m", "u:nobody:r", probe.string()}).status !=
        0)
        return "no setfacl, or the test folder's file system keeps no ACLs";
    fs::remove(probe);
    return "";
}

} // namespace

class SavedAttributes : public testing::TestWithParam<attributecase> {};

TEST_P(SavedAttributes, TheFileKeepsItsModeAclAndAttributesExactly) {
    const attributecase& c = GetParam();
    if (::geteuid() != 0) GTEST_SKIP() << "the cases set owners and attributes: run as root";
    const fs::path folder = testfolder();
    const std::string missing = unsupported(folder);
    if (!missing.empty()) GTEST_SKIP() << missing;
    ::umask(022);
    startdocument(16);
    filltile(1, 3);

    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    const fs::path file = folder / "tiles.dat";
    writebytes(file, {'o', 'l', 'd'});
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    if (c.asnobody) ASSERT_EQ(::chown(file.c_str(), NOBODY, NOGROUP), 0);
    if (*c.fileacl != '\0') run({"/usr/bin/setfacl", "-m", c.fileacl, file.string()});
    if (*c.attribute != '\0') ASSERT_EQ(::setxattr(file.c_str(), c.attribute, "kept", 4, 0), 0);
    // Set after the file was made: only a new file would inherit it.
    if (*c.folderacl != '\0') run({"/usr/bin/setfacl", "-d", "-m", c.folderacl, folder.string()});
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    const std::string aclbefore = acl(file);

    ASSERT_EQ(saveinchild(file.string(), c.asnobody), 1);

    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(acl(file), aclbefore);
    if (*c.attribute != '\0') EXPECT_EQ(attribute(file, c.attribute), "kept");
    if (c.inode == identity::same)
        EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
    else
        EXPECT_NE(after.st_ino, before.st_ino) << "a new file";
    fs::path reference = testfolder() / "reference";
    ASSERT_EQ(savefile(reference.c_str()), 1);
    EXPECT_TRUE(samebytes(readbytes(file), readbytes(reference)));
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedAttributes, testing::ValuesIn(cases),
                         [](const auto& param) { return std::string(param.param.name); });
