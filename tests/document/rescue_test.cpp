// The rescue copy written when the program is stopped from outside: the whole
// document, beside the data file or in the home folder, put in place as a whole.
#include "document/datafile.h"
#include "document/document.h"
#include "document/rescue.h"
#include "support/documentfiles.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bytes oldcontent() {
    bytes b;
    append(b, "the user's own data file");
    return b;
}

void editeddocument(int seed) {
    filltile(1, seed);
    fillmap(20, 11, seed);
    fillcolours(seed);
}

// lstat does not follow a symbolic link, so the number is that of the name itself, or 0 if the
// name is not there.
ino_t inode(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_ino;
}

int temporaries(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().front() == '.';
    return count;
}

} // namespace

TEST(Rescue, HoldsTheWholeDocumentWhateverTheOptionsSay) {
    startdocument(16);
    editeddocument(5);
    const auto tiles = tilescopy();
    const bytes map = mapcopy();
    const bytes colours = colourscopy();
    // All three parts are switched off, so the copy must be whole in spite of the options.
    document.tilesoption = document.mapoption = document.coloursoption = 0;
    auto file = testfolder() / "tiles.dat";

    std::string where;
    ASSERT_EQ(writerescue(file.c_str(), where), 1);
    EXPECT_EQ(where, file.string() + ".rescue");
    EXPECT_EQ(document.tilesoption + document.mapoption + document.coloursoption, 0)
        << "the options stay as they were";
    EXPECT_FALSE(fs::exists(file)) << "the data file itself is not written";

    // The document gets other contents, so the comparisons below hold only if the load brings back
    // the tiles, the map and the colours.
    editeddocument(9);
    document.tilesoption = document.mapoption = document.coloursoption = 1;
    ASSERT_EQ(loadfile(where.c_str()), 1);
    EXPECT_TRUE(sametiles(tilescopy(), tiles));
    EXPECT_TRUE(samebytes(mapcopy(), map));
    EXPECT_TRUE(samebytes(colourscopy(), colours));
}

// An earlier rescue name that leads to the data file (a link of either kind)
// is replaced as a name: the data file keeps its bytes.
TEST(Rescue, NeverWritesIntoTheDataFile) {
    startdocument(16);
    editeddocument(3);
    auto folder = testfolder();
    auto file = folder / "tiles.dat";
    for (const bool symbolic : {true, false}) {
        writebytes(file, oldcontent());
        // remove takes away the name and not what a link points to; in the second round that name
        // is the regular copy from the first.
        fs::remove(folder / "tiles.dat.rescue");
        if (symbolic)
            fs::create_symlink("tiles.dat", folder / "tiles.dat.rescue");
        else
            fs::create_hard_link(file, folder / "tiles.dat.rescue");
        std::string where;
        ASSERT_EQ(writerescue(file.c_str(), where), 1);
        EXPECT_TRUE(samebytes(readbytes(file), oldcontent())) << (symbolic ? "symbolic" : "hard");
        // symlink_status looks at the name itself, so a symbolic link left in place would fail
        // here; the link count of 1 shows the same for a hard link.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(where)));
        EXPECT_EQ(fs::hard_link_count(file), 1u);
    }
}

TEST(Rescue, ASecondRescueReplacesTheFirstAsAWhole) {
    startdocument(16);
    auto folder = testfolder();
    auto file = folder / "tiles.dat";
    std::string where;
    editeddocument(1);
    ASSERT_EQ(writerescue(file.c_str(), where), 1);
    const bytes first = readbytes(where);
    const ino_t firstinode = inode(where);

    editeddocument(2);
    ASSERT_EQ(writerescue(file.c_str(), where), 1);
    // Old and new exist side by side until the rename, so their inode numbers differ; rewriting in
    // place would keep the number.
    EXPECT_NE(inode(where), firstinode) << "a new file renamed over the first";
    EXPECT_FALSE(samebytes(readbytes(where), first));
    EXPECT_EQ(temporaries(folder), 0);

    // A third that has no room anywhere leaves the second whole.
    const bytes second = readbytes(where);
    ::signal(SIGXFSZ, SIG_IGN);
    // No file may grow past 100 bytes, too little for the document. With SIGXFSZ ignored the write
    // fails with an error instead of ending the test, and with HOME set to a test folder the
    // fallback place fails for the same reason.
    rlimit limit{100, RLIM_INFINITY};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    ::setenv("HOME", testfolder().c_str(), 1);
    editeddocument(3);
    std::string none;
    EXPECT_EQ(writerescue(file.c_str(), none), 0);
    EXPECT_TRUE(samebytes(readbytes(where), second));
    EXPECT_EQ(temporaries(folder), 0);
}

