// The rescue copy written when the program is stopped from outside: the whole
// document, beside the data file or in the home folder, put in place as a whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "document/datafile.h"
#include "document/document.h"
#include "document/rescue.h"
#include "support/documentfiles.h"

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
    tilesoption = mapoption = coloursoption = 0;
    auto file = testfolder() / "tiles.dat";

    std::string where;
    ASSERT_EQ(writerescue(file.c_str(), where), 1);
    EXPECT_EQ(where, file.string() + ".rescue");
    EXPECT_EQ(tilesoption + mapoption + coloursoption, 0) << "the options stay as they were";
    EXPECT_FALSE(fs::exists(file)) << "the data file itself is not written";

    editeddocument(9);
    tilesoption = mapoption = coloursoption = 1;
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
        fs::remove(folder / "tiles.dat.rescue");
        if (symbolic) {
            fs::create_symlink("tiles.dat", folder / "tiles.dat.rescue");
        } else {
            fs::create_hard_link(file, folder / "tiles.dat.rescue");
        }
        std::string where;
        ASSERT_EQ(writerescue(file.c_str(), where), 1);
        EXPECT_TRUE(samebytes(readbytes(file), oldcontent())) << (symbolic ? "symbolic" : "hard");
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
    EXPECT_NE(inode(where), firstinode) << "a new file renamed over the first";
    EXPECT_FALSE(samebytes(readbytes(where), first));
    EXPECT_EQ(temporaries(folder), 0);

    // A third that has no room anywhere leaves the second whole.
    const bytes second = readbytes(where);
    ::signal(SIGXFSZ, SIG_IGN);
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
    auto file = testfolder() / "gone" / "level.dat";
    std::string where;
    ASSERT_EQ(writerescue(file.c_str(), where), 1);
    EXPECT_EQ(where, (home / "level.dat.rescue").string());
    EXPECT_EQ(loadfile(where.c_str()), 1);
}
