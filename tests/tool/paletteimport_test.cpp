// palette --import: GIMP and JASC palettes as their programs document them
// into entries 16 to 255, and the lines that are not palette lines.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// The colour map of a data file with all three sections.
bytes colourmapof(const bytes& data) {
    // build() writes the colour section last, so its 768 components (256 entries of red, green and
    // blue) are the final bytes. The data must be at least that long and end with that section, or
    // the range starts in the wrong place.
    return bytes(data.end() - 768, data.end());
}

TEST(ToolPaletteImport, TakesEntriesSixteenOnShiftedAndLeavesTheRest) {
    // A GIMP palette with a name, columns, comments, blank lines, names
    // after the numbers and CR LF ends; and a JASC palette of 20 entries.
    std::string gpl = "GIMP Palette\r\nName: Level one\r\nColumns: 8\r\n# made by hand\r\n";
    std::string jasc = "JASC-PAL\r\n0100\r\n20\r\n";
    // Every component stays within 0 to 255: at i = 19 red is 228, green is 84 and blue is 98.
    for (int i = 0; i < 20; ++i) {
        const int r = i * 12;
        const int g = 255 - i * 9;
        const int b = i * 5 + 3;
        // The separators are a tab and two spaces, odd entries carry a name, and a blank line
        // follows entry 7. If that blank line counted as an entry, entries 16 to 19 would come out
        // one place off.
        gpl += std::to_string(r) + "\t" + std::to_string(g) + "  " + std::to_string(b) +
               (i % 2 ? "\tcolour " + std::to_string(i) : "") + "\r\n" + (i == 7 ? "\r\n" : "");
        jasc += std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + "\r\n";
    }
    // Both texts list the same 20 colours, so one expected colour map serves for either format.
    for (const auto& [name, text] : {std::pair{"in.gpl", gpl}, std::pair{"in.pal", jasc}}) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder = testfolder();
        const datafile file = sample(16, 3, 20, 11);
        writefile(folder / "tiles.dat", file);
        // Binary mode keeps the CR LF ends as written. The temporary stream closes at the end of
        // this statement, so the palette is complete on disk before the tool starts.
        std::ofstream(folder / name, std::ios::binary) << text;
        const ProcessResult run = tool({"palette", "tiles.dat", name, "--import"}, folder.string());
        ASSERT_EQ(run.status, 0) << run.err;
        const bytes after = readbytes(folder / "tiles.dat");
        // Starting from the file's own palette means entries 0 to 15, which the import skips, and
        // 20 to 255, which the text does not reach, must come back unchanged.
        bytes expected = file.palette;
        // The shift by 2 turns 8 bits into the 6 bits stored in the file. Entry 16 is 192, 111, 83
        // in the text and becomes 48, 27, 20.
        for (int i = 16; i < 20; ++i) {
            expected[static_cast<std::size_t>(3 * i)] = static_cast<unsigned char>(i * 12 >> 2);
            expected[static_cast<std::size_t>(3 * i + 1)] =
                static_cast<unsigned char>((255 - i * 9) >> 2);
            expected[static_cast<std::size_t>(3 * i + 2)] =
                static_cast<unsigned char>((i * 5 + 3) >> 2);
        }
        EXPECT_TRUE(samebytes(colourmapof(after), expected));
        const bytes built = file.build();
        // All that comes before the 768 components, the tiles, the map and the colour section's
        // own head included, must match the file as it was built.
        EXPECT_TRUE(samebytes(bytes(after.begin(), after.end() - 768),
                              bytes(built.begin(), built.end() - 768)));
    }
}

// The round trip loses nothing: writing widens c to (c << 2) | (c >> 4), and importing shifts that
// right by 2, which gives c again. For example 33 becomes 134, and 134 >> 2 is 33.
TEST(ToolPaletteImport, GivesBackThePaletteThatPaletteWrote) {
    for (const char* name : {"out.gpl", "out.pal"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder = testfolder();
        const datafile file = sample(8, 2, 40, 22);
        writefile(folder / "from.dat", file);
        ASSERT_EQ(tool({"palette", "from.dat", name}, folder.string()).status, 0);
        ASSERT_EQ(tool({"new", "to.dat", "/8"}, folder.string()).status, 0);
        // Read before the import changes the file, because entries 0 to 15 are expected to keep
        // the colours that "new" gave them.
        const bytes fresh = colourmapof(readbytes(folder / "to.dat"));
        ASSERT_EQ(tool({"palette", "to.dat", name, "--import"}, folder.string()).status, 0);
        bytes expected = fresh;
        // 48 is 16 entries of three components, the first place the import may write.
        std::copy(file.palette.begin() + 48, file.palette.end(), expected.begin() + 48);
        EXPECT_TRUE(samebytes(colourmapof(readbytes(folder / "to.dat")), expected));
    }
}

TEST(ToolPaletteImport, NamesTheBadLineAndLeavesTheFileAsItWas) {
    const struct {
        const char* name;
        const char* text;
        const char* reason;
    } cases[] = {
        {"a.gpl", "GIMP Palette\n1 2 3\n4 5\n", "a.gpl: line 3: not three numbers from 0 to 255"},
        {"b.gpl", "GIMP Palette\nName: x\n1 2 300 big\n", "b.gpl: line 3: a number above 255"},
        {"c.gpl", "GIMP Palette\n1 2 3x\n", "c.gpl: line 2: more than three numbers"},
        {"d.pal", "JASC-PAL\r\n0100\r\n3\r\n1 2 3\r\n4 5 6\r\n",
         "d.pal: line 6: the palette ends after 2 of its 3 entries"},
        {"e.pal", "JASC-PAL\r\n0200\r\n1\r\n1 2 3\r\n", "e.pal: line 2: not the version 0100"},
        {"f.pal", "JASC-PAL\r\n0100\r\nmany\r\n", "f.pal: line 3: not the number of entries"},
        {"g.pal", "JASC-PAL\r\n0100\r\n1\r\n1 2 3\r\n4 5 6\r\n",
         "g.pal: line 5: more entries than line 3 counts"},
        {"h.txt", "RIFF\n", "h.txt: neither a GIMP palette"},
        {"none.gpl", nullptr, "none.gpl: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = testfolder();
        const bytes before = sample(16, 3, 20, 11).build();
        writebytes(folder / "tiles.dat", before);
        // A null text stands for a palette that does not exist, so nothing is created for it.
        if (c.text != nullptr) std::ofstream(folder / c.name, std::ios::binary) << c.text;
        const ProcessResult run =
            tool({"palette", "tiles.dat", c.name, "--import"}, folder.string());
        EXPECT_EQ(run.status, 1);
        // rfind from position 0 matches only at the start, so a reason may be just the opening of
        // the message, as the one for h.txt is.
        EXPECT_EQ(run.err.rfind(std::string("mosarix-tool: ") + c.reason, 0), 0u) << run.err;
        EXPECT_TRUE(samebytes(readbytes(folder / "tiles.dat"), before));
    }
}

} // namespace
