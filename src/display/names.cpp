/*
 * Turns UTF-8 names into one-byte cells: utf8letters splits the text and lettercell maps each
 * letter by range and table, so there are as many cells as letters.
 */
#include "display/names.h"

namespace {

// Plain letters of U+00C0 to U+017F, 16 a line; '\0' where the letter has
// none (Æ, ß, Þ, Ĳ, Œ and the like).
constexpr char PLAINLATINROWS[] = "AAAAAA\0CEEEEIIII"
                                  "DNOOOOO\0OUUUUY\0\0"
                                  "aaaaaa\0ceeeeiiii"
                                  "dnooooo\0ouuuuy\0y"
                                  "AaAaAaCcCcCcCcDd"
                                  "DdEeEeEeEeEeGgGg"
                                  "GgGgHhHhIiIiIiIi"
                                  "Ii\0\0JjKk\0LlLlLlL"
                                  "lLlNnNnNn\0\0\0OoOo"
                                  "Oo\0\0RrRrRrSsSsSs"
                                  "SsTtTtTtUuUuUuUu"
                                  "UuUuWwYyYZzZzZz\0";
// The explicit length keeps the '\0' entries, where a plain string constructor would stop, and
// drops only the terminator. The assert catches a row that gained or lost a letter.
constexpr std::string_view PLAINLATIN(PLAINLATINROWS, sizeof PLAINLATINROWS - 1);
static_assert(PLAINLATIN.size() == 0x180 - 0xC0);
constexpr char32_t FIRSTLATIN = 0xC0;

} // namespace

char lettercell(char32_t letter) {
    if (letter < 0x80) return static_cast<char>(letter);
    if (letter >= FIRSTLATIN && letter - FIRSTLATIN < PLAINLATIN.size()) {
        // U+00E9 is index 29h, third row, column 9: 'e'.
        const char plain = PLAINLATIN[letter - FIRSTLATIN];
        if (plain != '\0') return plain;
    }
    return REPLACEMENT_MARK;
}

std::string namecells(std::string_view text) {
    std::string cells;
    for (const char32_t letter : utf8letters(text))
        cells += lettercell(letter);
    return cells;
}
