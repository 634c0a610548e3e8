// UTF-8 text, letter by letter: what names are made of, as the user gives
// them. A byte that starts no valid sequence (a name in another encoding, a
// sequence cut short) is one REPLACEMENT_LETTER.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr char32_t REPLACEMENT_LETTER = 0xFFFD;

// The letters of a UTF-8 text.
std::u32string utf8letters(std::string_view text);
// One letter in UTF-8; nothing for a surrogate or a value above 10FFFFh.
std::string utf8text(char32_t letter);
// One letter in UTF-8 onto out; REPLACEMENT_LETTER for a surrogate or a
// value above 10FFFFh (a text's escape or reference to one).
void appendletter(std::string& out, char32_t letter);
// The text with every byte that is not UTF-8 as REPLACEMENT_LETTER.
std::string validutf8(std::string_view text);

// How many letters the text holds.
std::size_t lettercount(std::string_view text);
// The bytes of the first count letters.
std::size_t letterbytes(std::string_view text, std::size_t count);
