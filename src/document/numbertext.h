// Decimal texts of small numbers looked up in a table rather than formatted
// one call at a time: the C export and the TMX map print hundreds of
// thousands of them, and a text built whole is written with one call.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

// The texts of 0 to 999: "%3d" (right-justified in three characters) and
// "%d".
struct decimaltable {
    char padded[1000][3];
    char plain[1000][3];
    unsigned char plainlength[1000];
    char plaincomma[1000][4]; // "%d," with the rest of the four characters unused

    constexpr decimaltable() : padded{}, plain{}, plainlength{}, plaincomma{} {
        for (int n = 0; n < 1000; ++n) {
            const char digits[3] = {static_cast<char>('0' + n / 100),
                                    static_cast<char>('0' + n / 10 % 10),
                                    static_cast<char>('0' + n % 10)};
            const int length = n >= 100 ? 3 : n >= 10 ? 2 : 1;
            for (int k = 0; k < 3; ++k) {
                padded[n][k] = k < 3 - length ? ' ' : digits[k];
                plain[n][k] = k < length ? digits[3 - length + k] : '\0';
                plaincomma[n][k] = plain[n][k];
            }
            plaincomma[n][length] = ',';
            plainlength[n] = static_cast<unsigned char>(length);
        }
    }
};

inline constexpr decimaltable decimals{};

// A text built in one buffer: writers ask for room, fill it through a
// pointer and say how much they used.
class textbuffer {
  public:
    explicit textbuffer(std::size_t expected) { bytes.resize(expected); }

    // Room for at least count more characters.
    char* room(std::size_t count) {
        if (used + count > bytes.size()) bytes.resize(std::max(2 * bytes.size(), used + count));
        return bytes.data() + used;
    }
    void advance(std::size_t count) { used += count; }

    void append(const char* text, std::size_t count) {
        std::memcpy(room(count), text, count);
        used += count;
    }
    void append(const char* text) { append(text, std::strlen(text)); }
    void append(const std::string& text) { append(text.data(), text.size()); }
    void append(char c) { append(&c, 1); }
    // Drops the last count characters.
    void dropback(std::size_t count) { used -= std::min(count, used); }

    const char* data() const { return bytes.data(); }
    std::size_t size() const { return used; }

  private:
    std::vector<char> bytes;
    std::size_t used = 0;
};

// Appends "%3d" of value, 0 to 999.
inline void appendpadded(textbuffer& text, int value) {
    text.append(decimals.padded[value], 3);
}

// Appends count bytes of values, each as "%3d" followed by separator.
inline void appendpaddedrun(textbuffer& text, const unsigned char* values, std::size_t count,
                            char separator) {
    char* out = text.room(4 * count);
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(out + 4 * i, decimals.padded[values[i]], 3);
        out[4 * i + 3] = separator;
    }
    text.advance(4 * count);
}

// Appends count values, at least one, as "%3d" with commas between them.
inline void appendpaddedlist(textbuffer& text, const unsigned char* values, std::size_t count) {
    appendpaddedrun(text, values, count - 1, ',');
    appendpadded(text, values[count - 1]);
}

// Appends count values of 0 to 998, each as "%d" of the value plus one,
// followed by a comma.
inline void appendplainrunplusone(textbuffer& text, const unsigned char* values,
                                  std::size_t count) {
    char* out = text.room(4 * count);
    char* at = out;
    for (std::size_t i = 0; i < count; ++i) {
        const int value = values[i] + 1;
        std::memcpy(at, decimals.plaincomma[value], 4);
        at += decimals.plainlength[value] + 1;
    }
    text.advance(static_cast<std::size_t>(at - out));
}
