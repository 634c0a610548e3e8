// Saves that cannot be completed: the old file survives and the user is told.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "document/datafile.h"
#include "document/document.h"
#include "support/documentfiles.h"

namespace fs = std::filesystem;

namespace {

// Drives savefile into failures and overwrites, then checks its result, the message, the modified
// flag and what is left on disk. Most tests put this known content at the target first, answer the
// overwrite question in advance through overwriteanswer, and compare the file afterwards. A failed
// save must return 0, keep modified at 1 where the test set it, and leave the old bytes in place.
// The last two tests cover saves that succeed over an existing file or through a link.
bytes oldcontent() {
    bytes b;
    append(b, "the file that was there before");
    return b;
}

// The order of a directory iteration is unspecified. The callers expect one name or none, so the
// list needs no sorting; a test that expects more would have to sort it.
std::vector<fs::path> entries(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

void fulldocument() {
    for (int t = 0; t < 256; ++t) {
        filltile(t, 1);
    }
}

} // namespace

struct limitcase {
    const char* name;
    bool full;
    rlim_t limit;
    const char* message;
};

void PrintTo(const limitcase& c, std::ostream* out) {
    *out << c.name;
}

class DataFileOutOfRoom : public testing::TestWithParam<limitcase> {};

TEST_P(DataFileOutOfRoom, KeepsTheOldFileAndLeavesNoTemporary) {
    startdocument(16);
    if (GetParam().full) {
        fulldocument();
    }
    modified = 1;
    auto folder = testfolder();
    auto file = folder / "tiles.dat";
    writebytes(file, oldcontent());

    // Files of this process may not grow beyond the limit.
    ::signal(SIGXFSZ, SIG_IGN);
    // Sets the soft and the hard limit for the whole process; an unprivileged process cannot raise
    // the hard one again. With SIGXFSZ ignored, a write past the limit fails with an error instead
    // of ending the process.
    rlimit limit{GetParam().limit, GetParam().limit};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    auto user = overwriteanswer(true);
    EXPECT_EQ(savefile(file.c_str()), 0);
    EXPECT_EQ(currentmessage(), GetParam().message);
    EXPECT_EQ(modified, 1);
    EXPECT_TRUE(samebytes(readbytes(file), oldcontent()));
    EXPECT_EQ(entries(folder), std::vector<fs::path>{"tiles.dat"});
}

// The two messages depend on when the buffered data reaches the file. 256 tiles of 256 bytes make
// 65536 bytes, far beyond the buffer and the 8192 limit, so a write fails among the tiles. The
// small document is 1296 bytes: it waits in the buffer and passes the limit of 1000 when it is
// flushed.
INSTANTIATE_TEST_SUITE_P(
    Limits, DataFileOutOfRoom,
    testing::Values(limitcase{"TilesOverrunWhileWritten", true, 8192, "error saving tiles"},
                    limitcase{"BufferedRestFailsAtTheFlush", false, 1000, "error during save"}),
    [](const auto& param) { return std::string(param.param.name); });

struct devicecase {
    const char* name;
    bool full;
    const char* message;
};

void PrintTo(const devicecase& c, std::ostream* out) {
    *out << c.name;
}

class DataFileFullDevice : public testing::TestWithParam<devicecase> {};

TEST_P(DataFileFullDevice, ReportsTheFailedWriteAndKeepsModified) {
    startdocument(16);
    if (GetParam().full) {
        fulldocument();
    }
    modified = 1;
    auto file = testfolder() / "tiles.dat";
    // Every write to /dev/full fails for lack of space, which gives a full disk without filling
    // one.
    fs::create_symlink("/dev/full", file);
    auto user = overwriteanswer(true);
    EXPECT_EQ(savefile(file.c_str()), 0);
    EXPECT_EQ(currentmessage(), GetParam().message);
    EXPECT_EQ(modified, 1);
    // The link must still be there: a save that put a new regular file under this name would have
    // replaced it.
    EXPECT_TRUE(fs::is_symlink(file));
}

INSTANTIATE_TEST_SUITE_P(Documents, DataFileFullDevice,
                         testing::Values(devicecase{"SmallDocumentFailsWhenTheStreamIsFlushed",
                                                    false, "error during save"},
                                         devicecase{"LargeTilesFailWhileTheyAreWritten", true,
                                                    "error saving tiles"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DataFileSaveFailure, DecliningTheOverwriteWritesNothing) {
    startdocument(16);
    modified = 1;
    auto file = testfolder() / "tiles.dat";
    writebytes(file, oldcontent());
    auto user = overwriteanswer(false);
    EXPECT_EQ(savefile(file.c_str()), 0);
    EXPECT_EQ(currentmessage(), "No file written");
    EXPECT_EQ(modified, 1);
    EXPECT_TRUE(samebytes(readbytes(file), oldcontent()));
}

TEST(DataFileSaveFailure, NamesThatCannotBeCreatedAreFileOpenFailures) {
    startdocument(16);
    auto folder = testfolder();
    // The folder itself can be opened for reading, so it is asked about.
    auto user = overwriteanswer(true);
    for (const std::string& name :
         {(folder / "nowhere" / "tiles.dat").string(), std::string(), folder.string() + "/"}) {
        EXPECT_EQ(savefile(name.c_str()), 0) << name;
        EXPECT_EQ(currentmessage(), "File open failed") << name;
    }
    EXPECT_TRUE(entries(folder).empty());
}

TEST(DataFileSaveFailure, ASavedOverwriteReplacesTheFileAndKeepsItsPermissions) {
    startdocument(16);
    auto folder = testfolder();
    auto file = folder / "tiles.dat";
    writebytes(file, oldcontent());
    // Set before the save, because a newly created file would take its mode from the umask and
    // could lose these permissions.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    auto user = overwriteanswer(true);
    EXPECT_EQ(savefile(file.c_str()), 1);
    // One tile of 256 bytes, 220 map cells, 768 bytes of colours and 52 bytes of section heads.
    EXPECT_EQ(readbytes(file).size(), 1296u);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(folder), std::vector<fs::path>{"tiles.dat"});
}

TEST(DataFileSaveFailure, SavingThroughALinkReplacesTheFileItPointsTo) {
    startdocument(16);
    auto folder = testfolder();
    auto real = folder / "real.dat";
    auto link = folder / "tiles.dat";
    writebytes(real, oldcontent());
    // A relative target is resolved from the folder of the link, not from the working directory.
    fs::create_symlink("real.dat", link);
    auto user = overwriteanswer(true);
    EXPECT_EQ(savefile(link.c_str()), 1);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readbytes(real).size(), 1296u);
}
