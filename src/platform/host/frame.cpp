#include "platform/host/frame.h"

#include <algorithm>
#include <cstring>

#include "platform/adapter/adapter.h"

namespace host {

namespace {

constexpr int FETCH_PIXELS = SCREEN_WIDTH / adapter::ROW_FETCHES;

std::uint32_t fourbytes(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Fetches first..last of screen row y at 1x into out (the fetch's first
// pixel at out[4 * (fetch - first)]): each fetch reads one plane address in
// all four planes, four neighbouring pixels.
void scanfetches(std::uint32_t* out, int y, int first, int last, const Lookup& lookup) {
    const adapter::Scanline line = adapter::scanline(y);
    const std::uint8_t* p0 = adapter::plane(0);
    const std::uint8_t* p1 = adapter::plane(1);
    const std::uint8_t* p2 = adapter::plane(2);
    const std::uint8_t* p3 = adapter::plane(3);
    const std::uint32_t* colours = lookup.data();
    std::uint32_t address = line.address + static_cast<std::uint32_t>(first) * line.step;
    const int count = last - first + 1;
    int i = 0;
    // Consecutive addresses that do not wrap: four fetches from one load per plane.
    if (line.step == 1 && (address & adapter::PLANE_ADDRESS_MASK) + count <= adapter::PLANE_SIZE) {
        address &= adapter::PLANE_ADDRESS_MASK;
        for (; i + 4 <= count; i += 4) {
            const std::uint32_t b0 = fourbytes(p0 + address + i);
            const std::uint32_t b1 = fourbytes(p1 + address + i);
            const std::uint32_t b2 = fourbytes(p2 + address + i);
            const std::uint32_t b3 = fourbytes(p3 + address + i);
            std::uint32_t* o = out + 4 * i;
            for (int k = 0; k < 4; ++k) {
                const int shift = 8 * k;
                o[4 * k] = colours[(b0 >> shift) & 0xFF];
                o[4 * k + 1] = colours[(b1 >> shift) & 0xFF];
                o[4 * k + 2] = colours[(b2 >> shift) & 0xFF];
                o[4 * k + 3] = colours[(b3 >> shift) & 0xFF];
            }
        }
        address += static_cast<std::uint32_t>(i);
    }
    for (; i < count; ++i) {
        const std::uint32_t a = address & adapter::PLANE_ADDRESS_MASK;
        std::uint32_t* o = out + 4 * i;
        o[0] = colours[p0[a]];
        o[1] = colours[p1[a]];
        o[2] = colours[p2[a]];
        o[3] = colours[p3[a]];
        address += line.step;
    }
}

template <int Scale> void widenby(std::uint32_t* out, const std::uint32_t* row, int pixels) {
    for (int x = 0; x < pixels; ++x) {
        const std::uint32_t c = row[x];
        for (int k = 0; k < Scale; ++k)
            out[k] = c;
        out += Scale;
    }
}

void widen(std::uint32_t* out, const std::uint32_t* row, int pixels, int scale) {
    switch (scale) {
    case 2:
        return widenby<2>(out, row, pixels);
    case 3:
        return widenby<3>(out, row, pixels);
    case 4:
        return widenby<4>(out, row, pixels);
    default:
        for (int x = 0; x < pixels; ++x) {
            std::fill(out, out + scale, row[x]);
            out += scale;
        }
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

void convertarea(std::uint32_t* out, int pitch, int scale, const Lookup& colours,
                 const Area& area) {
    scale = std::max(scale, 1);
    const int firstrow = std::max(area.y, 0);
    const int lastrow = std::min(area.y + area.height - 1, SCREEN_HEIGHT - 1);
    const int first = std::max(area.x, 0) / FETCH_PIXELS;
    const int last = std::min(area.x + area.width - 1, SCREEN_WIDTH - 1) / FETCH_PIXELS;
    if (firstrow > lastrow || first > last) return;
    const int left = first * FETCH_PIXELS;
    const int pixels = (last - first + 1) * FETCH_PIXELS;
    const bool graphics = adapter::graphicsmode();
    std::uint32_t row[SCREEN_WIDTH];
    for (int y = firstrow; y <= lastrow; ++y) {
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * scale * pitch +
                              static_cast<std::ptrdiff_t>(left) * scale;
        std::uint32_t* target = scale == 1 ? line : row;
        if (!graphics) {
            std::fill(target, target + pixels, std::uint32_t{0});
        } else {
            scanfetches(target, y, first, last, colours);
        }
        if (scale == 1) continue;
        widen(line, row, pixels, scale);
        for (int k = 1; k < scale; ++k) {
            std::memcpy(line + static_cast<std::ptrdiff_t>(k) * pitch, line,
                        static_cast<std::size_t>(pixels) * scale * sizeof(std::uint32_t));
        }
    }
}

void convertframe(std::uint32_t* out, int pitch, int scale, const Lookup& colours, int firstrow,
                  int lastrow) {
    firstrow = std::max(firstrow, 0);
    lastrow = std::min(lastrow, SCREEN_HEIGHT - 1);
    convertarea(out, pitch, scale, colours,
                Area{0, firstrow, SCREEN_WIDTH, lastrow - firstrow + 1});
}

} // namespace host
