// palette --import: GIMP, JASC and raw palettes as their programs write them,
// a whole palette into colours 16 to 255 and a shorter one from colour 16
// (or --at) on, and the lines that are not palette lines.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// The colour map of a data file with all three sections.
bytes colourmapof(const bytes& data) {
    // Relies on build() writing the colour map last: 256 colours of 3 bytes are the final 768
    // bytes. Data shorter than that would put the first iterator before the beginning.
    return bytes(data.end() - 768, data.end());
}

// Both texts hold the same 20 colours, so one expected palette serves for the two formats. Entry 0
// has to land on colour 16 and entry 19 on colour 35.
TEST(ToolPaletteImport, AShortPaletteFillsFromColourSixteenShiftedAndLeavesTheRest) {
    // A GIMP palette with a name, columns, comments, blank lines, names
    // after the numbers and CR LF ends; and a JASC palette of 20 entries.
    std::string gpl = "GIMP Palette\r\nName: Level one\r\nColumns: 8\r\n# made by hand\r\n";
    std::string jasc = "JASC-PAL\r\n0100\r\n20\r\n";
    for (int i = 0; i < 20; ++i) {
        const int r = i * 12;
        const int g = 255 - i * 9;
        const int b = i * 5 + 3;
        // The separators are uneven, odd entries alone have a name, and the blank line after entry
        // 7 must not count as an entry, or all later colours would shift.
        gpl += std::to_string(r) + "\t" + std::to_string(g) + "  " + std::to_string(b) +
               (i % 2 ? "\tcolour " + std::to_string(i) : "") + "\r\n" + (i == 7 ? "\r\n" : "");
        jasc += std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + "\r\n";
    }
    for (const auto& [name, text] : {std::pair{"in.gpl", gpl}, std::pair{"in.pal", jasc}}) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder = testfolder();
        const datafile file = sample(16, 3, 20, 11);
        writefile(folder / "tiles.dat", file);
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the tool starts; binary mode keeps the CR LF ends.
        std::ofstream(folder / name, std::ios::binary) << text;
        const ProcessResult run = tool({"palette", "tiles.dat", name, "--import"}, folder.string());
        ASSERT_EQ(run.status, 0) << run.err;
        const bytes after = readbytes(folder / "tiles.dat");
        // Starting from the old palette makes the comparison cover the colours that must not
        // change, 0 to 15 and 36 to 255.
        bytes expected = file.palette;
        for (int i = 0; i < 20; ++i) {
            const auto at = static_cast<std::size_t>(3 * (16 + i));
            // The colour map holds 6 bits a component, so the two low bits go. Entry 19 (228, 84,
            // 98) becomes 57, 21, 24 at bytes 105 to 107.
            expected[at] = static_cast<unsigned char>(i * 12 >> 2);
            expected[at + 1] = static_cast<unsigned char>((255 - i * 9) >> 2);
            expected[at + 2] = static_cast<unsigned char>((i * 5 + 3) >> 2);
        }
        EXPECT_TRUE(samebytes(colourmapof(after), expected));
        EXPECT_EQ(run.out, std::string("mosarix-tool: ") + name +
                               ": took 20 entries (0 to 19) into colours 16 to 35\n");
        // Whatever stands before the colour map's 768 bytes, header, tiles and map, must come out
        // as it was built.
        const bytes built = file.build();
        EXPECT_TRUE(samebytes(bytes(after.begin(), after.end() - 768),
                              bytes(built.begin(), built.end() - 768)));
    }
}

