// Names the tool is given that are not plain new outputs: the input itself,
// pipes and devices (every run under a timer, so that a hang fails instead of
// holding up the test), names at the folder's length limit, and a TMX name
// with a line feed.
#include "tool/toolsupport.h"

#include <sys/stat.h>

namespace {

using namespace tooltest;

constexpr const char* timeoutbinary = "/usr/bin/timeout";
// Passed to timeout as text, hence a string and not a number.
constexpr const char* seconds = "10";

// timeout passes on the tool's own exit status when the tool ends in time and gives 124 when it
// had to stop it, so a hang shows as a wrong status.
ProcessResult timedtool(const std::vector<std::string>& args, const std::string& workdir) {
    std::vector<std::string> command{timeoutbinary, seconds, toolbinary()};
    command.insert(command.end(), args.begin(), args.end());
    return testsupport::runprocess(command, {}, workdir);
}

// A folder with tiles.dat, its hard links same.dat and same.gpl, a symbolic
// link link.dat to it and a named pipe pipe.dat.
std::filesystem::path preparedfolder() {
    const std::filesystem::path folder = testfolder();
    writefile(folder / "tiles.dat", sample(16, 2, 20, 11));
    // A hard link is the same file under a path of its own, so the tool cannot recognise it by
    // comparing names, not even resolved ones.
    std::filesystem::create_hard_link(folder / "tiles.dat", folder / "same.dat");
    std::filesystem::create_hard_link(folder / "tiles.dat", folder / "same.gpl");
    std::filesystem::create_symlink("tiles.dat", folder / "link.dat");
    // Nothing holds the other end of this pipe, so a plain open of it for reading or writing would
    // block. That is the hang the timer guards against.
    EXPECT_EQ(::mkfifo((folder / "pipe.dat").c_str(), 0644), 0);
    return folder;
}

} // namespace

// The cases name the input by its own name, a hard link and a symbolic link; in the last one both
// names are links, and neither is the file's first name.
TEST(ToolOutputNames, AnOutputThatIsTheInputIsRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"export", "tiles.dat", "tiles.dat"},
        {"render", "tiles.dat", "same.dat"},
        {"sheet", "tiles.dat", "link.dat"},
        {"palette", "link.dat", "same.gpl"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        // A new folder for each case, so that damage done in one cannot spread to the next.
        const std::filesystem::path folder = preparedfolder();
        const bytes before = readbytes(folder / "tiles.dat");
        const ProcessResult run = timedtool(args, folder.string());
        EXPECT_EQ(run.status, 1);
        // args[2] is the output as it was typed, not the file a link leads to.
        EXPECT_EQ(run.err,
                  "mosarix-tool: " + args[2] + ": is the input file; nothing was written\n");
        EXPECT_TRUE(samebytes(readbytes(folder / "tiles.dat"), before));
    }
}

// Pipes and devices are tried as inputs and as outputs. Reading /dev/zero never comes to an end,
// so the refusal has to come from the kind of file, before any reading.
TEST(ToolOutputNames, PipesAndDevicesAreRefusedAtOnce) {
    struct namecase {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<namecase> cases = {
        {{"info", "pipe.dat"}, "mosarix-tool: pipe.dat: a pipe, not a regular file\n"},
        {{"info", "/dev/zero"}, "mosarix-tool: /dev/zero: a device, not a regular file\n"},
        {{"import", "pipe.dat", "tiles.dat"},
         "mosarix-tool: pipe.dat: a pipe, not a regular file\n"},
        {{"import", "/dev/zero", "tiles.dat"},
         "mosarix-tool: /dev/zero: a device, not a regular file\n"},
        {{"render", "tiles.dat", "pipe.dat"},
         "mosarix-tool: pipe.dat: a pipe, not a regular file\n"},
        {{"export", "tiles.dat", "/dev/zero"},
         "mosarix-tool: /dev/zero: a device, not a regular file\n"},
        {{"tmx", "pipe.dat", "out.tmx"}, "mosarix-tool: pipe.dat: a pipe, not a regular file\n"},
    };
    for (const namecase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const std::filesystem::path folder = preparedfolder();
        const bytes before = readbytes(folder / "tiles.dat");
        const ProcessResult run = timedtool(c.args, folder.string());
        EXPECT_EQ(run.status, 1) << "124 is the timer's";
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(samebytes(readbytes(folder / "tiles.dat"), before));
    }
}

TEST(ToolOutputNames, APipedInputIsRefusedClearly) {
    const std::filesystem::path folder = preparedfolder();
    // The status of a pipeline is that of its last command, here the timer and through it the
    // tool.
    const std::string line = "cat tiles.dat | " + std::string(timeoutbinary) + " " + seconds + " " +
                             toolbinary() + " info /dev/stdin";
    const ProcessResult run = testsupport::runprocess({"/bin/sh", "-c", line}, {}, folder.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "mosarix-tool: /dev/stdin: a pipe, not a regular file\n");
}

// Common Linux file systems allow 255 bytes in a name. A temporary made by adding characters to
// the output's name would pass that limit although the name itself fits, so lengths at and just
// below the limit are tried.
TEST(ToolOutputNames, ANewNameAtTheLengthLimitIsWritten) {
    for (const std::size_t length : {243u, 250u, 255u}) {
        SCOPED_TRACE(length);
        const std::filesystem::path folder = preparedfolder();
        // The ending takes 4 of the characters: for 255, that is 251 letters and ".png".
        const std::string name = std::string(length - 4, 'n') + ".png";
        const ProcessResult run = timedtool({"render", "tiles.dat", name}, folder.string());
        EXPECT_EQ(run.status, 0) << run.err;
        // Reading the picture back shows it is complete: 20 columns of 16 pixels make it 320 wide.
        EXPECT_EQ(pillowread((folder / name).string()).width, 20 * 16);
        // The iterator itself leaves out the folder's own dot entries, so a name that starts with
        // a dot is a real leftover.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary was left";
    }
}

// An XML parser turns a bare line feed in an attribute into a space, so the reference would point
// to a picture that does not exist. It has to be written as a character reference to come back
// unchanged.
TEST(ToolOutputNames, ALineFeedInATmxNameStaysInTheSheetsReference) {
    const std::filesystem::path folder = preparedfolder();
    const ProcessResult run = timedtool({"tmx", "tiles.dat", "two\nlines.tmx"}, folder.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const char* script = R"(import sys
import xml.etree.ElementTree as tree
print(repr(tree.parse(sys.argv[1]).getroot().find('tileset/image').get('source')))
)";
    // repr prints the line feed as a backslash and an n, which keeps the answer on one line and
    // tells it apart from a space.
    const ProcessResult source = python(script, {(folder / "two\nlines.tmx").string()});
    EXPECT_EQ(source.out, "'two\\nlines-tiles.png'\n") << source.err;
    // The picture's real name must hold the same line feed, or the reference would lead nowhere.
    EXPECT_TRUE(std::filesystem::exists(folder / "two\nlines-tiles.png"));
}
