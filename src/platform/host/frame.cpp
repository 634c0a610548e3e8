#include "platform/host/frame.h"

#include <algorithm>
#include <cstring>

#include "platform/adapter/adapter.h"

namespace host {

namespace {

constexpr std::uint32_t BYTES_PER_ROW = 80;
constexpr std::uint32_t WINDOW_MASK = 0xFFFF;

// One screen row at 1x: each byte address holds four neighbouring pixels,
// one per plane.
void planarrow(std::uint32_t* out, std::uint32_t address, const Lookup& colours) {
    const std::uint8_t* p0 = adapter::plane(0);
    const std::uint8_t* p1 = adapter::plane(1);
    const std::uint8_t* p2 = adapter::plane(2);
    const std::uint8_t* p3 = adapter::plane(3);
    for (std::uint32_t i = 0; i < BYTES_PER_ROW; ++i) {
        const std::uint32_t a = (address + i) & WINDOW_MASK;
        out[0] = colours[p0[a]];
        out[1] = colours[p1[a]];
        out[2] = colours[p2[a]];
        out[3] = colours[p3[a]];
        out += 4;
    }
}

// Chained (before the unchaining writes): consecutive addresses are
// consecutive pixels, each in the plane its low two bits select.
void chainedrow(std::uint32_t* out, std::uint32_t address, const Lookup& colours) {
    const std::uint8_t* planes[4] = {adapter::plane(0), adapter::plane(1), adapter::plane(2),
                                     adapter::plane(3)};
    for (std::uint32_t x = 0; x < SCREEN_WIDTH; ++x) {
        const std::uint32_t a = (address + x) & WINDOW_MASK;
        out[x] = colours[planes[a & 3][a]];
    }
}

void widen(std::uint32_t* out, const std::uint32_t* row, int scale) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
        const std::uint32_t c = row[x];
        for (int k = 0; k < scale; ++k)
            *out++ = c;
    }
}

} // namespace

Lookup daclookup() {
    Lookup l{};
    const adapter::DacEntry* dac = adapter::dactable();
    for (std::size_t i = 0; i < l.size(); ++i) {
        l[i] = (static_cast<std::uint32_t>(eightbit(dac[i].red)) << 16) |
               (static_cast<std::uint32_t>(eightbit(dac[i].green)) << 8) | eightbit(dac[i].blue);
    }
    return l;
}

void convertframe(std::uint32_t* out, int pitch, int scale, const Lookup& colours, int firstrow,
                  int lastrow) {
    firstrow = std::max(firstrow, 0);
    lastrow = std::min(lastrow, SCREEN_HEIGHT - 1);
    scale = std::max(scale, 1);
    const int width = SCREEN_WIDTH * scale;
    const bool graphics = adapter::graphicsmode();
    const bool planar = adapter::unchained();
    const std::uint32_t start = adapter::startaddress();
    std::uint32_t row[SCREEN_WIDTH];
    for (int y = firstrow; y <= lastrow; ++y) {
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * scale * pitch;
        std::uint32_t* target = scale == 1 ? line : row;
        if (!graphics) {
            std::fill(target, target + SCREEN_WIDTH, std::uint32_t{0});
        } else if (planar) {
            planarrow(target, start + static_cast<std::uint32_t>(y) * BYTES_PER_ROW, colours);
        } else {
            chainedrow(target, start + static_cast<std::uint32_t>(y) * SCREEN_WIDTH, colours);
        }
        if (scale == 1) continue;
        widen(line, row, scale);
        for (int k = 1; k < scale; ++k) {
            std::memcpy(line + static_cast<std::ptrdiff_t>(k) * pitch, line,
                        static_cast<std::size_t>(width) * sizeof(std::uint32_t));
        }
    }
}

} // namespace host
