// mosarix-tool export against the editor's own File menu Export, and the C
// it writes compiled strictly by the system's C compiler.
#include "support/casenames.h"
#include "support/exportprinter.h"
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// Exports the same data file twice, once through the editor and once with the tool, and requires
// identical text. A second test takes the tool's C through a compiler and compares what the
// compiled tables print with the data they came from. Each case describes the file to build and
// one choice of parts, given once as editor keys and once as tool options.
struct exportcase {
    const char* name;
    int size;
    int tiles;        // tiles stored in the file
    bool hascolours;  // a file without one gives the start-up palette
    const char* keys; // File menu items the editor turns off
    // The tool's options for the parts to keep, so they are the opposite of keys: turning off "tc"
    // in the editor matches "--map" here. With neither keys nor options everything is exported.
    std::vector<std::string> items;
};

void PrintTo(const exportcase& c, std::ostream* out) {
    *out << c.name;
}

class ToolExport : public testing::TestWithParam<exportcase> {};

TEST_P(ToolExport, IsTheEditorsExportByteForByte) {
    const exportcase& c = GetParam();
    const std::filesystem::path folder = testfolder();
    datafile file = sample(c.size, c.tiles, 23, 13);
    file.hascolours = c.hascolours;
    writefile(folder / "tiles.dat", file);

    // The editor runs first and its export is read back as the expected text. An empty result
    // means that it failed, and comparing against it would hide the reason.
    const std::string editors = editorexport(folder.string(), c.size, c.keys);
    ASSERT_FALSE(editors.empty()) << "the editor wrote no export";
    std::vector<std::string> args{"export", (folder / "tiles.dat").string(),
                                  (folder / "out.c").string()};
    args.insert(args.end(), c.items.begin(), c.items.end());
    const ProcessResult run = tool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    // Comparing the whole text also catches differences in spacing and order that a compiler would
    // not notice.
    EXPECT_EQ(readtext(folder / "out.c"), editors);
}

// 256 is the most tiles a case can have, as tile numbers end at 255. In the last case the file has
// no colours, so both programs have to fall back on the same palette.
INSTANTIATE_TEST_SUITE_P(
    Items, ToolExport,
    testing::Values(exportcase{"all_16", 16, 5, true, "", {}},
                    exportcase{"all_8", 8, 7, true, "", {}},
                    exportcase{"every_tile_16", 16, 256, true, "", {}},
                    exportcase{"map_only", 16, 3, true, "tc", {"--map"}},
                    exportcase{"tiles_and_colours_8", 8, 2, true, "m", {"--tiles", "--colours"}},
                    exportcase{"startup_palette", 16, 2, false, "", {}}),
    testsupport::casename<exportcase>);

TEST(ToolExportCompiled, StrictC99HoldsTheFilesTilesMapAndColours) {
    // Both tile sizes go through the same steps, each in a folder of its own.
    for (int size : {16, 8}) {
        SCOPED_TRACE(size);
        const std::filesystem::path folder = testfolder();
        // 31 columns by 4 rows: with such different numbers, a mix-up of rows and columns in the
        // exported tables cannot go unnoticed.
        const datafile file = sample(size, 9, 31, 4);
        writefile(folder / "tiles.dat", file);
        ASSERT_EQ(
            tool({"export", (folder / "tiles.dat").string(), (folder / "out.c").string()}).status,
            0);
        std::string printed;
        ASSERT_TRUE(testsupport::printexport(folder / "out.c", printed));
        // The expected text comes from the data in memory and not from the file or the export, so
        // it does not depend on the code under test.
        EXPECT_EQ(printed, testsupport::exportprint(file.tiles, size, size, file.rows, file.cols,
                                                    file.cells, file.palette));
    }
}

} // namespace
