// export --linkable: two exports with different prefixes compiled on their
// own by the system's C and C++ compilers with every warning an error,
// linked into one program that prints every element of both.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// -pedantic together with -Werror makes a construct outside C89, such as a // comment, stop the
// compile, so a zero exit status from cc is itself a check on the generated text.
const std::string strictc = "-std=c89 -Wall -Wextra -pedantic -Werror";
const std::string strictcxx = "-std=c++98 -Wall -Wextra -pedantic -Werror";

// The program: level.h declares the first export; the second, exported
// without a header, is declared here as a game would.
const char* mainsource = R"(#include <stdio.h>
#include "level.h"
#ifdef __cplusplus
extern "C" {
#endif
extern const unsigned char msrx_2nd_level_tiles[][8][8];
extern const unsigned char msrx_2nd_level_map[][40];
#ifdef __cplusplus
}
#endif
int main(void) {
    int t, y, x;
    printf("%d %d %d %d %d %d\n", LEVEL_NUMTILES, LEVEL_TILEWIDTH, LEVEL_TILEHEIGHT,
           LEVEL_NUMROWS, LEVEL_NUMCOLS, LEVEL_NUMCOLOURS);
    for (t = 0; t < LEVEL_NUMTILES; ++t)
        for (y = 0; y < LEVEL_TILEHEIGHT; ++y)
            for (x = 0; x < LEVEL_TILEWIDTH; ++x) printf("%d ", level_tiles[t][y][x]);
    printf("\n");
    for (y = 0; y < LEVEL_NUMROWS; ++y)
        for (x = 0; x < LEVEL_NUMCOLS; ++x) printf("%d ", level_map[y][x]);
    printf("\n");
    for (t = 0; t < LEVEL_NUMCOLOURS; ++t)
        printf("%d %d %d ", level_colours[t].r, level_colours[t].g, level_colours[t].b);
    printf("\n%d %d\n", msrx_2nd_level_tiles[255][7][7], msrx_2nd_level_map[21][39]);
    return 0;
}
)";

// Builds the text main.c must print, in the same order and spacing, so a change to mainsource
// needs the same change here. The 16 16 is fixed, so level must have 16-pixel tiles. The sample of
// 9 tiles and a 37 by 23 map starts "9 16 16 23 37 256", rows before columns.
std::string expectedprint(const datafile& level, const datafile& second) {
    std::string out = std::to_string(level.tiles.size()) + " 16 16 " + std::to_string(level.rows) +
                      " " + std::to_string(level.cols) + " 256\n";
    for (const bytes& tile : level.tiles)
        for (unsigned char v : tile)
            out += std::to_string(v) + " ";
    out += "\n";
    for (unsigned char v : level.cells)
        out += std::to_string(v) + " ";
    out += "\n";
    for (unsigned char v : level.palette)
        out += std::to_string(v) + " ";
    // The second export is checked by its last elements only: pixel [7][7] of an 8-pixel tile is 7
    // * 8 + 7 = 63, and map[21][39] is the last cell of 22 rows of 40.
    return out + "\n" + std::to_string(second.tiles[255][63]) + " " +
           std::to_string(second.cells.back()) + "\n";
}

// Runs in the folder, so commands can use bare file names. The && in them needs a shell, and a
// failed compile skips the link and gives its own status.
ProcessResult shell(const std::string& command, const std::filesystem::path& folder) {
    return testsupport::runprocess({"/bin/sh", "-c", command}, {}, folder.string());
}

