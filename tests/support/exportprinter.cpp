/*
 * Checks a C export by having a generated C program include it and print its arrays, while the
 * same text is built from expected values in C++. printexport gives the first text and exportprint
 * the second, so that a test can compare them as strings. The printf formats in the template and
 * the stream output of exportprint must therefore agree to the character.
 */
#include "support/exportprinter.h"

#include "support/subprocess.h"

#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

// Includes the export named NAME and prints its arrays.
const char* printer = R"(#include <stdio.h>
#include "NAME"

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

} // namespace

// printed is set only on success; a failed compile or run leaves it as it was.
testing::AssertionResult printexport(const std::filesystem::path& exportfile,
                                     std::string& printed) {
    const std::filesystem::path folder = exportfile.parent_path();
    std::string source = printer;
    source.replace(source.find("NAME"), 4, exportfile.filename().string());
    // The temporary stream closes at the end of this statement, so the source is written out
    // before the compiler reads it.
    std::ofstream(folder / "printer.c", std::ios::binary) << source;
    const ProcessResult compiled =
        runprocess({"/usr/bin/cc", "-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", "-o",
                    (folder / "printer").string(), (folder / "printer.c").string()});
    if (compiled.status != 0)
        return testing::AssertionFailure() << "the export does not compile:\n" << compiled.err;
    const ProcessResult run = runprocess({(folder / "printer").string()});
    if (run.status != 0)
        return testing::AssertionFailure() << "the printer ended with status " << run.status;
    printed = run.out;
    return testing::AssertionSuccess();
}

// width and height appear only in the heading; the number of pixel lines follows from the tiles
// themselves, and colours must hold at least 768 bytes.
std::string exportprint(const std::vector<bytes>& tiles, int width, int height, int rows, int cols,
                        const bytes& cells, const bytes& colours) {
    std::ostringstream out;
    out << "tiles " << tiles.size() << " " << width << " " << height << "\n";
    for (const bytes& tile : tiles)
        for (unsigned char pixel : tile)
            out << int(pixel) << "\n";
    out << "map " << rows << " " << cols << "\n";
    for (unsigned char cell : cells)
        out << int(cell) << "\n";
    out << "colours 256\n";
    for (std::size_t i = 0; i < 256; ++i) {
        out << int(colours[3 * i]) << " " << int(colours[3 * i + 1]) << " "
            << int(colours[3 * i + 2]) << "\n";
    }
    return out.str();
}

} // namespace testsupport
