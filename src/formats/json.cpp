/*
 * Turns JSON text into a tree of jsonvalue by recursive descent. parsejson clears the root and
 * hands it to a jsonparser, where value looks at one character and passes on to the reader for
 * that kind; array and object call value again one level deeper. The readers share the position
 * at, which each leaves just past what it read, and return 1 or 0. A failure stores its reason and
 * goes straight up, so at still marks the spot when document adds the line number.
 */
#include "formats/json.h"

#include "base/utf8.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Deeper nesting than any map has: a bound on the reader's recursion.
constexpr int deepest = 64;
// Values in all: ten layers of the largest map. Each takes about a
// hundred bytes, whatever the one or two bytes of text that made it.
constexpr std::size_t mostvalues = std::size_t{1} << 19;
// The message in value spells the number out, so a new bound needs a new text there too.
static_assert(mostvalues == 524288, "the refusal names the bound");

class jsonparser {
  public:
    // Only a reference is kept: the string must outlive the parser.
    explicit jsonparser(const std::string& document) : text(document) {}

    int document(jsonvalue& root, std::string& error) {
        skipspace();
        // The comma expression runs only after a good value: it skips the trailing blanks, and
        // whatever is left then is an error.
        if (!value(root, 0) || (skipspace(), at < text.size() && fail("text after the value"))) {
            error = "line " + std::to_string(lineat()) + ": " + problem;
            return 0;
        }
        return 1;
    }