// A round trip between two data files: colours 16 to 255 must return to their own numbers with
// their exact 6-bit values, so nothing may be lost on the way through the text.
TEST(ToolPaletteImport, GivesBackThePaletteThatPaletteWrote) {
    for (const char* name : {"out.gpl", "out.pal"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder = testfolder();
        const datafile file = sample(8, 2, 40, 22);
        writefile(folder / "from.dat", file);
        ASSERT_EQ(tool({"palette", "from.dat", name}, folder.string()).status, 0);
        ASSERT_EQ(tool({"new", "to.dat", "/8"}, folder.string()).status, 0);
        // Read before the import, since the new file's own colours 0 to 15 are what must still be
        // there afterwards.
        const bytes fresh = colourmapof(readbytes(folder / "to.dat"));
        ASSERT_EQ(tool({"palette", "to.dat", name, "--import"}, folder.string()).status, 0);
        bytes expected = fresh;
        std::copy(file.palette.begin() + 48, file.palette.end(), expected.begin() + 48);
        EXPECT_TRUE(samebytes(colourmapof(readbytes(folder / "to.dat")), expected));
    }
}

// Entry k of a palette of count entries, 8 bits a component.
int component(int k, int c) {
    // Neighbouring entries differ by 37 modulo 256, so an import that is off by one shows. Entry
    // 16 starts with 16 * 37 + 5 = 597, which wraps to 85 and is stored as 85 >> 2 = 21.
    return (k * 37 + c * 91 + 5) % 256;
}

// In these cases the palettes below 256 entries are moved up to colour 16 or --at, while those of
// 256 and more keep their numbering and lose the first 16 entries. What runs past colour 255 is
// dropped and reported.
TEST(ToolPaletteImport, EntriesLandWhereThePalettesLengthSays) {
    const struct {
        int count;
        const char* at; // --at, or null
        int shift;      // entry k goes to colour k + shift
        int firstentry; // the first entry taken
        const char* report;
    } cases[] = {
        {8, nullptr, 16, 0, "took 8 entries (0 to 7) into colours 16 to 23"},
        {16, nullptr, 16, 0, "took 16 entries (0 to 15) into colours 16 to 31"},
        {27, nullptr, 16, 0, "took 27 entries (0 to 26) into colours 16 to 42"},
        {27, "240", 240, 0,
         "took 16 entries (0 to 15) into colours 240 to 255; left out entries 16 to 26 (past "
         "colour 255)"},
        {256, nullptr, 0, 16,
         "took 240 entries (16 to 255) into colours 16 to 255; left out entries 0 to 15 (the "
         "fixed colours)"},
        {300, nullptr, 0, 16,
         "took 240 entries (16 to 255) into colours 16 to 255; left out entries 0 to 15 (the "
         "fixed colours) and entries 256 to 299 (past colour 255)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const std::filesystem::path folder = testfolder();
        const datafile file = sample(16, 3, 20, 11);
        writefile(folder / "tiles.dat", file);
        // GIMP itself takes blanks after the first line's words.
        std::string gpl = "GIMP Palette \nName: many\n#\n";
        for (int k = 0; k < c.count; ++k) {
            gpl += std::to_string(component(k, 0)) + " " + std::to_string(component(k, 1)) + " " +
                   std::to_string(component(k, 2)) + "\tentry\n";
        }
        std::ofstream(folder / "in.gpl", std::ios::binary) << gpl;
        std::vector<std::string> args{"palette", "tiles.dat", "in.gpl", "--import"};
        if (c.at != nullptr) args.insert(args.end(), {"--at", c.at});
        const ProcessResult run = tool(args, folder.string());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string("mosarix-tool: in.gpl: ") + c.report + "\n");
        bytes expected = file.palette;
        // The second condition cuts off at colour 255: with 27 entries at 240 the last k is 15,
        // with 300 entries unshifted it is 255.
        for (int k = c.firstentry; k < c.count && k + c.shift < 256; ++k)
            for (int comp = 0; comp < 3; ++comp)
                expected[static_cast<std::size_t>(3 * (k + c.shift) + comp)] =
                    static_cast<unsigned char>(component(k, comp) >> 2);
        EXPECT_TRUE(samebytes(colourmapof(readbytes(folder / "tiles.dat")), expected));
    }
}

TEST(ToolPaletteImport, RawPalettesOf768BytesInEightOrSixBits) {
    for (const int bits : {8, 6}) {
        SCOPED_TRACE(bits);
        const std::filesystem::path folder = testfolder();
        const datafile file = sample(16, 3, 20, 11);
        writefile(folder / "tiles.dat", file);
        bytes raw;
        // Both runs pass the same arguments and 768 bytes, so the values alone tell the depths
        // apart: the first set goes up to 255, the second stays below 64.
        for (int i = 0; i < 768; ++i)
            raw.push_back(static_cast<unsigned char>(bits == 8 ? (i * 7) % 256 : (i * 7) % 64));
        writebytes(folder / "in.pal", raw);
        const ProcessResult run =
            tool({"palette", "tiles.dat", "in.pal", "--import"}, folder.string());
        ASSERT_EQ(run.status, 0) << run.err;
        bytes expected = file.palette;
        // Starts at byte 48, the red of colour 16. That byte is 336 % 256 = 80 in the 8-bit file
        // and is stored as 20; in the 6-bit file it is 336 % 64 = 16 and is stored unchanged.
        for (std::size_t i = 48; i < 768; ++i)
            expected[i] = bits == 8 ? static_cast<unsigned char>(raw[i] >> 2) : raw[i];
        EXPECT_TRUE(samebytes(colourmapof(readbytes(folder / "tiles.dat")), expected));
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
        // A null text creates no file, which gives the case of a palette that cannot be opened.
        if (c.text != nullptr) std::ofstream(folder / c.name, std::ios::binary) << c.text;
        const ProcessResult run =
            tool({"palette", "tiles.dat", c.name, "--import"}, folder.string());
        EXPECT_EQ(run.status, 1);
        // rfind from position 0 matches only at the start, so a reason may be cut short, as for
        // h.txt.
        EXPECT_EQ(run.err.rfind(std::string("mosarix-tool: ") + c.reason, 0), 0u) << run.err;
        // Holds even for d.pal, whose first two entries are good: an import takes effect whole or
        // not at all.
        EXPECT_TRUE(samebytes(readbytes(folder / "tiles.dat"), before));
    }
}

} // namespace
