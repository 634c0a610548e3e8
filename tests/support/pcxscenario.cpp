/*
 * Prepares picture files for import scenarios, builds the script text that imports and saves, and
 * parses the saved data file. A test takes a fixture, runs the script in the fixture's folder,
 * then compares the saved tiles and colours with Pillow's reading.
 */
#include "support/pcxscenario.h"

#include "document/document.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace testsupport {

namespace {

constexpr std::size_t HEADERBYTES = 16;
// The numbers are fixed-width text: 5 letters, three fields of 3 digits and the star make 15
// bytes.
constexpr std::size_t TILESHEADBYTES = 15; // "TILES" width height count "*"
constexpr std::size_t MAPHEADBYTES = 12;   // "MAP" columns rows "*"
constexpr std::size_t COLSHEADBYTES = 9;   // "COLS256 *"

} // namespace

PcxFixture pcxfixture(PcxEncoder encoder, int width, int height, int seed, const std::string& name,
                      const std::string& workdir) {
    PcxFixture fixture;
    fixture.workdir = workdir.empty() ? makeworkdir() : workdir;
    const std::filesystem::path made = makepcx(encoder, fixture.workdir, width, height, seed);
    // With no picture made, the caller gets a fixture whose workdir is set but whose file and
    // picture are empty.
    if (made.empty()) return fixture;
    fixture.file = std::filesystem::path(fixture.workdir) / name;
    std::filesystem::rename(made, fixture.file);
    fixture.picture = pillowdecode(fixture.file);
    EXPECT_EQ(fixture.picture.width, width);
    EXPECT_EQ(fixture.picture.height, height);
    return fixture;
}

std::string importoffered() {
    return "key f\nkey i\nkey Enter\n";
}

std::string importnamed(const std::string& name) {
    std::string script = "key f\nkey i\n";
    // One Backspace for each of the ten characters of the offered name, so the typed name starts
    // from an empty field.
    for (std::size_t i = 0; i < std::strlen("import.pcx"); ++i)
        script += "key Backspace\n";
    return script + "type " + name + "\nkey Enter\n";
}

std::string leaveandsave() {
    return "key Esc\nkey f\nkey s\n";
}

SavedDocument saveddocument(const std::string& path) {
    SavedDocument document;
    const bytevector file = filebytes(path);
    std::size_t at = HEADERBYTES;
    int width = 0;
    int height = 0;
    int count = 0;
    // Both ends are clamped to the file size, so a missing or short file gives a short or empty
    // head that fails the scan instead of reading past the end.
    const std::string head(file.begin() + static_cast<long>(std::min(at, file.size())),
                           file.begin() +
                               static_cast<long>(std::min(at + TILESHEADBYTES, file.size())));
    if (std::sscanf(head.c_str(), "TILES%3d%3d%3d", &width, &height, &count) != 3) {
        ADD_FAILURE() << path << " has no tiles section";
        return document;
    }
    at += TILESHEADBYTES;
    const std::size_t tilebytes = static_cast<std::size_t>(width * height);
    document.tilewidth = width;
    document.tiles.assign(256, std::vector<std::uint8_t>(tilebytes, 0));
    // Stops at the first tile the file doesn't hold in full; that tile and the later ones keep
    // their zeros.
    for (int t = 0; t < count && at + tilebytes <= file.size(); ++t, at += tilebytes)
        std::copy_n(file.begin() + static_cast<long>(at), tilebytes, document.tiles[t].begin());
    int cols = 0;
    int rows = 0;
    const std::string rest(file.begin() + static_cast<long>(std::min(at, file.size())), file.end());
    std::size_t colours = 0;
    // Without a map, colours stays 0 and the palette is looked for right after the tiles. A 20 x
    // 10 map gives 12 + 200 = 212, so the colour bytes start at 221 in rest.
    if (std::sscanf(rest.c_str(), "MAP%4d%4d", &cols, &rows) == 2)
        colours = MAPHEADBYTES + static_cast<std::size_t>(cols * rows);
    // The size test comes first because compare throws when its position lies past the end of the
    // string.
    if (colours + COLSHEADBYTES + 768 <= rest.size() && rest.compare(colours, 4, "COLS") == 0)
        document.colours.assign(rest.begin() + static_cast<long>(colours + COLSHEADBYTES),
                                rest.begin() + static_cast<long>(colours + COLSHEADBYTES + 768));
    return document;
}

} // namespace testsupport
