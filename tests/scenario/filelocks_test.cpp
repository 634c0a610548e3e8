// The editor and another program's lock on the data file. A load while a
// writer holds the file half written is refused with nothing loaded; a lock
// of a user who may only read the file stops neither a load nor a Save.
#include "document/document.h"
#include "support/locker.h"
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

constexpr uid_t ROOT = 0;
constexpr uid_t NOBODY = 65534;
constexpr int PIXEL = 2 * 16 + 3; // pixel (3, 2) of a tile

// t.dat of two tiles, pixel (3, 2) of tile 1 in the colour; mode 0644.
ScenarioOptions withfile(int colour) {
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    options.args = {"t.dat"};
    std::string tiles(2 * 256, '\0');
    tiles[256 + PIXEL] = static_cast<char>(colour);
    const std::string path = options.workdir + "/t.dat";
    std::ofstream(path, std::ios::binary)
        << std::string("MOSARIX\x01\x01", 9) + '\0' + "TXX***" + "TILES16 16 2  *" + tiles;
    ::chmod(path.c_str(), 0644);
    ::chmod(options.workdir.c_str(), 0755);
    return options;
}

// Overwrites the start of the file in place, as a writer half way through.
void halfwrite(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    const std::string mix = std::string("MOSARIX\x01\x01", 9) + '\0' + "TXX***" + "TILES16 16 2  *";
    EXPECT_EQ(::pwrite(fd, mix.data(), mix.size(), 0), static_cast<ssize_t>(mix.size()));
    ::close(fd);
}

} // namespace

TEST(FileLocks, ALoadDuringAnotherProgramsWriteInPlaceIsRefusedAndLoadsNothing) {
    const ScenarioOptions options = withfile(12);
    testsupport::locker writer(options.workdir + "/t.dat", ROOT, true, true);
    ASSERT_TRUE(writer.holds());
    halfwrite(options.workdir + "/t.dat");
    const Scenario run = runscenario(points::dismiss + points::park, options);
    EXPECT_EQ(run.message, "File in use by another program");
    EXPECT_EQ(document.tileset[1][PIXEL], 0) << "nothing loaded";
}

TEST(FileLocks, AReadOnlyUsersLockStopsNeitherTheLoadNorTheSave) {
    const ScenarioOptions options = withfile(12);
    const std::string path = options.workdir + "/t.dat";
    testsupport::locker reader(path, NOBODY, true, false);
    ASSERT_TRUE(reader.holds());
    struct stat before {};
    ::stat(path.c_str(), &before);
    const Scenario run =
        runscenario(points::dismiss + "key f\nkey s\nkey y\nwait 1\n" + points::park, options);
    EXPECT_EQ(document.tileset[1][PIXEL], 12) << "loaded";
    EXPECT_EQ(run.message, "save completed");
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_NE(after.st_size, before.st_size) << "the save wrote the whole document";
}
