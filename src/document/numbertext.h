// Decimal texts of small numbers looked up in a table rather than formatted
// one call at a time: the C export and the TMX map print hundreds of
// thousands of them, and a text built whole is written with one call.
#pragma once

#include <cstddef>
#include <string>

// The texts of 0 to 999: "%3d" (right-justified in three characters) and
// "%d".
struct decimaltable {
    char padded[1000][3];
    char plain[1000][3];
    unsigned char plainlength[1000];

    constexpr decimaltable() : padded{}, plain{}, plainlength{} {
        for (int n = 0; n < 1000; ++n) {
            const char digits[3] = {static_cast<char>('0' + n / 100),
                                    static_cast<char>('0' + n / 10 % 10),
                                    static_cast<char>('0' + n % 10)};
            const int length = n >= 100 ? 3 : n >= 10 ? 2 : 1;
            for (int k = 0; k < 3; ++k) {
                padded[n][k] = k < 3 - length ? ' ' : digits[k];
                plain[n][k] = k < length ? digits[3 - length + k] : '\0';
            }
            plainlength[n] = static_cast<unsigned char>(length);
        }
    }
};

inline constexpr decimaltable decimals{};

// Appends "%3d" of value, 0 to 999.
inline void appendpadded(std::string& text, int value) {
    text.append(decimals.padded[value], 3);
}

// Appends "%d" of value, 0 to 999.
inline void appendplain(std::string& text, int value) {
    text.append(decimals.plain[value], decimals.plainlength[value]);
}

// Appends count bytes of values, each as "%3d" followed by separator.
inline void appendpaddedrun(std::string& text, const unsigned char* values, std::size_t count,
                            char separator) {
    const std::size_t start = text.size();
    text.resize(start + 4 * count);
    char* out = text.data() + start;
    for (std::size_t i = 0; i < count; ++i) {
        const char* digits = decimals.padded[values[i]];
        out[0] = digits[0];
        out[1] = digits[1];
        out[2] = digits[2];
        out[3] = separator;
        out += 4;
    }
}
