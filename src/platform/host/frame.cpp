#include "platform/host/frame.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/adapter/adapter.h"

namespace host {

namespace {

constexpr int FETCH_PIXELS = SCREEN_WIDTH / adapter::ROW_FETCHES;

// Where the four planes' bytes are.
using planeset = std::array<const std::uint8_t*, 4>;

// MOSARIX_PORTABLE_FRAME leaves out the x86-64 path (to test the other).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(MOSARIX_PORTABLE_FRAME)
#define HOST_FRAME_X86_RUNS 1

// The four lookups of one fetch, from the byte registers A to D, as one
// 16-byte store at OFF(out).
#define HOST_FETCH(A, B, C, D, OFF)                                                                \
    "movzbl %%" A ", %k[t0]\n\t"                                                                   \
    "movzbl %%" B ", %k[t1]\n\t"                                                                   \
    "movd (%[colours],%[t0],4), %[x]\n\t"                                                          \
    "movd (%[colours],%[t1],4), %[y]\n\t"                                                          \
    "movzbl %%" C ", %k[t0]\n\t"                                                                   \
    "movzbl %%" D ", %k[t1]\n\t"                                                                   \
    "punpckldq %[y], %[x]\n\t"                                                                     \
    "movd (%[colours],%[t0],4), %[y]\n\t"                                                          \
    "movd (%[colours],%[t1],4), %[z]\n\t"                                                          \
    "punpckldq %[z], %[y]\n\t"                                                                     \
    "punpcklqdq %[y], %[x]\n\t"                                                                    \
    "movdqu %[x], " OFF "(%[out])\n\t"
#define HOST_FETCH_PAIR(OFF0, OFF1)                                                                \
    HOST_FETCH("al", "bl", "cl", "dl", OFF0) HOST_FETCH("ah", "bh", "ch", "dh", OFF1)
#define HOST_NEXT_PAIR                                                                             \
    "shrq $16, %%rax\n\tshrq $16, %%rbx\n\tshrq $16, %%rcx\n\tshrq $16, %%rdx\n\t"

// Fetches 0..count-1 of four byte runs, one per plane (fetch i shows p0[i]
// .. p3[i], left to right), into out, fetch i's first pixel at out[4 * i];
// count a multiple of 8. Eight bytes of each run at a time, each byte taken
// from a low or high byte register (compiled code spends register copies
// on this), so that a pixel costs little more than its lookup.
void lookupeights(std::uint32_t* out, const std::uint8_t* p0, const std::uint8_t* p1,
                  const std::uint8_t* p2, const std::uint8_t* p3, std::ptrdiff_t count,
                  const std::uint32_t* colours) {
    std::ptrdiff_t i = -count;
    p0 += count;
    p1 += count;
    p2 += count;
    p3 += count;
    std::uint64_t a, b, c, d, t0, t1;
    double x, y, z; // SSE registers, any type will do
    // clang-format off
    __asm__ __volatile__(
        ".p2align 6\n"
        "1:\n\t"
        "movq (%[p0],%[i]), %%rax\n\t"
        "movq (%[p1],%[i]), %%rbx\n\t"
        "movq (%[p2],%[i]), %%rcx\n\t"
        "movq (%[p3],%[i]), %%rdx\n\t"
        HOST_FETCH_PAIR("0", "16") HOST_NEXT_PAIR
        HOST_FETCH_PAIR("32", "48") HOST_NEXT_PAIR
        HOST_FETCH_PAIR("64", "80") HOST_NEXT_PAIR
        HOST_FETCH_PAIR("96", "112")
        "addq $128, %[out]\n\t"
        "addq $8, %[i]\n\t"
        "jnz 1b\n\t"
        : [i] "+r"(i), [out] "+r"(out), "=&a"(a), "=&b"(b), "=&c"(c), "=&d"(d),
          [t0] "=&S"(t0), [t1] "=&D"(t1), [x] "=&x"(x), [y] "=&x"(y), [z] "=&x"(z)
        : [p0] "r"(p0), [p1] "r"(p1), [p2] "r"(p2), [p3] "r"(p3), [colours] "r"(colours)
        : "memory", "cc");
    // clang-format on
}

#undef HOST_FETCH
#undef HOST_FETCH_PAIR
#undef HOST_NEXT_PAIR
#endif

std::uint32_t fourbytes(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Fetches 0..count-1 of four byte runs, one per plane (fetch i shows p0[i]
// .. p3[i], left to right), into out, fetch i's first pixel at out[4 * i].
void lookupruns(std::uint32_t* out, const std::uint8_t* p0, const std::uint8_t* p1,
                const std::uint8_t* p2, const std::uint8_t* p3, int count,
                const std::uint32_t* colours) {
    int i = 0;
#ifdef HOST_FRAME_X86_RUNS
    i = count & ~7;
    if (i > 0) lookupeights(out, p0, p1, p2, p3, i, colours);
#endif
    // Four fetches from one load per run.
    for (; i + 4 <= count; i += 4) {
        std::uint32_t b0 = fourbytes(p0 + i);
        std::uint32_t b1 = fourbytes(p1 + i);
        std::uint32_t b2 = fourbytes(p2 + i);
        std::uint32_t b3 = fourbytes(p3 + i);
        std::uint32_t* o = out + 4 * i;
        for (int f = 0; f < 4; ++f, o += 4) {
            o[0] = colours[b0 & 0xFF];
            o[1] = colours[b1 & 0xFF];
            o[2] = colours[b2 & 0xFF];
            o[3] = colours[b3 & 0xFF];
            b0 >>= 8;
            b1 >>= 8;
            b2 >>= 8;
            b3 >>= 8;
        }
    }
    for (; i < count; ++i) {
        std::uint32_t* o = out + 4 * i;
        o[0] = colours[p0[i]];
        o[1] = colours[p1[i]];
        o[2] = colours[p2[i]];
        o[3] = colours[p3[i]];
    }
}

// Fetches first..last of the screen row that scans line, at 1x into out (the
// fetch's first pixel at out[4 * (fetch - first)]): each fetch reads one
// plane address in all four planes, four neighbouring pixels.
void scanfetches(std::uint32_t* out, const adapter::scanposition& line, int first, int last,
                 const planeset& planes, const pixellookup& lookup) {
    const std::uint32_t address = line.address + static_cast<std::uint32_t>(first) * line.step;
    const int count = last - first + 1;
    // Consecutive addresses that do not wrap are runs; any other row goes
    // fetch by fetch (gathering it into runs first costs more than it saves).
    const std::uint32_t start = address & adapter::PLANE_ADDRESS_MASK;
    if (line.step == 1 && start + count <= adapter::PLANE_SIZE) {
        lookupruns(out, planes[0] + start, planes[1] + start, planes[2] + start, planes[3] + start,
                   count, lookup.data());
        return;
    }
    const std::uint32_t* colours = lookup.data();
    std::uint32_t a = address;
    for (int i = 0; i < count; ++i, a += line.step) {
        const std::uint32_t at = a & adapter::PLANE_ADDRESS_MASK;
        std::uint32_t* o = out + 4 * i;
        o[0] = colours[planes[0][at]];
        o[1] = colours[planes[1][at]];
        o[2] = colours[planes[2][at]];
        o[3] = colours[planes[3][at]];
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

#ifdef __SSE2__
// Four pixels as twelve: three 16-byte stores.
void widenbythree(std::uint32_t* out, const std::uint32_t* row, int pixels) {
    int x = 0;
    for (; x + 4 <= pixels; x += 4, out += 12) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi32(p, 0x40));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_shuffle_epi32(p, 0xA5));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_shuffle_epi32(p, 0xFE));
    }
    widenby<3>(out, row + x, pixels - x);
}
#endif

void widen(std::uint32_t* out, const std::uint32_t* row, int pixels, int scale) {
    switch (scale) {
    case 2:
        return widenby<2>(out, row, pixels);
    case 3:
#ifdef __SSE2__
        return widenbythree(out, row, pixels);
#else
        return widenby<3>(out, row, pixels);
#endif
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

pixellookup daclookup() {
    pixellookup l{};
    const adapter::dacentry* dac = adapter::dactable();
    for (std::size_t i = 0; i < l.size(); ++i) {
        l[i] = (static_cast<std::uint32_t>(eightbit(dac[i].red)) << 16) |
               (static_cast<std::uint32_t>(eightbit(dac[i].green)) << 8) | eightbit(dac[i].blue);
    }
    return l;
}

void convertarea(std::uint32_t* out, int pitch, int scale, const pixellookup& colours,
                 const screenarea& area) {
    scale = std::max(scale, 1);
    const int firstrow = std::max(area.y, 0);
    const int lastrow = std::min(area.y + area.height - 1, SCREEN_HEIGHT - 1);
    const int first = std::max(area.x, 0) / FETCH_PIXELS;
    const int last = std::min(area.x + area.width - 1, SCREEN_WIDTH - 1) / FETCH_PIXELS;
    if (firstrow > lastrow || first > last) return;
    const int left = first * FETCH_PIXELS;
    const int pixels = (last - first + 1) * FETCH_PIXELS;
    const bool graphics = adapter::graphicsmode();
    const planeset planes = {adapter::plane(0), adapter::plane(1), adapter::plane(2),
                             adapter::plane(3)};
    // Each row starts ROW_FETCHES counter steps after the one above.
    adapter::scanposition scan = adapter::scanline(firstrow);
    const auto rowstep = static_cast<std::uint16_t>(adapter::ROW_FETCHES * scan.step);
    // Whole rows at 1x that follow each other in out, from plane addresses
    // that follow each other too: one run for all the rows before a wrap.
    const bool joined =
        graphics && scale == 1 && pitch == pixels && pixels == SCREEN_WIDTH && scan.step == 1;
    std::uint32_t row[SCREEN_WIDTH];
    for (int y = firstrow; y <= lastrow;
         ++y, scan.address = static_cast<std::uint16_t>(scan.address + rowstep)) {
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * scale * pitch +
                              static_cast<std::ptrdiff_t>(left) * scale;
        const int rows = std::min(lastrow - y + 1,
                                  static_cast<int>((adapter::PLANE_SIZE - scan.address) / rowstep));
        if (joined && rows > 1) {
            lookupruns(line, planes[0] + scan.address, planes[1] + scan.address,
                       planes[2] + scan.address, planes[3] + scan.address,
                       rows * adapter::ROW_FETCHES, colours.data());
            y += rows - 1;
            scan.address = static_cast<std::uint16_t>(scan.address + (rows - 1) * rowstep);
            continue;
        }
        std::uint32_t* target = scale == 1 ? line : row;
        if (!graphics)
            std::fill(target, target + pixels, std::uint32_t{0});
        else
            scanfetches(target, scan, first, last, planes, colours);
        if (scale == 1) continue;
        widen(line, row, pixels, scale);
        for (int k = 1; k < scale; ++k) {
            std::memcpy(line + static_cast<std::ptrdiff_t>(k) * pitch, line,
                        static_cast<std::size_t>(pixels) * scale * sizeof(std::uint32_t));
        }
    }
}

void convertframe(std::uint32_t* out, int pitch, int scale, const pixellookup& colours,
                  int firstrow, int lastrow) {
    firstrow = std::max(firstrow, 0);
    lastrow = std::min(lastrow, SCREEN_HEIGHT - 1);
    convertarea(out, pitch, scale, colours,
                screenarea{0, firstrow, SCREEN_WIDTH, lastrow - firstrow + 1});
}

} // namespace host
