// Writers that meet: a second writer of a file waits a short while for the
// first and then gives up, changing nothing; imports run at once into one
// hard-linked data file never tear it and never lose one another's tiles.
#include "formats/indexedimage.h"
#include "formats/png.h"
#include "tool/toolsupport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <future>

namespace {

using namespace tooltest;

constexpr const char* busy = ": another program is writing it; nothing was changed\n";
constexpr int ROUNDS = 12;
constexpr std::size_t HEADER = 16 + 15; // the file header and the tiles section's head
constexpr std::size_t TILEBYTES = 256;

// A 16 x 16 picture of one colour index.
std::filesystem::path solidpicture(const std::filesystem::path& path, int index) {
    indexedimage image;
    image.width = image.height = 16;
    image.pixels.assign(256, static_cast<std::uint8_t>(index));
    // The colours of the files it goes into, so that its index is kept.
    const bytes colours = sample(16, 2, 20, 11).palette;
    for (std::size_t i = 0; i < 768; i += 3) {
        image.palette.push_back({static_cast<std::uint8_t>(eightbit(colours[i])),
                                 static_cast<std::uint8_t>(eightbit(colours[i + 1])),
                                 static_cast<std::uint8_t>(eightbit(colours[i + 2]))});
    }
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    EXPECT_NE(stream, nullptr);
    EXPECT_EQ(writepng(stream, image), 1);
    std::fclose(stream);
    return path;
}

bool temporaryleft(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.') return true;
    return false;
}

// Tile t of a data file as the tool writes it (16 x 16 tiles, a tiles
// section first), all of one value; -1 when it is not.
int tilevalue(const bytes& file, int t) {
    const std::size_t at = HEADER + TILEBYTES * static_cast<std::size_t>(t);
    if (file.size() < at + TILEBYTES) return -1;
    for (std::size_t i = 1; i < TILEBYTES; ++i)
        if (file[at + i] != file[at]) return -1;
    return file[at];
}

} // namespace

TEST(ToolWriters, ASecondWriterWaitsThenGivesUpChangingNothing) {
    struct writercase {
        std::vector<std::string> args; // run in the folder
        std::string locked;            // the file another writer holds
    };
    const std::vector<writercase> cases = {
        {{"import", "picture.png", "tiles.dat"}, "tiles.dat"},
        {{"render", "tiles.dat", "out.png"}, "out.png"},
        {{"export", "tiles.dat", "out.c"}, "out.c"},
    };
    for (const writercase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const std::filesystem::path folder = testfolder();
        writefile(folder / "tiles.dat", sample(16, 2, 20, 11));
        solidpicture(folder / "picture.png", 7);
        std::ofstream(folder / "out.png") << "old";
        std::ofstream(folder / "out.c") << "old";
        const bytes before = readbytes(folder / c.locked);
        const int other = ::open((folder / c.locked).c_str(), O_RDONLY);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);

        const ProcessResult run = tool(c.args, folder.string());
        ::close(other);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "mosarix-tool: " + c.locked + busy);
        EXPECT_TRUE(samebytes(readbytes(folder / c.locked), before));
        EXPECT_FALSE(temporaryleft(folder));
    }
}

TEST(ToolWriters, ImportsAtOnceIntoALinkedFileKeepItWholeAndLoseNoTiles) {
    const std::filesystem::path folder = testfolder();
    solidpicture(folder / "five.png", 5);
    solidpicture(folder / "nine.png", 9);
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove(folder / "tiles.dat");
        std::filesystem::remove(folder / "other.dat");
        writefile(folder / "tiles.dat", sample(16, 2, 20, 11));
        std::filesystem::create_hard_link(folder / "tiles.dat", folder / "other.dat");

        auto first = std::async(
            std::launch::async,
            [&] {
                return tool({"import", "five.png", "tiles.dat", "--at", "3"}, folder.string());
            });
        auto second = std::async(std::launch::async, [&] {
            return tool({"import", "nine.png", "other.dat", "--at", "4"}, folder.string());
        });
        const ProcessResult five = first.get();
        const ProcessResult nine = second.get();

        EXPECT_EQ(tool({"info", "tiles.dat"}, folder.string()).status, 0) << "loadable";
        const bytes now = readbytes(folder / "tiles.dat");
        EXPECT_TRUE(samebytes(readbytes(folder / "other.dat"), now)) << "one file, two names";
        for (const auto& [run, tile, value] : {std::tuple{&five, 3, 5}, std::tuple{&nine, 4, 9}}) {
            if (run->status == 0) {
                EXPECT_EQ(tilevalue(now, tile), value) << "an import that succeeded is kept";
            } else {
                EXPECT_EQ(run->status, 1) << run->err;
                EXPECT_NE(run->err.find(busy), std::string::npos) << run->err;
            }
        }
    }
}
