// import LEVEL.tmx: maps that mosarix-tool wrote, rewritten by Tiled's own
// command line and by hand in every layer encoding, read back and drawn to
// the same picture; and the maps it refuses, leaving the data file as it was.
#include "platform/adapter/bios.h"
#include "tool/toolsupport.h"

#include <set>

namespace {

using namespace tooltest;

// The script writes altered copies of a TMX map: its arguments are the kind of change, the map to
// read and the map to write.
const std::string variants = std::string(MOSARIX_SOURCE_DIR) + "/tests/tool/tmxvariants.py";

// A level whose first 16 colours are the start-up ones, so that a fresh
// file that takes its colours draws it with the same palette.
datafile level(int size) {
    // 200 tiles in a map of 33 x 19 cells. The 627 cells are the count that the "short" refusal
    // further down names, so a change of these sizes changes that message too.
    datafile file = sample(size, 200, 33, 19);
    // 48 bytes are 16 colours of three bytes each; the rest of the palette stays as the sample
    // made it.
    std::copy(bios::defaultpalette(), bios::defaultpalette() + 48, file.palette.begin());
    return file;
}

// The input is always level.tmx, so the tool's tmx command must have run in the folder first. A
// failed ASSERT here leaves this helper alone: the test that called it goes on.
void makevariant(const std::string& kind, const std::filesystem::path& folder,
                 const std::string& out) {
    const ProcessResult made = testsupport::runprocess(
        {pythonbinary, variants, kind, (folder / "level.tmx").string(), (folder / out).string()});
    ASSERT_EQ(made.status, 0) << made.err;
}

// Tiled's command line, offscreen: the map read and written in format; its
// lock file goes in the folder.
void tiledexport(const std::filesystem::path& folder, const std::string& format,
                 const std::string& in, const std::string& out) {
    // The process runs in the folder, so in and out are plain names there. The offscreen platform
    // lets Qt start without a display.
    const ProcessResult run = testsupport::runprocess(
        {"/usr/bin/env", "QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + folder.string(),
         "TMPDIR=" + folder.string(), "tiled", "--export-map", format, in, out},
        {}, folder.string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // The exit status is not taken as proof of a written map: a missing file is reported here,
    // where the export is at fault, and not by a later import.
    ASSERT_TRUE(std::filesystem::exists(folder / out)) << out;
}

// The map's encoding as the TMX says it.
std::string dataelement(const std::filesystem::path& tmx) {
    // Gives the opening tag of the first data element, both brackets included, such as <data
    // encoding="csv">, or an empty string when the text has none. Later data elements are not
    // looked at.
    const std::string text = readtext(tmx);
    const std::size_t at = text.find("<data");
    return at == std::string::npos ? "" : text.substr(at, text.find('>', at) - at + 1);
}

TEST(ToolImportTmx, MapsRewrittenByTiledAndByHandDrawTheSamePicture) {
    for (int size : {16, 8}) {
        SCOPED_TRACE(size);
        const std::filesystem::path folder = testfolder();
        writefile(folder / "level.dat", level(size));
        ASSERT_EQ(tool({"tmx", "level.dat", "level.tmx"}, folder.string()).status, 0);
        ASSERT_EQ(tool({"render", "level.dat", "level.png"}, folder.string()).status, 0);
        // The one expected picture for this tile size; each map below must lead back to exactly
        // these bytes.
        const bytes drawn = readbytes(folder / "level.png");

        // Each entry pairs a map's file name with the encoding its layer is expected to have. A
        // compression follows the encoding after a space, as in "base64 zlib".
        std::vector<std::pair<std::string, std::string>> maps = {{"level.tmx", "csv"}};
        tiledexport(folder, "tmx", "level.tmx", "tiled.tmx");
        maps.push_back({"tiled.tmx", "csv"});
        // A detour through Tiled's JSON format and back to TMX, so that the map imported has been
        // through two of its writers.
        tiledexport(folder, "json", "level.tmx", "tiled.json");
        tiledexport(folder, "tmx", "tiled.json", "fromjson.tmx");
        maps.push_back({"fromjson.tmx", "csv"});
        // Each kind is imported twice: as the script wrote it, and as Tiled wrote it after reading
        // the script's map.
        for (const std::string kind : {"base64", "zlib", "gzip", "zstd", "tsx"}) {
            makevariant(kind, folder, kind + ".tmx");
            tiledexport(folder, "tmx", kind + ".tmx", "tiled-" + kind + ".tmx");
            // The kind tsx changes where the tileset is kept and not how the cells are written, so
            // its layer stays csv. The three compressed kinds become "base64 zlib", "base64 gzip"
            // and "base64 zstd".
            const std::string encoding = kind == "tsx"      ? "csv"
                                         : kind == "base64" ? "base64"
                                                            : "base64 " + kind;
            maps.push_back({kind + ".tmx", encoding});
            maps.push_back({"tiled-" + kind + ".tmx", encoding});
        }
        for (const auto& [name, encoding] : maps) {
            SCOPED_TRACE(name);
            // Tiled keeps each map's layer encoding and the external tileset.
            const std::string data = dataelement(folder / name);
            // The part before the space is looked for in the tag: "base64 gzip" gives "base64".
            // For "csv" find returns npos, and substr then takes the whole word.
            EXPECT_NE(data.find(encoding.substr(0, encoding.find(' '))), std::string::npos) << data;
            // Matches both tsx.tmx and tiled-tsx.tmx; the reference to the outside tileset must
            // still be there after Tiled has rewritten the map.
            if (name.find("tsx") != std::string::npos) {
                EXPECT_NE(readtext(folder / name).find("source=\"tiles/set.tsx\""),
                          std::string::npos);
            }
            // Each map starts from a new file, so no tiles or colours of the map before it can
            // help. --force is there because fresh.dat exists from the second map on.
            std::vector<std::string> fresh{"new", "fresh.dat", "--force"};
            if (size == 8) fresh.push_back("/8");
            ASSERT_EQ(tool(fresh, folder.string()).status, 0);
            const ProcessResult run =
                tool({"import", name, "fresh.dat", "--colours"}, folder.string());
            // For zstd alone a failed import is accepted, and then only with this message; where
            // the library is built in, the map goes through the full check below.
            if (encoding == "base64 zstd" && run.status != 0) {
                // A build without libzstd says so.
                EXPECT_NE(run.err.find("built without libzstd"), std::string::npos) << run.err;
                continue;
            }
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            ASSERT_EQ(tool({"render", "fresh.dat", "fresh.png"}, folder.string()).status, 0);
            // The pictures are compared and not the data files, since the import may number the
            // tiles otherwise than level.dat does.
            EXPECT_TRUE(samebytes(readbytes(folder / "fresh.png"), drawn));
        }
    }
}

TEST(ToolImportTmx, AMapThroughTiledComesBackIntoItsFileByteForByte) {
    const std::filesystem::path folder = testfolder();
    writefile(folder / "level.dat", level(16));
    const bytes before = readbytes(folder / "level.dat");
    ASSERT_EQ(tool({"tmx", "level.dat", "level.tmx"}, folder.string()).status, 0);
    tiledexport(folder, "tmx", "level.tmx", "tiled.tmx");
    // The target is the file the map came from, so its tiles are already there. Without --colours,
    // --at or --empty the import must find them again and change no byte of tiles, map or palette.
    const ProcessResult run = tool({"import", "tiled.tmx", "level.dat"}, folder.string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(samebytes(readbytes(folder / "level.dat"), before));
}

// The map cells of a data file with all three sections.
bytes mapcells(const bytes& data, int size) {
    // The tile count is text in the three characters from offset 27; stoi stops at a space, so "22
    // " reads as 22.
    const int count = std::stoi(std::string(data.begin() + 27, data.begin() + 30));
    // The tiles start at offset 31, and 12 more bytes stand between them and the cells. With 200
    // tiles of 16 x 16 the cells start at 31 + 51200 + 12 = 51243.
    const std::size_t at = 16 + 15 + static_cast<std::size_t>(size * size * count) + 12;
    // The cells run up to the last 777 bytes of the file. A file without all three sections would
    // give wrong bounds here.
    return bytes(data.begin() + static_cast<long>(at), data.end() - 9 - 768);
}

TEST(ToolImportTmx, EmptyCellsAreBlankOrTheTileNamedAndAClashIsRefused) {
    const std::filesystem::path folder = testfolder();
    const datafile file = level(16);
    writefile(folder / "level.dat", file);
    ASSERT_EQ(tool({"tmx", "level.dat", "level.tmx"}, folder.string()).status, 0);
    // In this variant every third cell is empty, counted row by row from cell 0; the checks below
    // rely on that with % 3.
    makevariant("empty", folder, "empty.tmx");
    // The defaults: empty cells blank, in colour 0, as the map's program
    // draws them, whatever tile 0 of the file was.
    writefile(folder / "to.dat", file);
    ASSERT_EQ(tool({"import", "empty.tmx", "to.dat"}, folder.string()).status, 0);
    ASSERT_EQ(tool({"render", "to.dat", "to.png"}, folder.string()).status, 0);
    const pillowimage drawn = pillowread((folder / "to.png").string());
    // Checked before the loop because the cell number is worked out from file.cols and mappixel is
    // asked for the same x.
    ASSERT_EQ(drawn.width, file.cols * 16);
    int wrong = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            // Pixel (40, 20) lies in cell 1 * 33 + 2 = 35, which is not a multiple of 3 and must
            // show the level's own pixel. Pixel (0, 16) lies in cell 33, an empty one, and must be
            // 0.
            const int cell = y / 16 * file.cols + x / 16;
            // Differences are counted and checked once after the loops, so a bad picture gives one
            // failure and not one for each of its 160512 pixels.
            wrong += drawn.at(x, y) != (cell % 3 == 0 ? 0 : file.mappixel(x, y));
        }
    }
    EXPECT_EQ(wrong, 0);

    // --empty 7: those cells are tile 7, which no other cell takes.
    ASSERT_EQ(tool({"new", "fresh.dat"}, folder.string()).status, 0);
    ASSERT_EQ(tool({"import", "empty.tmx", "fresh.dat", "--empty", "7"}, folder.string()).status,
              0);
    const bytes cells = mapcells(readbytes(folder / "fresh.dat"), 16);
    ASSERT_EQ(cells.size(), file.cells.size());
    // Comparing the two conditions tests both directions: an empty cell that is not tile 7 fails,
    // and so does a filled cell that is.
    for (std::size_t i = 0; i < cells.size(); ++i)
        ASSERT_EQ(cells[i] == 7, i % 3 == 0) << i;

    // --at and --empty both given, the tile named among the new ones.
    std::set<int> used;
    // Collects the distinct tiles of the 418 filled cells. An empty file has to store each of
    // them, so the size of the set is the number of new tiles the message must name.
    for (std::size_t i = 0; i < file.cells.size(); ++i)
        if (i % 3 != 0) used.insert(file.cells[i]);
    ASSERT_EQ(tool({"new", "clash.dat"}, folder.string()).status, 0);
    const bytes before = readbytes(folder / "clash.dat");
    const ProcessResult run =
        tool({"import", "empty.tmx", "clash.dat", "--at", "0", "--empty", "5"}, folder.string());
    EXPECT_EQ(run.status, 1);
    // From --at 0 the new tiles take the numbers 0 to size - 1, and 5 falls among them. The whole
    // text is compared, so the range and the count must both be right.
    EXPECT_EQ(run.err, "mosarix-tool: empty.tmx: --empty 5 is one of the tiles 0 to " +
                           std::to_string(used.size() - 1) + " that the map's " +
                           std::to_string(used.size()) + " new tiles take from --at 0\n");
    // The clash must be found before anything is written.
    EXPECT_TRUE(samebytes(readbytes(folder / "clash.dat"), before));
}

TEST(ToolImportTmx, LayersOfOtherKindsAreNamedOnlyWhenTheImportIsDone) {
    const std::filesystem::path folder = testfolder();
    writefile(folder / "level.dat", level(16));
    ASSERT_EQ(tool({"tmx", "level.dat", "level.tmx"}, folder.string()).status, 0);
    makevariant("objects", folder, "objects.tmx");
    ASSERT_EQ(tool({"new", "to.dat"}, folder.string()).status, 0);
    const ProcessResult run = tool({"import", "objects.tmx", "to.dat"}, folder.string());
    // Leaving out a layer of another kind is a notice and not a failure: the status stays 0 while
    // the text goes to the error output.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "mosarix-tool: objects.tmx: only tile layers are taken; left out: "
                       "\"things\"\n");
    // The same map with a tile id past its tileset: the refusal alone.
    const ProcessResult made =
        testsupport::runprocess({pythonbinary, variants, "outside",
                                 (folder / "objects.tmx").string(), (folder / "bad.tmx").string()});
    // The script was run directly because makevariant reads level.tmx. Starting from objects.tmx
    // gives bad.tmx both the object layer and the tile id outside the tileset.
    ASSERT_EQ(made.status, 0) << made.err;
    const ProcessResult bad = tool({"import", "bad.tmx", "to.dat"}, folder.string());
    EXPECT_EQ(bad.status, 1);
    // Comparing the whole error output shows that the notice about "things" is absent when the
    // import is refused.
    EXPECT_EQ(bad.err, "mosarix-tool: bad.tmx: the cell at column 7, row 0 holds tile id 257, "
                       "which is not in the tileset\n");
}