// Exports two data files, one with a header and one without, then builds them with main.c in three
// ways and compares what each program prints with the arrays in memory. Both sets of names meet in
// one link, so a clash between the two prefixes fails the build.
TEST(ToolLinkableExport, TwoExportsBuildAsC89AndCxxAndLinkIntoOneProgram) {
    const std::filesystem::path folder = testfolder();
    const datafile level = sample(16, 9, 37, 23);
    // main.c reads tile 255 and map[21][39] of this export, so it needs all 256 tiles and a map of
    // 40 columns by 22 rows.
    const datafile second = sample(8, 256, 40, 22);
    writefile(folder / "level.dat", level);
    writefile(folder / "2nd-level.dat", second);
    ASSERT_EQ(tool({"export", "level.dat", "level.c", "--linkable", "--header", "level.h"},
                   folder.string())
                  .status,
              0);
    // The default prefix: the file's name made an identifier.
    ASSERT_EQ(tool({"export", "2nd-level.dat", "second.c", "--linkable"}, folder.string()).status,
              0);
    // The stream is a temporary, closed at the end of the statement, so main.c is complete on disk
    // before a compiler reads it.
    std::ofstream(folder / "main.c") << mainsource;

    // In C++ a const array at namespace scope is local to its file unless declared extern.
    // second.c includes no header, so the C++ build links only if the generated source itself
    // gives its arrays external linkage. The last build mixes C objects with a C++ main.
    const struct {
        const char* name;
        std::string build;
    } builds[] = {
        {"C89",
         "cc " + strictc + " -c level.c second.c main.c && cc -o game level.o second.o main.o"},
        {"C++", "c++ " + strictcxx +
                    " -x c++ -c level.c second.c main.c && "
                    "c++ -o game level.o second.o main.o"},
        {"C89 tables in a C++ program",
         "cc " + strictc + " -c level.c second.c && c++ " + strictcxx +
             " -x c++ -c main.c && c++ -o game level.o second.o main.o"},
    };
    for (const auto& b : builds) {
        SCOPED_TRACE(b.name);
        // The three builds share one folder, so the old program goes first and the one run below
        // can only come from this build.
        std::filesystem::remove(folder / "game");
        const ProcessResult built = shell(b.build, folder);
        ASSERT_EQ(built.status, 0) << built.out << built.err;
        // The link commands carry no -Werror, so a linker warning would leave the status at 0 and
        // show only here.
        EXPECT_EQ(built.err, "");
        const ProcessResult run = shell("./game", folder);
        ASSERT_EQ(run.status, 0);
        // Compared inside EXPECT_TRUE so that a failure prints the first 200 characters and not
        // both texts, which hold thousands of numbers.
        EXPECT_TRUE(run.out == expectedprint(level, second)) << run.out.substr(0, 200);
    }
}

// Asks for the map alone under a mixed-case prefix: the array keeps the spelling, Map_2_map, while
// the macros take it in capitals, MAP_2_NUMROWS. Then come option values and combinations that
// must be refused.
TEST(ToolLinkableExport, TakesTheItemsNamedAndRefusesBadNames) {
    const std::filesystem::path folder = testfolder();
    writefile(folder / "tiles.dat", sample(16, 3, 20, 11));
    ASSERT_EQ(tool({"export", "tiles.dat", "map.c", "--linkable", "--map", "--prefix", "Map_2",
                    "--header", "map.h"},
                   folder.string())
                  .status,
              0);
    const std::string source = readtext(folder / "map.c");
    const std::string header = readtext(folder / "map.h");
    EXPECT_NE(source.find("#include \"map.h\"\n"), std::string::npos);
    EXPECT_NE(header.find("extern const unsigned char Map_2_map[MAP_2_NUMROWS][MAP_2_NUMCOLS];"),
              std::string::npos)
        << header;
    // find gives the first match, so the positions agree when the first "tiles" in the source is
    // the one that opens this phrase.
    EXPECT_EQ(source.find("tiles"), source.find("tiles, map and colours as C source text"));
    EXPECT_EQ(header.find("colour "), std::string::npos);
    EXPECT_EQ(shell("cc " + strictc + " -c map.c", folder).status, 0);

    // The first three have a bad value: a leading digit, a hyphen, and a quote that would end the
    // #include string early. The last two are valid values given without --linkable.
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"--linkable", "--prefix", "2d"}, "--prefix takes a C identifier"},
        {{"--linkable", "--prefix", "a-b"}, "--prefix takes a C identifier"},
        {{"--linkable", "--header", "we\"ird.h"}, "the header's name cannot stand"},
        {{"--prefix", "level"}, "--prefix and --header go with --linkable"},
        {{"--header", "x.h"}, "--prefix and --header go with --linkable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        std::vector<std::string> args{"export", "tiles.dat", "out.c"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessResult run = tool(args, folder.string());
        EXPECT_EQ(run.status, 2);
        // rfind from position 0 can match only at the start, so the message must open the error
        // output.
        EXPECT_EQ(run.err.rfind(std::string("mosarix-tool: ") + c.problem, 0), 0u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "out.c"));
    }
}

