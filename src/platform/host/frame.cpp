#include "platform/host/frame.h"

#include <algorithm>
#include <cstring>

#include "platform/adapter/adapter.h"

namespace host {

namespace {

// One screen row at 1x: each fetch reads one plane address in all four
// planes, four neighbouring pixels.
void scanrow(std::uint32_t* out, int y, const Lookup& colours) {
    const adapter::Scanline line = adapter::scanline(y);
    const std::uint8_t* p0 = adapter::plane(0);
    const std::uint8_t* p1 = adapter::plane(1);
    const std::uint8_t* p2 = adapter::plane(2);
    const std::uint8_t* p3 = adapter::plane(3);
    std::uint32_t address = line.address;
    for (int i = 0; i < adapter::ROW_FETCHES; ++i) {
        const std::uint32_t a = address & adapter::PLANE_ADDRESS_MASK;
        out[0] = colours[p0[a]];
        out[1] = colours[p1[a]];
        out[2] = colours[p2[a]];
        out[3] = colours[p3[a]];
        out += 4;
        address += line.step;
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
    std::uint32_t row[SCREEN_WIDTH];
    for (int y = firstrow; y <= lastrow; ++y) {
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * scale * pitch;
        std::uint32_t* target = scale == 1 ? line : row;
        if (!graphics) {
            std::fill(target, target + SCREEN_WIDTH, std::uint32_t{0});
        } else {
            scanrow(target, y, colours);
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
