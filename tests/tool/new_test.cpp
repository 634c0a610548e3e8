// new: a fresh data file, byte for byte what the editor saves just after
// start-up, and its refusals.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// The editor itself, started on workdir/NAME (with /8 for 8 x 8 tiles),
// saving its fresh document through the File menu.
bytes editorfreshsave(const std::filesystem::path& workdir, int size) {
    // The script has to be on disk before the editor starts; the stream closes at the end of the
    // statement.
    std::ofstream(workdir / "save-steps.txt")
        << "key x\nwait 1\nkey f\nkey s\nkey Enter\nwait 2\nkey f\nkey q\n";
    std::vector<std::string> command{std::string(MOSARIX_BINARY_DIR) + "/mosarix-script",
                                     (workdir / "save-steps.txt").string()};
    // The options after the script's name are the editor's own, and fresh.dat comes last. No such
    // file exists yet, so the editor starts with a fresh document under that name.
    if (size == 8) command.push_back("/8");
    command.push_back("fresh.dat");
    const ProcessResult run = testsupport::runprocess(command, {}, workdir.string());
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return nothing.
    EXPECT_EQ(run.status, 0) << run.err;
    return readbytes(workdir / "fresh.dat");
}

// The editor itself supplies the expected bytes, so the two are compared without a stored copy
// that could go stale.
TEST(ToolNew, WritesWhatTheEditorSavesJustAfterStartUp) {
    for (int size : {16, 8}) {
        SCOPED_TRACE(size);
        const std::filesystem::path folder = testfolder();
        std::vector<std::string> args{"new", "new.dat"};
        if (size == 8) args.push_back("/8");
        const ProcessResult run = tool(args, folder.string());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(samebytes(readbytes(folder / "new.dat"), editorfreshsave(folder, size)));
    }
}

// 287 x 167 is 47929 cells, the largest map allowed, and 9999 fills the four characters of a
// header field. The last case has a capital X.
TEST(ToolNew, GivesTheMapTheSizeAskedForWithinTheReadersLimits) {
    const struct {
        const char* size;
        int cols;
        int rows;
    } cases[] = {{"1x1", 1, 1}, {"287x167", 287, 167}, {"9999x4", 9999, 4}, {"64X40", 64, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::filesystem::path folder = testfolder();
        ASSERT_EQ(tool({"new", "new.dat", "--map", c.size}, folder.string()).status, 0);
        const bytes data = readbytes(folder / "new.dat");
        char head[16];
        // Numbers are padded on the right to four characters: 64 x 40 gives "MAP64  40  *", 12
        // characters in all.
        std::snprintf(head, sizeof head, "MAP%-4d%-4d*", c.cols, c.rows);
        // A 16-byte file header, a 15-byte tile header and one tile of 16 x 16 pixels come before
        // the map.
        const std::size_t at = 16 + 15 + 256;
        ASSERT_GE(data.size(), at + 12);
        EXPECT_EQ(std::string(data.begin() + at, data.begin() + at + 12), head);
        EXPECT_EQ(data.size(), at + 12 + static_cast<std::size_t>(c.cols * c.rows) + 9 + 768);
        // Reading the file back shows that the reader accepts each of these sizes too.
        const ProcessResult info = tool({"info", "new.dat"}, folder.string());
        EXPECT_NE(info.out.find("map: " + std::to_string(c.cols) + " x " + std::to_string(c.rows) +
                                " cells"),
                  std::string::npos)
            << info.out << info.err;
    }
}

TEST(ToolNew, RefusesAnExistingFileUnlessForcedAndSizesTheReaderRefuses) {
    const std::filesystem::path folder = testfolder();
    const bytes old = sample(16, 3, 20, 11).build();
    writebytes(folder / "old.dat", old);
    const ProcessResult refused = tool({"new", "old.dat"}, folder.string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "mosarix-tool: old.dat: already exists; --force replaces it\n");
    EXPECT_TRUE(samebytes(readbytes(folder / "old.dat"), old));

    // Zero columns, a width of five digits, and 288 x 167 = 48096 cells, over the limit of 47929;
    // the rest are not two plain numbers with an x between.
    for (const char* size : {"0x5", "10000x1", "288x167", "20", "x11", "20x", "-3x4", "20x11x"}) {
        SCOPED_TRACE(size);
        // --force is given so that the size is the only ground for refusal. The old bytes must
        // survive it, so the size has to be checked before the file is replaced.
        const ProcessResult run =
            tool({"new", "old.dat", "--force", "--map", size}, folder.string());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind("mosarix-tool: --map ", 0), 0u) << run.err;
        EXPECT_TRUE(samebytes(readbytes(folder / "old.dat"), old));
    }

    ASSERT_EQ(tool({"new", "old.dat", "--force"}, folder.string()).status, 0);
    // One tile and the default map of 20 x 11: 16 + 15 + 256 + 12 + 220 + 9 + 768 = 1296. The old
    // file, with three tiles, was 512 bytes longer, so the size shows that it was replaced.
    EXPECT_EQ(readbytes(folder / "old.dat").size(), 1296u);
}

} // namespace
