/*
 * Writes a colour map as GIMP or JASC palette text and reads either back. readpalette splits the
 * whole stream into lines first and picks the parser by an exact match of the first line. Both
 * parsers take an entry apart with colourline and word their errors through online. Entries go
 * into the caller's vector as they are parsed, so after a bad line it holds the ones before it.
 */
#include "formats/palettes.h"

int writegpl(std::FILE* stream, const std::vector<rgbcolour>& palette, const std::string& name) {
    std::string line = name;
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    std::fprintf(stream, "GIMP Palette\nName: %s\nColumns: 16\n#\n", line.c_str());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        std::fprintf(stream, "%3d %3d %3d\tcolour %zu\n", palette[i][0], palette[i][1],
                     palette[i][2], i);
    }
    // The stream's error flag stays set once raised, so one test covers all the writes above.
    return !std::ferror(stream);
}

int writejascpal(std::FILE* stream, const std::vector<rgbcolour>& palette) {
    std::fprintf(stream, "JASC-PAL\r\n0100\r\n%zu\r\n", palette.size());
    for (const rgbcolour& entry : palette)
        std::fprintf(stream, "%d %d %d\r\n", entry[0], entry[1], entry[2]);
    return !std::ferror(stream);
}

namespace {

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string> textlines(std::FILE* stream) {
    // Starts with one empty line, so that lines.back() is valid from the first character on.
    std::vector<std::string> lines(1);
    for (int c; (c = std::fgetc(stream)) != EOF;) {
        if (c == '\n') {
            if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
            lines.emplace_back();
        } else {
            lines.back() += static_cast<char>(c);
        }
    }
    // A line end at the very end opens a line that holds nothing: "a\nb\n" gives two lines, and an
    // empty file gives none.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

// Reads a whole number of at most 9 digits at text[at], after blanks and
// tabs, and moves at past it. 1 when there was one.
int number(const std::string& text, std::size_t& at, long& value) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && at - start < 9 && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    // Fails when a tenth digit follows, so a longer number is refused rather than split in two.
    // Nine digits, 999999999 at most, fit a 32-bit long.
    return at > start && (at == text.size() || !(text[at] >= '0' && text[at] <= '9'));
}

int isblankline(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

// "R G B" and, when a name may follow, anything after a blank.
const char* colourline(const std::string& line, int namefollows, rgbcolour& entry) {
    std::size_t at = 0;
    for (int c = 0; c < 3; ++c) {
        long value = 0;
        if (!number(line, at, value)) return "not three numbers from 0 to 255";
        if (value > 255) return "a number above 255";
        entry[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(value);
    }
    const std::size_t rest = line.find_first_not_of(" \t", at);
    // rest == at means that something touches the third number: "1 2 3x" is refused even where a
    // name may follow, "1 2 3 x" is not.
    if (rest != std::string::npos && (!namefollows || rest == at))
        return "more than three numbers from 0 to 255";
    return nullptr;
}

// index counts from 0, the message from 1.
std::string online(std::size_t index, const char* problem) {
    return "line " + std::to_string(index + 1) + ": " + problem;
}

int readgpl(const std::vector<std::string>& lines, std::vector<rgbcolour>& palette,
            std::string& error) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The blank test has to come first: only then does find_first_not_of give a position to
        // index with. These lines are skipped anywhere in the file, not just at its head.
        if (isblankline(line) || line[line.find_first_not_of(" \t")] == '#' ||
            line.rfind("Name:", 0) == 0 || line.rfind("Columns:", 0) == 0)
            continue;
        rgbcolour entry{};
        if (const char* problem = colourline(line, 1, entry)) {
            error = online(i, problem);
            return 0;
        }
        palette.push_back(entry);
    }
    return 1;
}

int readjasc(const std::vector<std::string>& lines, std::vector<rgbcolour>& palette,
             std::string& error) {
    if (lines.size() < 2 || lines[1] != "0100") {
        error = online(1, "not the version 0100");
        return 0;
    }
    std::size_t at = 0;
    long count = 0;
    if (lines.size() < 3 || !number(lines[2], at, count) ||
        lines[2].find_first_not_of(" \t", at) != std::string::npos) {
        error = online(2, "not the number of entries");
        return 0;
    }
    std::size_t i = 3;
    // readpalette has emptied the palette, so its size is the number of entries read so far. A
    // blank line among them is an error, as it has no numbers.
    for (; i < lines.size() && static_cast<long>(palette.size()) < count; ++i) {
        rgbcolour entry{};
        if (const char* problem = colourline(lines[i], 0, entry)) {
            error = online(i, problem);
            return 0;
        }
        palette.push_back(entry);
    }
    if (static_cast<long>(palette.size()) < count) {
        error = online(i, ("the palette ends after " + std::to_string(palette.size()) + " of its " +
                           std::to_string(count) + " entries")
                              .c_str());
        return 0;
    }
    for (; i < lines.size(); ++i) {
        if (!isblankline(lines[i])) {
            error = online(i, "more entries than line 3 counts");
            return 0;
        }
    }
    return 1;
}

} // namespace

int readpalette(std::FILE* stream, std::vector<rgbcolour>& palette, std::string& error) {
    const std::vector<std::string> lines = textlines(stream);
    // fgetc returns EOF for a failure as well as for the end, so only this test tells a broken
    // read from a short file. The palette is still untouched at this point.
    if (std::ferror(stream)) {
        error = "read error";
        return 0;
    }
    palette.clear();
    const std::string first = lines.empty() ? "" : lines[0];
    if (first == "GIMP Palette") return readgpl(lines, palette, error);
    if (first == "JASC-PAL") return readjasc(lines, palette, error);
    error = "neither a GIMP palette (\"GIMP Palette\") nor a JASC palette (\"JASC-PAL\")";
    return 0;
}
