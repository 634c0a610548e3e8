// palette: the colour map as a GIMP palette, read back by a parser written
// from that format's definition, and as a JASC palette.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

struct gplpalette {
    std::string error; // empty when the file is well-formed
    std::string name;
    std::vector<int> components;
};

// "GIMP Palette" on the first line; then optional "Name:" and "Columns:"
// lines; "#" lines are comments; every other line is a colour: three decimal
// numbers 0 to 255 separated by white space, then an optional name.
gplpalette parsegpl(const std::string& text) {
    gplpalette palette;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != "GIMP Palette") {
        palette.error = "no \"GIMP Palette\" line";
        return palette;
    }
    bool inheader = true;
    while (std::getline(lines, line)) {
        if (inheader && line.rfind("Name: ", 0) == 0) {
            palette.name = line.substr(6);
            continue;
        }
        if (inheader && line.rfind("Columns: ", 0) == 0) continue;
        if (line.empty() || line[0] == '#') continue;
        inheader = false;
        std::istringstream fields(line);
        int red = -1, green = -1, blue = -1;
        if (!(fields >> red >> green >> blue) || red < 0 || red > 255 || green < 0 || green > 255 ||
            blue < 0 || blue > 255) {
            palette.error = "bad colour line \"" + line + "\"";
            return palette;
        }
        palette.components.insert(palette.components.end(), {red, green, blue});
    }
    return palette;
}

std::vector<int> eightbitpalette(const datafile& file) {
    std::vector<int> palette;
    for (unsigned char c : file.palette)
        palette.push_back(eightbit(c));
    return palette;
}

TEST(ToolPalette, GplHoldsTheColourMapInEightBitsNamedAfterTheFile) {
    const std::filesystem::path folder = testfolder();
    const datafile file = sample(16, 1, 20, 11);
    writefile(folder / "level.one.dat", file);
    const ProcessResult run =
        tool({"palette", (folder / "level.one.dat").string(), (folder / "colours.gpl").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    const gplpalette palette = parsegpl(readtext(folder / "colours.gpl"));
    ASSERT_EQ(palette.error, "");
    EXPECT_EQ(palette.name, "level.one");
    EXPECT_EQ(palette.components, eightbitpalette(file));
}

TEST(ToolPalette, PalIsAJascPaletteOfCrLfLines) {
    const std::filesystem::path folder = testfolder();
    const datafile file = sample(8, 1, 40, 22);
    writefile(folder / "tiles.dat", file);
    ASSERT_EQ(tool({"palette", (folder / "tiles.dat").string(), (folder / "colours.PAL").string()})
                  .status,
              0);
    std::string expected = "JASC-PAL\r\n0100\r\n256\r\n";
    const std::vector<int> palette = eightbitpalette(file);
    for (int i = 0; i < 256; ++i) {
        expected += std::to_string(palette[static_cast<std::size_t>(3 * i)]) + " " +
                    std::to_string(palette[static_cast<std::size_t>(3 * i + 1)]) + " " +
                    std::to_string(palette[static_cast<std::size_t>(3 * i + 2)]) + "\r\n";
    }
    EXPECT_EQ(readtext(folder / "colours.PAL"), expected);
}

} // namespace
