// The palette that mode 13h loads into the DAC, 6-bit components:
//   0-15    the 16 standard text colours
//   16-31   a grey ramp from black to white
//   32-247  nine hue wheels of 24 colours: high, medium and low intensity,
//           each at full, medium and low saturation
//   248-255 black
#include "platform/adapter/bios.h"

#include <array>

namespace bios {

namespace {

constexpr std::array<std::uint8_t, 16 * 3> standardcolours{
    0x00, 0x00, 0x00, 0x00, 0x00, 0x2A,
    0x00, 0x2A, 0x00, 0x00, 0x2A, 0x2A, // black, blue, green, cyan
    0x2A, 0x00, 0x00, 0x2A, 0x00, 0x2A,
    0x2A, 0x15, 0x00, 0x2A, 0x2A, 0x2A, // red, magenta, brown, light grey
    0x15, 0x15, 0x15, 0x15, 0x15, 0x3F,
    0x15, 0x3F, 0x15, 0x15, 0x3F, 0x3F, // dark grey, light blue, light green, light cyan
    0x3F, 0x15, 0x15, 0x3F, 0x15, 0x3F,
    0x3F, 0x3F, 0x15, 0x3F, 0x3F, 0x3F, // light red, light magenta, yellow, white
};

constexpr std::array<std::uint8_t, 16> greys{0x00, 0x05, 0x08, 0x0B, 0x0E, 0x11, 0x14, 0x18,
                                             0x1C, 0x20, 0x24, 0x28, 0x2D, 0x32, 0x38, 0x3F};

// The five component levels of one wheel, from its floor to its peak.
using levels = std::array<std::uint8_t, 5>;

constexpr std::array<levels, 9> wheels{{
    {0x00, 0x10, 0x1F, 0x2F, 0x3F}, // high intensity, full saturation
    {0x1F, 0x27, 0x2F, 0x37, 0x3F}, // high intensity, medium saturation
    {0x2D, 0x31, 0x36, 0x3A, 0x3F}, // high intensity, low saturation
    {0x00, 0x07, 0x0E, 0x15, 0x1C}, // medium intensity, full saturation
    {0x0E, 0x11, 0x15, 0x18, 0x1C}, // medium intensity, medium saturation
    {0x14, 0x16, 0x18, 0x1A, 0x1C}, // medium intensity, low saturation
    {0x00, 0x04, 0x08, 0x0C, 0x10}, // low intensity, full saturation
    {0x08, 0x0A, 0x0C, 0x0E, 0x10}, // low intensity, medium saturation
    {0x0B, 0x0C, 0x0D, 0x0F, 0x10}, // low intensity, low saturation
}};

// Step i (0-23) around a wheel: blue, towards magenta, red, yellow, green,
// cyan and back, one component moving through the levels at a time.
std::array<std::uint8_t, 3> wheelcolour(const levels& l, int i) {
    const std::uint8_t lo = l[0];
    const std::uint8_t hi = l[4];
    const int k = i % 4;
    switch (i / 4) {
    case 0:
        return {l[k], lo, hi}; // red rises
    case 1:
        return {hi, lo, l[4 - k]}; // blue falls
    case 2:
        return {hi, l[k], lo}; // green rises
    case 3:
        return {l[4 - k], hi, lo}; // red falls
    case 4:
        return {lo, hi, l[k]}; // blue rises
    default:
        return {lo, l[4 - k], hi}; // green falls
    }
}

std::array<std::uint8_t, 256 * 3> buildpalette() {
    std::array<std::uint8_t, 256 * 3> p{};
    for (std::size_t i = 0; i < standardcolours.size(); ++i)
        p[i] = standardcolours[i];
    for (std::size_t g = 0; g < greys.size(); ++g)
        for (std::size_t c = 0; c < 3; ++c)
            p[(16 + g) * 3 + c] = greys[g];
    for (std::size_t w = 0; w < wheels.size(); ++w) {
        for (int i = 0; i < 24; ++i) {
            const auto rgb = wheelcolour(wheels[w], i);
            const std::size_t entry = 32 + w * 24 + static_cast<std::size_t>(i);
            for (std::size_t c = 0; c < 3; ++c)
                p[entry * 3 + c] = rgb[c];
        }
    }
    return p;
}

} // namespace

const std::uint8_t* defaultpalette() {
    static const std::array<std::uint8_t, 256 * 3> palette = buildpalette();
    return palette.data();
}

} // namespace bios
