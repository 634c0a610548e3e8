/*
 * Writes palettes as GIMP or JASC text, and reads both of these and raw bytes. Reading loads the
 * whole file within a bound, then picks the format by the first line and, failing that, by the
 * size. The two text readers go on with the same textlines, from which the first line has already
 * been taken, so each starts at the second. textlines counts lines from 0, and online adds 1 for
 * the messages.
 */
#include "formats/palettes.h"

#include "formats/boundedread.h"

#include <algorithm>
#include <string_view>

int writegpl(std::FILE* stream, const std::vector<rgbcolour>& palette, const std::string& name) {
    std::string line = name;
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, out of the control characters.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    std::fprintf(stream, "GIMP Palette\nName: %s\nColumns: 16\n#\n", line.c_str());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        std::fprintf(stream, "%3d %3d %3d\tcolour %zu\n", palette[i][0], palette[i][1],
                     palette[i][2], i);
    }
    // The stream's error flag stays set, so one test at the end covers every write before it.
    // Output still buffered can fail later, when the caller flushes or closes.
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

// A palette of 256 named entries is a few kilobytes.
constexpr std::size_t largestpalette = std::size_t{4} << 20;

// The lines of a text one after another, without their line ends (LF or
// CR LF); a last line end starts no line.
class textlines {
  public:
    // Holds a view, and the lines it gives are views too: the text must outlive them all.
    explicit textlines(std::string_view all) : text(all) {}

    // 1 with the next line, or 0 at the end.
    int next(std::string_view& line) {
        if (at >= text.size()) return 0;
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        line = text.substr(at, end - at);
        // A CR is dropped only when an LF follows it; end equal to the size means that the last
        // line had none.
        if (!line.empty() && line.back() == '\r' && end < text.size()) line.remove_suffix(1);
        // Without a last LF this is one past the size, which the test at the top takes as the end.
        at = end + 1;
        ++count;
        return 1;
    }

    // The index from 0 of the line next gave last.
    std::size_t index() const { return count - 1; }

  private:
    std::string_view text;
    std::size_t at = 0;
    std::size_t count = 0;
};

// Reads a whole number of at most 9 digits at text[at], after blanks and
// tabs, and moves at past it. 1 when there was one.
int number(std::string_view text, std::size_t& at, long& value) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && at - start < 9 && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    // Nine digits fit a long of 32 bits. A tenth digit right after them makes the whole number
    // fail instead of being split in two.
    return at > start && (at == text.size() || !(text[at] >= '0' && text[at] <= '9'));
}

int isblankline(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// "R G B" and, when a name may follow, anything after a blank.
const char* colourline(std::string_view line, int namefollows, rgbcolour& entry) {
    // Gives null when entry is filled, or else the reason for refusing the line.
    std::size_t at = 0;
    for (int c = 0; c < 3; ++c) {
        long value = 0;
        if (!number(line, at, value)) return "not three numbers from 0 to 255";
        if (value > 255) return "a number above 255";
        entry[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(value);
    }
    // rest equal to at means text joined to the third number: "0 0 255red" is refused, while "0 0
    // 255 red" passes if a name may follow. Blanks alone at the end are fine for both formats.
    const std::size_t rest = line.find_first_not_of(" \t", at);
    if (rest != std::string_view::npos && (!namefollows || rest == at))
        return "more than three numbers from 0 to 255";
    return nullptr;
}

std::string online(std::size_t index, const char* problem) {
    return "line " + std::to_string(index + 1) + ": " + problem;
}

int readgpl(textlines& lines, std::vector<rgbcolour>& palette, std::string& error) {
    for (std::string_view line; lines.next(line);) {
        // The blank test must come first: for a blank line find_first_not_of gives npos, which is
        // no index into the line.
        if (isblankline(line) || line[line.find_first_not_of(" \t")] == '#' ||
            line.substr(0, 5) == "Name:" || line.substr(0, 8) == "Columns:")
            continue;
        rgbcolour entry{};
        if (const char* problem = colourline(line, 1, entry)) {
            error = online(lines.index(), problem);
            return 0;
        }
        palette.push_back(entry);
    }
    return 1;
}

int readjasc(textlines& lines, std::vector<rgbcolour>& palette, std::string& error) {
    std::string_view line;
    if (!lines.next(line) || line != "0100") {
        // The line is given as a constant because index() would still mean the line before when
        // next finds none.
        error = online(1, "not the version 0100");
        return 0;
    }
    std::size_t at = 0;
    long count = 0;
    if (!lines.next(line) || !number(line, at, count) ||
        line.find_first_not_of(" \t", at) != std::string_view::npos) {
        error = online(2, "not the number of entries");
        return 0;
    }
    std::size_t i = 3;
    // The count is tested before next is called; the other way round, the line after the last
    // entry would be taken and lost to the check below.
    for (; static_cast<long>(palette.size()) < count && lines.next(line); ++i) {
        rgbcolour entry{};
        if (const char* problem = colourline(line, 0, entry)) {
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
    while (lines.next(line)) {
        if (!isblankline(line)) {
            error = online(lines.index(), "more entries than line 3 counts");
            return 0;
        }
    }
    return 1;
}

// 256 entries of three bytes; bytes of 0 to 63 alone are the display's own
// 6-bit values and are widened.
void readraw(const std::string& bytes, std::vector<rgbcolour>& palette) {
    // One byte above 63 makes the whole palette 8-bit.
    const int sixbits = std::all_of(bytes.begin(), bytes.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 64; });
    for (std::size_t i = 0; i < rawbytes; i += 3) {
        rgbcolour entry{};
        for (std::size_t c = 0; c < 3; ++c) {
            const auto value = static_cast<std::uint8_t>(bytes[i + c]);
            // Repeating the top bits below lets 63 become 252 + 3 = 255 and leaves 0 at 0.
            entry[c] = sixbits ? static_cast<std::uint8_t>(value << 2 | value >> 4) : value;
        }
        palette.push_back(entry);
    }
}

// A line without the blanks and tabs after it.
std::string_view headline(std::string_view line) {
    const std::size_t end = line.find_last_not_of(" \t");
    return end == std::string_view::npos ? "" : line.substr(0, end + 1);
}

} // namespace

int readpalette(std::FILE* stream, std::vector<rgbcolour>& palette, std::string& error) {
    std::string bytes;
    const int read = readbounded(stream, largestpalette, bytes);
    if (read != BOUNDED_READ) {
        error = read == BOUNDED_TOOLONG ? toolongmessage(largestpalette, "a palette may have")
                                        : "read error";
        return 0;
    }
    // Cleared only once the file is in memory: a read error leaves the caller's palette as it was,
    // while a bad line later leaves the entries before it.
    palette.clear();
    textlines lines(bytes);
    std::string_view line;
    const std::string_view first = lines.next(line) ? headline(line) : "";
    if (first == "GIMP Palette") return readgpl(lines, palette, error);
    if (first == "JASC-PAL") return readjasc(lines, palette, error);
    // Tested after the first line, so a text palette that happens to be 768 bytes long is still
    // read as text.
    if (bytes.size() == rawbytes) {
        readraw(bytes, palette);
        return 1;
    }
    error = "neither a GIMP palette (\"GIMP Palette\"), a JASC palette (\"JASC-PAL\") nor "
            "768 bytes of red, green and blue";
    return 0;
}