TEST(ToolImportTmx, LayerTakesOneLayerByName) {
    const std::filesystem::path folder = testfolder();
    writefile(folder / "level.dat", level(16));
    ASSERT_EQ(tool({"tmx", "level.dat", "level.tmx"}, folder.string()).status, 0);
    makevariant("twolayers", folder, "two.tmx");
    ASSERT_EQ(tool({"new", "to.dat"}, folder.string()).status, 0);
    const ProcessResult run =
        tool({"import", "two.tmx", "to.dat", "--layer", "overlay"}, folder.string());
    EXPECT_EQ(run.status, 0) << run.err;
    // With a layer named, the other tile layer is passed over without a notice.
    EXPECT_EQ(run.err, "");
    // A hidden layer is taken when named; a map whose tile layers are all
    // hidden is refused without --layer.
    std::string hidden = readtext(folder / "two.tmx");
    // The attribute goes in right after the seven characters of "<layer ", giving <layer
    // visible="0" and then the old attributes. Moving on by 7 steps past the match; otherwise find
    // would return the same place for ever.
    for (std::size_t at = 0; (at = hidden.find("<layer ", at)) != std::string::npos; at += 7)
        hidden.insert(at + 7, "visible=\"0\" ");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the tool reads it.
    std::ofstream(folder / "hidden.tmx") << hidden;
    EXPECT_EQ(tool({"import", "hidden.tmx", "to.dat", "--layer", "map"}, folder.string()).status,
              0);
    const ProcessResult allhidden = tool({"import", "hidden.tmx", "to.dat"}, folder.string());
    EXPECT_EQ(allhidden.status, 1);
    EXPECT_EQ(allhidden.err, "mosarix-tool: hidden.tmx: every tile layer of the map is hidden\n");
    const ProcessResult none =
        tool({"import", "two.tmx", "to.dat", "--layer", "nothing"}, folder.string());
    EXPECT_EQ(none.status, 1);
    // The message lists the layers that do exist, in the order of the map.
    EXPECT_EQ(none.err, "mosarix-tool: two.tmx: the map has no tile layer \"nothing\" (its tile "
                        "layers: \"map\", \"overlay\")\n");
}

