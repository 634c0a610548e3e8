// import LEVEL.tmx | LEVEL.tmj: maps that Tiled's own command line writes,
// in every layer format, as TMX and as JSON, with a JSON and a TSX tileset,
// flipped tiles, two tilesets, a layer in a group, a hidden layer and a
// colour key, each imported into a fresh file with the defaults and drawn
// as Tiled's own renderer draws it, pixel for pixel at the colour map's 6
// bits.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

const std::string fixture = std::string(MOSARIX_SOURCE_DIR) + "/tests/tool/tiledfixture.py";

ProcessResult offscreen(const std::filesystem::path& folder, std::vector<std::string> command) {
    command.insert(command.begin(),
                   {"/usr/bin/env", "QT_QPA_PLATFORM=offscreen",
                    "XDG_RUNTIME_DIR=" + folder.string(), "TMPDIR=" + folder.string()});
    return testsupport::runprocess(command, {}, folder.string());
}

// The map's layer encoding as a TMX written by Tiled says it.
std::string dataelement(const std::filesystem::path& tmx) {
    const std::string text = readtext(tmx);
    const std::size_t at = text.find("<data");
    return at == std::string::npos ? "" : text.substr(at, text.find('>', at) - at + 1);
}

TEST(ToolTiledMaps, MapsTiledWritesDrawAsTiledDrawsThem) {
    const struct {
        const char* format;
        const char* form; // the fixture's: tmx or json
        const char* data; // Tiled's TMX <data> for it
    } cases[] = {
        {"xml", "tmx", "<data>"},
        {"csv", "tmx", "<data encoding=\"csv\">"},
        {"csv", "json", "<data encoding=\"csv\">"},
        {"base64", "tmx", "<data encoding=\"base64\">"},
        {"base64", "json", "<data encoding=\"base64\">"},
        {"zlib", "tmx", "<data encoding=\"base64\" compression=\"zlib\">"},
        {"gzip", "json", "<data encoding=\"base64\" compression=\"gzip\">"},
        {"zstd", "tmx", "<data encoding=\"base64\" compression=\"zstd\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.form);
        const std::filesystem::path folder = testfolder();
        ASSERT_EQ(tool({"new", "start.dat"}, folder.string()).status, 0);
        ASSERT_EQ(tool({"palette", "start.dat", "start.gpl"}, folder.string()).status, 0);
        const ProcessResult made =
            testsupport::runprocess({pythonbinary, fixture, "make", folder.string(),
                                     (folder / "start.gpl").string(), c.format, c.form});
        ASSERT_EQ(made.status, 0) << made.err;
        const std::string source =
            std::string("fixture.") + (c.form == std::string("tmx") ? "tmx" : "tmj");

        // Tiled reads the fixture and writes it as TMX and as JSON; its
        // renderer draws the reference.
        for (const char* out : {"tiled.tmx", "tiled.tmj"}) {
            const ProcessResult run = offscreen(
                folder, {"tiled", "--export-map",
                         std::string(out).ends_with("tmx") ? "tmx" : "json", source, out});
            ASSERT_EQ(run.status, 0) << run.out << run.err;
        }
        EXPECT_EQ(dataelement(folder / "tiled.tmx"), c.data);
        const ProcessResult drawn = offscreen(folder, {"tmxrasterizer", "tiled.tmx", "tiled.png"});
        ASSERT_EQ(drawn.status, 0) << drawn.err;

        // The fixture itself too, and with a byte order mark before it.
        std::ofstream(folder / ("bom-" + source), std::ios::binary)
            << "\xEF\xBB\xBF" << readtext(folder / source);
        for (const std::string& map :
             {std::string("tiled.tmx"), std::string("tiled.tmj"), source, "bom-" + source}) {
            SCOPED_TRACE(map);
            ASSERT_EQ(tool({"new", "fresh.dat", "--force"}, folder.string()).status, 0);
            const ProcessResult run = tool({"import", map, "fresh.dat"}, folder.string());
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            ASSERT_EQ(tool({"render", "fresh.dat", "fresh.png"}, folder.string()).status, 0);
            const ProcessResult compared = testsupport::runprocess(
                {pythonbinary, fixture, "compare", (folder / "fresh.png").string(),
                 (folder / "tiled.png").string()});
            ASSERT_EQ(compared.status, 0) << compared.err;
            EXPECT_EQ(compared.out, "0\n") << "pixels that differ";
        }
    }
}

} // namespace
