// info: what a data file holds, as text and as JSON.
#include "platform/adapter/bios.h"
#include "tool/toolsupport.h"

#include <cstring>

namespace {

using namespace tooltest;

// 13 tiles; a 20 x 11 map whose cells use tile t counts[t] times; the
// start-up palette with entries 7 and 200 changed.
datafile counted() {
    // The counts must add up to 220, the 20 x 11 cells of the map; to raise one, lower another.
    datafile file = sample(16, 13, 20, 11);
    const int counts[13] = {5, 10, 20, 30, 9, 20, 8, 7, 6, 4, 3, 40, 58};
    file.cells.clear();
    for (int t = 0; t < 13; ++t) {
        // The cells come in runs, five of tile 0, then ten of tile 1 and so on. Only the totals
        // matter to info, not where the cells lie.
        file.cells.insert(file.cells.end(), static_cast<std::size_t>(counts[t]),
                          static_cast<unsigned char>(t));
    }
    const std::uint8_t* startup = bios::defaultpalette();
    file.palette.assign(startup, startup + 768);
    // A colour takes three bytes, so entry 7 starts at 7 * 3 = 21 and entry 200 at 200 * 3 = 600.
    file.palette[21] = 1;
    file.palette[22] = 2;
    file.palette[23] = 3;
    file.palette[600] = 63;
    file.palette[601] = 0;
    file.palette[602] = 63;
    return file;
}

// The whole output is compared, spacing included, so any change to the wording or the column
// widths of info has to be made here too. Tiles 2 and 5, with 20 cells each, test the order of
// equals.
TEST(ToolInfo, NamesSectionsSizesTheTenMostUsedTilesAndTheChangedColours) {
    const std::filesystem::path folder = testfolder();
    const std::string name = (folder / "tiles.dat").string();
    writefile(name, counted());
    const ProcessResult run = tool({"info", name});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Equal counts: the lower tile number first; tiles 0, 9 and 10 are not among the ten.
    EXPECT_EQ(run.out, "file: " + name +
                           "\n"
                           "sections: tiles, map, colours\n"
                           "tile size: 16 x 16\n"
                           "tiles stored: 13\n"
                           "map: 20 x 11 cells\n"
                           "most used tiles:\n"
                           "  tile  12: 58 cells\n"
                           "  tile  11: 40 cells\n"
                           "  tile   3: 30 cells\n"
                           "  tile   2: 20 cells\n"
                           "  tile   5: 20 cells\n"
                           "  tile   1: 10 cells\n"
                           "  tile   4: 9 cells\n"
                           "  tile   6: 8 cells\n"
                           "  tile   7: 7 cells\n"
                           "  tile   8: 6 cells\n"
                           "colours changed from the start-up palette: 2\n"
                           "  colour   7:  1  2  3\n"
                           "  colour 200: 63  0 63\n");
}

// Prints the parsed fields in Python's notation, where a JSON null reads None. The file name is
// left out because it differs with each run's folder; the test checks it separately.
const char* jsonfields = R"(import json, sys
d = json.loads(sys.stdin.read() if len(sys.argv) < 2 else open(sys.argv[1]).read())
print(d["sections"], d["tilesize"], d["tilesstored"])
m = d["map"]
print(None if m is None else (m["columns"], m["rows"], [(u["tile"], u["cells"]) for u in m["mostused"]]))
c = d["changedcolours"]
print(None if c is None else [(e["index"], e["rgb"]) for e in c])
)";

TEST(ToolInfo, JsonGivesTheSameToAJsonReader) {
    struct jsoncase {
        datafile file;
        std::vector<std::string> flags;
        std::string fields;
    };
    // A file with no section at all: the tile count, the map and the colours must then be null,
    // not zero or missing. The tile size is still given, 8 with /8 and 16 without.
    datafile empty;
    empty.hastiles = empty.hasmap = empty.hascolours = false;
    const std::vector<jsoncase> cases = {
        {counted(),
         {},
         "['tiles', 'map', 'colours'] 16 13\n"
         "(20, 11, [(12, 58), (11, 40), (3, 30), (2, 20), (5, 20), (1, 10), (4, 9), (6, 8), (7, "
         "7), (8, 6)])\n"
         "[(7, [1, 2, 3]), (200, [63, 0, 63])]\n"},
        {empty, {"/8"}, "[] 8 None\nNone\nNone\n"},
        {empty, {}, "[] 16 None\nNone\nNone\n"},
    };
    // Python's own parser reads the output, so a syntax error fails as surely as a wrong value.
    for (const jsoncase& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::filesystem::path folder = testfolder();
        // A name JSON must escape.
        const std::string name = (folder / "a \"quoted\"\\name.dat").string();
        writefile(name, c.file);
        std::vector<std::string> args{"info", "--json", name};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const ProcessResult run = tool(args);
        ASSERT_EQ(run.status, 0) << run.err;
        // Closed at the end of the statement, before Python opens the file.
        std::ofstream(folder / "info.json") << run.out;
        const ProcessResult read = python(jsonfields, {(folder / "info.json").string()});
        // The output is added to the message to show what the parser stumbled over.
        ASSERT_EQ(read.status, 0) << read.err << run.out;
        EXPECT_EQ(read.out, c.fields);
        // The name must come back from the parser exactly as it was given, quotes and backslash
        // included.
        const ProcessResult file =
            python("import json, sys; print(json.load(open(sys.argv[1]))['file'])",
                   {(folder / "info.json").string()});
        EXPECT_EQ(file.out, name + "\n");
    }
}

} // namespace
