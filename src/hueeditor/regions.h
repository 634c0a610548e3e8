// The operations on the selected hues: Blend, Dim, Bright and Undo.
#pragma once

#include <array>
#include <cstdint>

using huetable = std::array<std::uint8_t, 64>;

// New component value for each old one.
constexpr huetable maketable(int (*rule)(int)) {
    huetable t{};
    for (int v = 0; v < 64; ++v)
        t[v] = static_cast<std::uint8_t>(rule(v));
    return t;
}
constexpr int brightrule(int v) {
    const int up = v / 10 > 1 ? v / 10 : 1;
    return v + up < 63 ? v + up : 63;
}
constexpr int dimrule(int v) {
    const int down = v - 1 - v / 11;
    return down > 0 ? down : 0;
}
inline constexpr huetable brighttable = maketable(brightrule);
inline constexpr huetable dimtable = maketable(dimrule);

// A gradual run from the region's top-left hue towards its bottom-right one.
void blendhues();
void dimhues();
void brighthues();
// Exchanges the colour map with the undo copy and shows the current values.
void undohues();
