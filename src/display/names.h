// File names as the user gives them (UTF-8) shown in 8 x 8 text: one cell a
// letter. ASCII stays as it is; an accented Latin letter shows as its plain
// letter (é as e); any other letter, and any byte that is not UTF-8, shows as
// REPLACEMENT_MARK. No cell carries bit 7, the hot-letter mark.
#pragma once

#include "base/utf8.h"

#include <string>
#include <string_view>

// The font's diamond.
inline constexpr char REPLACEMENT_MARK = '\x04';

// The cell a letter shows as.
char lettercell(char32_t letter);
// The cells of a name: one byte a letter, all below 80h.
std::string namecells(std::string_view text);