  private:
    int lineat() const {
        const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(at, text.size()));
        return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
    }

    // Returns 0 so that a reader can fail in one return statement. Only the pointer is kept, which
    // suits the string literals passed here.
    int fail(const char* why) {
        problem = why;
        return 0;
    }

    void skipspace() {
        while (at < text.size() && std::strchr(" \t\r\n", text[at]) != nullptr)
            ++at;
    }

    int word(const char* expected) {
        const std::size_t length = std::strlen(expected);
        if (text.compare(at, length, expected) != 0) return fail("not a JSON value");
        at += length;
        return 1;
    }

    int value(jsonvalue& out, int depth) {
        // The root has depth 0, so depth 64 is still read and 65 refused.
        if (depth > deepest) return fail("nested too deeply");
        if (++values > mostvalues) return fail("more than 524288 values");
        if (at >= text.size()) return fail("the text ends where a value should be");
        const char c = text[at];
        if (c == '{') return object(out, depth);
        if (c == '[') return array(out, depth);
        if (c == '"') {
            out.type = jsonvalue::string;
            return string(out.text);
        }
        if (c == 't' || c == 'f') {
            out.type = jsonvalue::boolean;
            out.truth = c == 't';
            return word(c == 't' ? "true" : "false");
        }
        // Nothing sets the type here: out arrives newly made or reset, and its type is already
        // null.
        if (c == 'n') return word("null");
        return number(out);
    }

    int number(jsonvalue& out) {
        const std::size_t start = at;
        if (at < text.size() && text[at] == '-') ++at;
        const std::size_t digits = at;
        while (at < text.size() && std::strchr("0123456789.eE+-", text[at]) != nullptr)
            ++at;
        // A digit must come first after an optional minus, so ".5", "+1" and unknown words end
        // here, before strtod could see them.
        if (at == digits || text[digits] < '0' || text[digits] > '9')
            return fail("not a JSON value");
        const std::string literal = text.substr(start, at - start);
        char* end = nullptr;
        out.type = jsonvalue::number;
        out.value = std::strtod(literal.c_str(), &end);
        // The loop above takes any mix of number characters, and strtod decides: of "1.2.3" it
        // reads "1.2", stops short of the end, and the literal is refused.
        if (end != literal.c_str() + literal.size()) return fail("a malformed number");
        return 1;
    }

    int hex4(unsigned long& code) {
        if (at + 4 > text.size()) return fail("a cut-short \\u escape");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text[at++];
            const char* digits = "0123456789abcdef";
            const char* found = std::strchr(digits, h >= 'A' && h <= 'F' ? h - 'A' + 'a' : h);
            // strchr also finds the terminating null of digits, so a null byte needs its own test.
            if (h == '\0' || found == nullptr) return fail("a \\u escape that is not hexadecimal");
            // Each digit shifts the earlier ones up four bits: "00e9" gives 0, 0, 14, then 14 * 16
            // + 9 = 233.
            code = code << 4 | static_cast<unsigned long>(found - digits);
        }
        return 1;
    }

    // Expects at on the opening quote and leaves it after the closing one; object uses it for
    // member names as well.
    int string(std::string& out) {
        ++at; // the opening quote
        out.clear();
        while (at < text.size() && text[at] != '"') {
            const char c = text[at++];
            // Without the cast, bytes of UTF-8 from 0x80 up would be negative where char is
            // signed, and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return fail("a control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the very last byte leaves the loop and is reported as a missing
            // closing quote.
            if (at >= text.size()) break;
            const char e = text[at++];
            // The two strings run in parallel: b is at index 3 of from, and index 3 of to is the
            // backspace.
            const char* from = "\"\\/bfnrt";
            const char* to = "\"\\/\b\f\n\r\t";
            if (const char* simple = e != '\0' ? std::strchr(from, e) : nullptr) {
                out += to[simple - from];
                continue;
            }
            if (e != 'u') return fail("an unknown escape in a string");
            unsigned long code = 0;
            if (!hex4(code)) return 0;
            // A surrogate pair stands for one code point; a high surrogate
            // followed by anything else stands alone, and what follows is
            // read as itself.
            if (code >= 0xD800 && code < 0xDC00 && text.compare(at, 2, "\\u") == 0) {
                const std::size_t next = at;
                at += 2;
                unsigned long low = 0;
                if (!hex4(low)) return 0;
                // For D83D and DE00 the sum is 0x10000 + 0xF400 + 0x200 = 0x1F600. Otherwise at
                // returns to the second backslash, and the loop reads that escape afresh.
                if (low >= 0xDC00 && low < 0xE000)
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                else
                    at = next;
            }
            appendletter(out, static_cast<char32_t>(code));
        }
        if (at >= text.size()) return fail("a string without its closing quote");
        ++at;
        return 1;
    }

    int array(jsonvalue& out, int depth) {
        out.type = jsonvalue::array;
        ++at;
        skipspace();
        if (at < text.size() && text[at] == ']') {
            ++at;
            return 1;
        }
        for (;;) {
            out.items.emplace_back();
            // The element is parsed in place. The reference stays good because the recursion adds
            // only to the element's own vectors, not to this one.
            if (!value(out.items.back(), depth + 1)) return 0;
            skipspace();
            if (at < text.size() && text[at] == ',') {
                ++at;
                // After a comma a value must follow: in "[1,]" the next round meets the bracket
                // and fails with "not a JSON value".
                skipspace();
                continue;
            }
            if (at < text.size() && text[at] == ']') {
                ++at;
                return 1;
            }
            return fail("an array without its closing bracket");
        }
    }

    int object(jsonvalue& out, int depth) {
        out.type = jsonvalue::object;
        ++at;
        skipspace();
        if (at < text.size() && text[at] == '}') {
            ++at;
            return 1;
        }
        for (;;) {
            // Reached at the start and after each comma, so a comma before the closing brace is
            // refused here.
            if (at >= text.size() || text[at] != '"')
                return fail("an object member without a name");
            std::string key;
            if (!string(key)) return 0;
            skipspace();
            if (at >= text.size() || text[at] != ':') return fail("a member name without \":\"");
            ++at;
            skipspace();
            // Names are not compared with earlier ones: duplicates are all kept, in the order of
            // the text.
            out.members.emplace_back(key, jsonvalue{});
            if (!value(out.members.back().second, depth + 1)) return 0;
            skipspace();
            if (at < text.size() && text[at] == ',') {
                ++at;
                skipspace();
                continue;
            }
            if (at < text.size() && text[at] == '}') {
                ++at;
                return 1;
            }
            return fail("an object without its closing brace");
        }
    }

    const std::string& text;
    std::size_t at = 0;
    std::size_t values = 0;
    const char* problem = "";
};

} // namespace

jsonvalue::jsonvalue() = default;
jsonvalue::jsonvalue(const jsonvalue&) = default;
jsonvalue::jsonvalue(jsonvalue&&) noexcept = default;
jsonvalue& jsonvalue::operator=(const jsonvalue&) = default;
jsonvalue& jsonvalue::operator=(jsonvalue&&) noexcept = default;
jsonvalue::~jsonvalue() = default;

// The first of several equal names wins. The pointer leads into members and holds only as long as
// that vector is unchanged.
const jsonvalue* jsonvalue::member(const char* key) const {
    for (const auto& [name, member] : members)
        if (name == key) return &member;
    return nullptr;
}

int parsejson(const std::string& document, jsonvalue& root, std::string& error) {
    // Values left from an earlier parse must go, since the readers append to items and members.
    // After a failure root holds what was read up to then.
    root = jsonvalue{};
    return jsonparser(document).document(root, error);
}
