/*
 * Decodes UTF-8 through one step, letterat, which reports how many bytes it took; the whole-text
 * functions repeat it from there, and utf8text encodes single letters the other way. A refused
 * byte still counts as one, so each walk moves on and ends. Counting and measuring use the same
 * step as decoding, so they agree on what a letter is.
 */
#include "base/utf8.h"

namespace {

// The length of the sequence a lead byte starts, and its payload bits; 0
// for a byte that starts none.
int sequencelength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms of values below 80h, so they count as no lead.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The letter at text[at] and the bytes it takes; REPLACEMENT_LETTER and 1
// for a byte that starts no valid sequence.
char32_t letterat(std::string_view text, std::size_t at, std::size_t& used) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = sequencelength(lead);
    used = 1;
    if (length == 1) return lead;
    // Checked before the following bytes are read, so a sequence cut short by the end of the text
    // reads nothing past it.
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size())
        return REPLACEMENT_LETTER;
    static constexpr unsigned char leadbits[] = {0, 0, 0x1F, 0x0F, 0x07};
    // E2 82 AC gives 2, then 2 << 6 | 02h = 82h, then 82h << 6 | 2Ch = 20ACh.
    char32_t letter = lead & leadbits[length];
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        // used is still 1, so the byte that broke the sequence is tried next as a lead: E2 41 42
        // gives a replacement, then A and B.
        if ((next & 0xC0) != 0x80) return REPLACEMENT_LETTER;
        letter = letter << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last letter are no UTF-8.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (letter < smallest[length] || (letter >= 0xD800 && letter <= 0xDFFF) || letter > 0x10FFFF)
        return REPLACEMENT_LETTER;
    used = static_cast<std::size_t>(length);
    return letter;
}

} // namespace

std::u32string utf8letters(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0, used = 0; at < text.size(); at += used)
        letters += letterat(text, at, used);
    return letters;
}

std::string utf8text(char32_t letter) {
    std::string out;
    if (letter < 0x80) {
        out += static_cast<char>(letter);
    } else if (letter < 0x800) {
        out += static_cast<char>(0xC0 | letter >> 6);
        out += static_cast<char>(0x80 | (letter & 0x3F));
    } else if (letter < 0x10000) {
        if (letter >= 0xD800 && letter <= 0xDFFF) return out;
        out += static_cast<char>(0xE0 | letter >> 12);
        out += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (letter & 0x3F));
    } else if (letter <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | letter >> 18);
        out += static_cast<char>(0x80 | (letter >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (letter & 0x3F));
    }
    return out;
}

void appendletter(std::string& out, char32_t letter) {
    const std::string bytes = utf8text(letter);
    out += bytes.empty() ? utf8text(REPLACEMENT_LETTER) : bytes;
}

std::string validutf8(std::string_view text) {
    std::string out;
    // letterat yields no surrogate and nothing above 10FFFFh, so utf8text returns bytes for each
    // letter.
    for (const char32_t letter : utf8letters(text))
        out += utf8text(letter);
    return out;
}

std::size_t lettercount(std::string_view text) {
    return utf8letters(text).size();
}

std::size_t letterbytes(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    // A count larger than the text's letters ends at text.size().
    for (std::size_t used = 0; count > 0 && at < text.size(); at += used, --count)
        letterat(text, at, used);
    return at;
}
