// Names in UTF-8 as cells of the 8 x 8 font: one cell a letter, never a
// byte with bit 7 (the hot-letter mark).
#include "display/names.h"

#include <gtest/gtest.h>

#include <string>

TEST(Names, EachLetterIsOneCellWithoutTheHotMark) {
    const struct {
        const char* name;
        const char* cells;
        std::size_t letters;
    } cases[] = {
        {"tiles.dat", "tiles.dat", 9},
        {"carte \xC3\xA9t\xC3\xA9.dat", "carte ete.dat", 13}, // é
        {"\xC3\x80\xC3\x87\xC3\x96\xC3\xBF", "ACOy", 4},      // À Ç Ö ÿ
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "Lodz", 4},                                                 // Ł ó d ź
        {"\xC5\x91\xC4\x8D\xC5\xBE", "ocz", 3},                      // ő č ž
        {"\xC3\x9F\xC3\x86", "\x04\x04", 2},                         // ß Æ: no plain letter
        {"\xCE\xB1\xE6\x97\xA5\xF0\x9F\x98\x80", "\x04\x04\x04", 3}, // α 日 😀
        {"old\xE9.dat", "old\x04.dat", 8},                           // Latin-1, not UTF-8
        {"cut\xC3", "cut\x04", 4},                                   // a sequence cut short
        {"\xC0\xAF", "\x04\x04", 2},                                 // an overlong form
        {"\xED\xA0\x80", "\x04\x04\x04", 3},                         // a surrogate
    };
    for (const auto& c : cases) {
        const std::string cells = namecells(c.name);
        EXPECT_EQ(cells, c.cells) << c.name;
        EXPECT_EQ(lettercount(c.name), c.letters) << c.name;
        for (const char cell : cells)
            EXPECT_EQ(static_cast<unsigned char>(cell) & 0x80, 0) << c.name;
    }
}

TEST(Names, LettersTurnIntoUtf8AndBack) {
    for (const char32_t letter : {U'a', U'\u00E9', U'\u0151', U'\u65E5', U'\U0001F600'}) {
        const std::string text = utf8text(letter);
        EXPECT_EQ(utf8letters(text), std::u32string(1, letter));
        EXPECT_EQ(validutf8(text), text);
    }
    EXPECT_EQ(utf8text(0xD800), "");
    EXPECT_EQ(validutf8("a\xFF"), "a\xEF\xBF\xBD");
    EXPECT_EQ(letterbytes("\xC3\xA9t\xC3\xA9", 2), 3u);
    EXPECT_EQ(letterbytes("ab", 5), 2u);
}
