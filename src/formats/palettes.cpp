#include "formats/palettes.h"

#include <algorithm>

int writegpl(std::FILE* stream, const std::vector<rgbcolour>& palette, const std::string& name) {
    std::string line = name;
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    std::fprintf(stream, "GIMP Palette\nName: %s\nColumns: 16\n#\n", line.c_str());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        std::fprintf(stream, "%3d %3d %3d\tcolour %zu\n", palette[i][0], palette[i][1],
                     palette[i][2], i);
    }
    return !std::ferror(stream);
}

int writejascpal(std::FILE* stream, const std::vector<rgbcolour>& palette) {
    std::fprintf(stream, "JASC-PAL\r\n0100\r\n%zu\r\n", palette.size());
    for (const rgbcolour& entry : palette)
        std::fprintf(stream, "%d %d %d\r\n", entry[0], entry[1], entry[2]);
    return !std::ferror(stream);
}

namespace {

constexpr std::size_t rawbytes = 768; // 256 entries of red, green, blue, a byte each

std::string wholefile(std::FILE* stream) {
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        text.append(buffer, got);
    return text;
}

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string> textlines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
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
    if (rest != std::string::npos && (!namefollows || rest == at))
        return "more than three numbers from 0 to 255";
    return nullptr;
}

std::string online(std::size_t index, const char* problem) {
    return "line " + std::to_string(index + 1) + ": " + problem;
}

int readgpl(const std::vector<std::string>& lines, std::vector<rgbcolour>& palette,
            std::string& error) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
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

// 256 entries of three bytes; bytes of 0 to 63 alone are the display's own
// 6-bit values and are widened.
void readraw(const std::string& bytes, std::vector<rgbcolour>& palette) {
    const int sixbits = std::all_of(bytes.begin(), bytes.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 64; });
    for (std::size_t i = 0; i < rawbytes; i += 3) {
        rgbcolour entry{};
        for (std::size_t c = 0; c < 3; ++c) {
            const auto value = static_cast<std::uint8_t>(bytes[i + c]);
            entry[c] = sixbits ? static_cast<std::uint8_t>(value << 2 | value >> 4) : value;
        }
        palette.push_back(entry);
    }
}

// The first line without the blanks and tabs after it.
std::string headline(const std::vector<std::string>& lines) {
    if (lines.empty()) return "";
    const std::size_t end = lines[0].find_last_not_of(" \t");
    return end == std::string::npos ? "" : lines[0].substr(0, end + 1);
}

} // namespace

int readpalette(std::FILE* stream, std::vector<rgbcolour>& palette, std::string& error) {
    const std::string bytes = wholefile(stream);
    if (std::ferror(stream)) {
        error = "read error";
        return 0;
    }
    palette.clear();
    const std::vector<std::string> lines = textlines(bytes);
    const std::string first = headline(lines);
    if (first == "GIMP Palette") return readgpl(lines, palette, error);
    if (first == "JASC-PAL") return readjasc(lines, palette, error);
    if (bytes.size() == rawbytes) {
        readraw(bytes, palette);
        return 1;
    }
    error = "neither a GIMP palette (\"GIMP Palette\"), a JASC palette (\"JASC-PAL\") nor "
            "768 bytes of red, green and blue";
    return 0;
}
