/*
 * Checks and escapes text for the XML and JSON writers. sequencelength decodes one UTF-8 sequence
 * and validutf8 walks a text with it; xmlwritable and jsonquoted build on that answer. xmlescaped
 * does no check of its own, so text that may hold control characters or broken UTF-8 has to pass
 * xmlwritable first.
 */
#include "formats/text.h"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence at text[i], or 0 when none starts there.
// Overlong forms, surrogates and values past U+10FFFF are not sequences.
int sequencelength(const std::string& text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return 1;
    const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return 0;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. The bytes
    // E2 82 AC give 0x2, then 0x82, then 0x20AC.
    unsigned value = lead & (0x7Fu >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return 0;
        value = value << 6 | (next & 0x3Fu);
    }
    // Indexed by length; a smaller value is an overlong form. E0 80 80 decodes to 0, below 0x800,
    // and is refused.
    constexpr unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

int validutf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const int length = sequencelength(text, i);
        if (length == 0) return 0;
        i += static_cast<std::size_t>(length);
    }
    return 1;
}

std::string xmlescaped(const std::string& text) {
    std::string escaped;
    // Going byte by byte is enough, as the bytes of longer UTF-8 sequences are 0x80 or more and
    // match no case.
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        // An attribute's reader turns these into blanks unless written as
        // character references.
        case '\n':
            escaped += "&#10;";
            break;
        case '\r':
            escaped += "&#13;";
            break;
        case '\t':
            escaped += "&#9;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

int xmlwritable(const std::string& text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return 0;
    }
    return validutf8(text);
}

std::string jsonquoted(const std::string& text) {
    const bool utf8 = validutf8(text);
    std::string quoted = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || (byte >= 0x80 && !utf8)) {
            // Six characters and the terminating null fit, as a byte needs no more than the four
            // hex digits.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}
