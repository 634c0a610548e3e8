// File names as the user gives them (UTF-8) shown in 8 x 8 text: one cell a
// letter. ASCII stays as it is; an accented Latin letter shows as its plain
// letter (é as e); any other letter, and any byte that is not UTF-8, shows as
// REPLACEMENT_MARK. No cell carries bit 7, the hot-letter mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The font's diamond.
inline constexpr char REPLACEMENT_MARK = '\x04';
// What a byte that is not UTF-8 decodes as.
inline constexpr char32_t REPLACEMENT_LETTER = 0xFFFD;

// The letters of a UTF-8 text; each byte that starts no valid sequence is
// one REPLACEMENT_LETTER.
std::u32string utf8letters(std::string_view text);
// One letter in UTF-8; nothing for a surrogate or a value above 10FFFFh.
std::string utf8text(char32_t letter);
// The text with every byte that is not UTF-8 as REPLACEMENT_LETTER.
std::string validutf8(std::string_view text);

// How many letters the text holds.
std::size_t lettercount(std::string_view text);
// The bytes of the first count letters.
std::size_t letterbytes(std::string_view text, std::size_t count);

// The cell a letter shows as.
char lettercell(char32_t letter);
// The cells of a name: one byte a letter, all below 80h.
std::string namecells(std::string_view text);
