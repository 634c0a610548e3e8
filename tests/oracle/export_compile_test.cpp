// The C export compiled by the system C compiler: a small program of our own
// includes it and prints every array element, which must be the document.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "document/document.h"
#include "document/export.h"
#include "support/documentfiles.h"

namespace {

const char* printer = R"(#include <stdio.h>
#include "export.h"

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
    printf("colours %d\n", numcolours);
    for (i = 0; i < numcolours; ++i)
        printf("%d %d %d\n", (unsigned char)MSRX_colours[i].r, (unsigned char)MSRX_colours[i].g,
               (unsigned char)MSRX_colours[i].b);
    return 0;
}
)";

// What the printer must print for the document as it is.
std::string expectedoutput(int n) {
    std::ostringstream out;
    out << "tiles " << n << " " << tilewidth << " " << tileheight << "\n";
    for (int t = 0; t < n; ++t) {
        for (int i = 0; i < tilesize; ++i) {
            out << int(tileset[t][i]) << "\n";
        }
    }
    out << "map " << maprows << " " << mapcols << "\n";
    for (int i = 0; i < mapcols * maprows; ++i) {
        out << int(mapblock[i]) << "\n";
    }
    out << "colours 256\n";
    for (int i = 0; i < 256; ++i) {
        out << int(colourmap[i][0]) << " " << int(colourmap[i][1]) << " " << int(colourmap[i][2])
            << "\n";
    }
    return out.str();
}

std::string readtext(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

struct documentcase {
    const char* name;
    int size;
    int tiles;
};

void PrintTo(const documentcase& c, std::ostream* out) {
    *out << c.name;
}

} // namespace

class ExportCompiled : public testing::TestWithParam<documentcase> {};

TEST_P(ExportCompiled, GivesBackTheTilesMapAndColours) {
    const documentcase& c = GetParam();
    startdocument(c.size);
    for (int t = 0; t < c.tiles; ++t) {
        filltile(t, 5);
    }
    fillmap(37, 23, 6);
    fillcolours(7);
    colourmap[3][0] = 0xC8;
    colourmap[4][2] = 0x80;

    auto folder = testfolder();
    ASSERT_EQ(exportfile((folder / "export.h").c_str()), 1);
    {
        std::ofstream source(folder / "printer.c", std::ios::binary);
        source << printer;
    }
    std::string build =
        "cd '" + folder.string() +
        "' && cc -std=c99 -Wall -Wextra -pedantic -Werror -o printer printer.c 2> compile.txt";
    ASSERT_EQ(std::system(build.c_str()), 0) << readtext(folder / "compile.txt");
    std::string run = "cd '" + folder.string() + "' && ./printer > output.txt";
    ASSERT_EQ(std::system(run.c_str()), 0);
    std::string output = readtext(folder / "output.txt");
    std::string expected = expectedoutput(c.tiles);
    EXPECT_TRUE(output == expected)
        << "output differs from the document at character "
        << std::mismatch(output.begin(), output.end(), expected.begin(), expected.end()).first -
               output.begin();
}

INSTANTIATE_TEST_SUITE_P(Documents, ExportCompiled,
                         testing::Values(documentcase{"SixteenPixelAllTiles", 16, 256},
                                         documentcase{"SixteenPixelFewTiles", 16, 9},
                                         documentcase{"EightPixelAllTiles", 8, 256},
                                         documentcase{"EightPixelOneTile", 8, 1}),
                         [](const auto& param) { return std::string(param.param.name); });