TEST(ToolImportTmx, MapsThatCannotBeTakenAreRefusedNamingWhy) {
    const std::filesystem::path folder = testfolder();
    writefile(folder / "level.dat", level(16));
    ASSERT_EQ(tool({"tmx", "level.dat", "level.tmx"}, folder.string()).status, 0);
    const struct {
        const char* kind;
        const char* reason;
    } cases[] = {
        {"manyflipped", "the map holds 264 distinct tiles, 264 of them not in the file, but "
                        "only 256 tiles from tile 0 to 255 are free for them"},
        {"infinite", "the map is infinite"},
        {"hexagonal", "the map's orientation is \"hexagonal\", not orthogonal"},
        {"smalltiles", "the map's tiles are 8 x 8 and its tileset's 16 x 16, not the data "
                       "file's 16 x 16"},
        {"outside", "the cell at column 7, row 0 holds tile id 257, which is not in the tileset"},
        {"short", "the layer holds 626 cells, not the 627 of its size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        makevariant(c.kind, folder, std::string(c.kind) + ".tmx");
        // Written anew for each case, so a case that did change the file could not affect the next
        // one.
        writefile(folder / "to.dat", sample(16, 3, 20, 11));
        const bytes before = readbytes(folder / "to.dat");
        const ProcessResult run =
            tool({"import", std::string(c.kind) + ".tmx", "to.dat"}, folder.string());
        EXPECT_EQ(run.status, 1);
        // The script's maps must give exactly this one line, unlike the handwritten files below,
        // where the start of the message is enough.
        EXPECT_EQ(run.err, "mosarix-tool: " + std::string(c.kind) + ".tmx: " + c.reason + "\n");
        EXPECT_TRUE(samebytes(readbytes(folder / "to.dat"), before));
    }
    // Files that are not maps, and maps the data file cannot hold.
    const struct {
        const char* name;
        // Null for f.tmx, which is made from level.tmx before the loop because it needs a complete
        // map around the changed picture name.
        const char* text;
        // Begins with the file the message blames, which for f.tmx is the picture huge.png and not
        // the map.
        const char* reason;
    } hand[] = {
        {"a.tmx", "<map orientation=\"orthogonal\" width=\"2\"", "a.tmx: not well-formed XML"},
        {"b.tmx", "<tileset/>", "b.tmx: not a TMX map (its root is <tileset>)"},
        {"c.tmx",
         "<map orientation=\"orthogonal\" width=\"300\" height=\"200\" tilewidth=\"16\" "
         "tileheight=\"16\"/>",
         "c.tmx: a map of 300 x 200 cells is 60000 cells, more than the 47929"},
        {"d.tmx",
         "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"16\" "
         "tileheight=\"16\"><tileset firstgid=\"1\" source=\"none.tsx\"/>"
         "<layer width=\"2\" height=\"1\"><data encoding=\"csv\">1,1</data></layer></map>",
         "d.tmx: none.tsx: cannot be opened"},
        {"e.tmx",
         "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"16\" "
         "tileheight=\"16\"><tileset firstgid=\"1\" tilewidth=\"16\" tileheight=\"16\">"
         "<image source=\"level-tiles.png\"/></tileset><layer width=\"2\" height=\"1\">"
         "<data encoding=\"base64\" compression=\"lzma\">AAAA</data></layer></map>",
         "e.tmx: the layer's compression \"lzma\" is not zlib, gzip or zstd"},
        {"f.tmx", nullptr,
         "huge.png: the tileset's picture (200000 x 200000) is larger than 65536 tiles"},
        {"g.tmx",
         "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"16\" "
         "tileheight=\"16\"><tileset firstgid=\"1\" name=\"set\" tilewidth=\"16\" "
         "tileheight=\"16\"><image source=\"\"/></tileset><layer width=\"2\" height=\"1\">"
         "<data encoding=\"csv\">1,1</data></layer></map>",
         "g.tmx: the tileset \"set\" names no picture"},
        {"h.json", "{\"type\": \"map\", \"width\": 2,", "h.json: not well-formed JSON"},
        {"i.tmj", "{\"type\": \"tileset\"}", "i.tmj: not a JSON map"},
    };
    // A tileset picture whose header claims more than any tileset of 256
    // tiles needs, and more memory than there is.
    const char* huge = R"(import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
head = struct.pack('>IIBBBBB', 200000, 200000, 8, 2, 0, 0, 0)
open(sys.argv[1], 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', head) +
    chunk(b'IDAT', zlib.compress(b'\0' * 99)) + chunk(b'IEND', b''))
)";
    // The chunk lengths and checksums are correct, so the size is what gets refused. At 16 x 16
    // the picture would be 12500 x 12500 = 156250000 tiles, and its pixels 120000000000 bytes,
    // while the file holds 99 bytes of picture data before compression.
    ASSERT_EQ(python(huge, {(folder / "huge.png").string()}).status, 0);
    std::string hugemap = readtext(folder / "level.tmx");
    // 15 is the length of "level-tiles.png". If the map did not hold that name, find would give
    // npos and replace would throw, so a changed naming of the tileset picture shows up here.
    hugemap.replace(hugemap.find("level-tiles.png"), 15, "huge.png");
    std::ofstream(folder / "f.tmx") << hugemap;
    for (const auto& c : hand) {
        SCOPED_TRACE(c.name);
        if (c.text != nullptr) std::ofstream(folder / c.name) << c.text;
        writefile(folder / "to.dat", sample(16, 3, 20, 11));
        const bytes before = readbytes(folder / "to.dat");
        const ProcessResult run = tool({"import", c.name, "to.dat"}, folder.string());
        EXPECT_EQ(run.status, 1);
        // rfind from position 0 tests whether the message starts with the reason; text after it,
        // such as a parser's details, is left open.
        EXPECT_EQ(run.err.rfind(std::string("mosarix-tool: ") + c.reason, 0), 0u) << run.err;
        // Even the maps that fail late, at the tileset or its picture, must leave the data file
        // untouched.
        EXPECT_TRUE(samebytes(readbytes(folder / "to.dat"), before));
    }
}

} // namespace