TEST(Rescue, GoesToTheHomeFolderWhenTheDataFilesFolderCannotTakeIt) {
    startdocument(16);
    editeddocument(4);
    auto home = testfolder();
    ::setenv("HOME", home.c_str(), 1);
    // The folder gone is never made, so the copy cannot be created there and goes to HOME, named
    // after the data file: level.dat gives level.dat.rescue.
    auto file = testfolder() / "gone" / "level.dat";
    std::string where;
    ASSERT_EQ(writerescue(file.c_str(), where), 1);
    EXPECT_EQ(where, (home / "level.dat.rescue").string());
    EXPECT_EQ(loadfile(where.c_str()), 1);
}

namespace {

struct privacycase {
    const char* name;
    bool datafile;     // a data file is there
    mode_t mode;       // its mode
    gid_t group;       // its group
    bool asnobody;     // nobody writes the copy (and may not take the file's group)
    // Where the copy cannot take the file's group, the group bits are dropped so that another
    // group gains nothing: 0664 copied by nobody becomes 0604 with the writer's own group.
    mode_t rescuemode; // the copy's mode
    gid_t rescuegroup; // the copy's group
};

void PrintTo(const privacycase& c, std::ostream* out) {
    *out << c.name;
}

constexpr gid_t NOGROUP = 65534;
constexpr uid_t NOBODY = 65534;

// clang-format off
const privacycase privacycases[] = {
    // name                              file   mode   group    nobody rescue mode  group
    {"APrivateFileGivesAPrivateCopy",    true,  0600, 0,       false, 0600,        0},
    {"TheFilesGroupAndModeAreKept",      true,  0640, NOGROUP, false, 0640,        NOGROUP},
    {"WithoutADataFileTheCopyIsPrivate", false, 0,    0,       false, 0600,        0},
    {"AGroupNotTheUsersHasNoAccess",     true,  0664, 0,       true,  0604,        NOGROUP},
};
// clang-format on

} // namespace

class RescuePrivacy : public testing::TestWithParam<privacycase> {};

TEST_P(RescuePrivacy, TheCopyIsShownToNoOneTheDataFileIsNotShownTo) {
    const privacycase& c = GetParam();
    if (::geteuid() != 0) GTEST_SKIP() << "the cases set owners and groups: run as root";
    ::umask(022);
    startdocument(16);
    editeddocument(6);
    const fs::path folder = testfolder();
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    const fs::path file = folder / "secret.dat";
    if (c.datafile) {
        writebytes(file, oldcontent());
        ASSERT_EQ(::chown(file.c_str(), 0, c.group), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    }
    // fork copies unwritten output buffers, so they are emptied first to keep text from coming out
    // twice.
    std::fflush(nullptr);
    // A child does the writing because giving up root cannot be taken back in the process that
    // runs the other cases.
    const pid_t child = ::fork();
    if (child == 0) {
        // The user is changed last, as without root the groups could no longer be changed.
        // Clearing the extra groups makes sure nobody is not in the file's group, which is what
        // the case is about.
        if (c.asnobody &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(NOGROUP, NOGROUP, NOGROUP) != 0 ||
             ::setresuid(NOBODY, NOBODY, NOBODY) != 0))
            ::_exit(9);
        std::string where;
        ::_exit(writerescue(file.c_str(), where) == 1 && where == file.string() + ".rescue" ? 0
                                                                                            : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit code 9 means that root could not be given up, 1 that the copy failed or went elsewhere.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    struct stat copy {};
    ASSERT_EQ(::stat((file.string() + ".rescue").c_str(), &copy), 0);
    EXPECT_EQ(copy.st_mode & 07777, c.rescuemode);
    EXPECT_EQ(copy.st_gid, c.rescuegroup);
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, RescuePrivacy, testing::ValuesIn(privacycases),
                         [](const auto& param) { return std::string(param.param.name); });
