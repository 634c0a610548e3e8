// mosarix-tool export against the editor's own File menu Export, and the C
// it writes compiled strictly by the system's C compiler.
#include <cstdio>
#include <sstream>

#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

struct exportcase {
    const char* name;
    int size;
    int tiles;        // tiles stored in the file
    bool hascolours;  // a file without one gives the start-up palette
    const char* keys; // File menu items the editor turns off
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

    const std::string editors = editorexport(folder.string(), c.size, c.keys);
    ASSERT_FALSE(editors.empty()) << "the editor wrote no export";
    std::vector<std::string> args{"export", (folder / "tiles.dat").string(),
                                  (folder / "out.c").string()};
    args.insert(args.end(), c.items.begin(), c.items.end());
    const ProcessResult run = tool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readtext(folder / "out.c"), editors);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ToolExport,
    testing::Values(exportcase{"all_16", 16, 5, true, "", {}},
                    exportcase{"all_8", 8, 7, true, "", {}},
                    exportcase{"every_tile_16", 16, 256, true, "", {}},
                    exportcase{"map_only", 16, 3, true, "tc", {"--map"}},
                    exportcase{"tiles_and_colours_8", 8, 2, true, "m", {"--tiles", "--colours"}},
                    exportcase{"startup_palette", 16, 2, false, "", {}}),
    [](const testing::TestParamInfo<exportcase>& param) { return param.param.name; });

// Prints every element of the three arrays.
const char* printer = R"(#include <stdio.h>
#include "out.c"

int main(void) {
    int t, y, x, r, c, i;
    printf("tiles %d %d %d\n", numtiles, tilewidth, tileheight);
    for (t = 0; t < numtiles; ++t)
        for (y = 0; y < tileheight; ++y)
            for (x = 0; x < tilewidth; ++x)
                printf("%d\n", MSRX_tiles[t][y][x]);
    printf("map %d %d\n", numrows, numcols);
    for (r = 0; r < numrows; ++r)
        for (c = 0; c < numcols; ++c)
            printf("%d\n", MSRX_map[r][c]);
    for (i = 0; i < numcolours; ++i)
        printf("%d %d %d\n", MSRX_colours[i].r, MSRX_colours[i].g, MSRX_colours[i].b);
    return 0;
}
)";

std::string expectedprint(const datafile& file) {
    std::ostringstream out;
    out << "tiles " << file.tiles.size() << " " << file.size << " " << file.size << "\n";
    for (const bytes& tile : file.tiles) {
        for (unsigned char pixel : tile) {
            out << int(pixel) << "\n";
        }
    }
    out << "map " << file.rows << " " << file.cols << "\n";
    for (unsigned char cell : file.cells) {
        out << int(cell) << "\n";
    }
    for (int i = 0; i < 256; ++i) {
        out << int(file.palette[3 * i]) << " " << int(file.palette[3 * i + 1]) << " "
            << int(file.palette[3 * i + 2]) << "\n";
    }
    return out.str();
}

TEST(ToolExportCompiled, StrictC99HoldsTheFilesTilesMapAndColours) {
    for (int size : {16, 8}) {
        SCOPED_TRACE(size);
        const std::filesystem::path folder = testfolder();
        const datafile file = sample(size, 9, 31, 4);
        writefile(folder / "tiles.dat", file);
        ASSERT_EQ(
            tool({"export", (folder / "tiles.dat").string(), (folder / "out.c").string()}).status,
            0);
        std::ofstream(folder / "printer.c") << printer;
        const ProcessResult compiled = testsupport::runprocess(
            {"/usr/bin/cc", "-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", "-o",
             (folder / "printer").string(), (folder / "printer.c").string()});
        ASSERT_EQ(compiled.status, 0) << compiled.err;
        const ProcessResult printed = testsupport::runprocess({(folder / "printer").string()});
        ASSERT_EQ(printed.status, 0);
        EXPECT_EQ(printed.out, expectedprint(file));
    }
}

} // namespace