// A game that draws the whole map from the tiles, built with AddressSanitizer:
// every cell's tile must be inside the tiles array.
const char* walkersource = R"(#include <stdio.h>
#include "walk.h"
int main(void) {
    long sum = 0;
    int r, c, y, x;
    for (r = 0; r < WALK_NUMROWS; ++r)
        for (c = 0; c < WALK_NUMCOLS; ++c)
            for (y = 0; y < WALK_TILEHEIGHT; ++y)
                for (x = 0; x < WALK_TILEWIDTH; ++x) sum += walk_tiles[walk_map[r][c]][y][x];
    printf("%d %ld\n", WALK_NUMTILES, sum);
    return 0;
}
)";

// The map names tiles that the file does not store, and the exported array must still be long
// enough to index with each cell. The walker program reads the pixels through the map, and its sum
// shows that the added tiles are all zero.
TEST(ToolLinkableExport, TheTilesArrayCoversEveryTileTheMapNames) {
    const std::filesystem::path folder = testfolder();
    // Two tiles stored, the map naming tile 255 and tiles between.
    datafile file = sample(16, 2, 20, 11);
    file.cells[7] = 255;
    file.cells[8] = 40;
    writefile(folder / "walk.dat", file);
    ASSERT_EQ(
        tool({"export", "walk.dat", "walk.c", "--linkable", "--header", "walk.h"}, folder.string())
            .status,
        0);
    std::ofstream(folder / "main.c") << walkersource;
    // AddressSanitizer ends the program with a non-zero status on a read outside a global array,
    // so the status check below catches an array that is too short.
    const ProcessResult built =
        shell("cc " + strictc + " -fsanitize=address -g -o game walk.c main.c", folder);
    ASSERT_EQ(built.status, 0) << built.err;
    const ProcessResult run = shell("./game", folder);
    ASSERT_EQ(run.status, 0) << run.err;
    long sum = 0;
    // Cells 255 and 40 are left out because file.tiles has two entries; the sums match only if
    // their exported tiles add nothing.
    for (unsigned char cell : file.cells)
        if (cell < 2)
            for (unsigned char v : file.tiles[cell])
                sum += v;
    // The count is the highest tile named plus one, 255 + 1 = 256, not the 2 stored.
    EXPECT_EQ(run.out, "256 " + std::to_string(sum) + "\n");
}

// A missing map or palette is no error: the export fills in defaults, exits with 0 and says so on
// standard output. The notes depend on the items asked for, so --tiles alone prints none.
TEST(ToolLinkableExport, AFileWithoutMapOrColoursSaysWhatTheExportHolds) {
    const std::filesystem::path folder = testfolder();
    datafile file = sample(16, 3, 20, 11);
    file.hasmap = false;
    file.hascolours = false;
    writefile(folder / "bare.dat", file);
    const ProcessResult run = tool({"export", "bare.dat", "bare.c", "--linkable"}, folder.string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "mosarix-tool: bare.dat has no map; bare.c holds the blank 20 x 11 map\n"
                       "mosarix-tool: bare.dat has no colours; bare.c holds the start-up "
                       "colours\n");
    const std::string source = readtext(folder / "bare.c");
    EXPECT_NE(source.find("#define BARE_NUMROWS     11\n"), std::string::npos)
        << source.substr(0, 900);
    // Only the tiles asked for: nothing to say.
    const ProcessResult tiles =
        tool({"export", "bare.dat", "tiles.c", "--linkable", "--tiles"}, folder.string());
    ASSERT_EQ(tiles.status, 0) << tiles.err;
    EXPECT_EQ(tiles.out, "");
}

} // namespace
