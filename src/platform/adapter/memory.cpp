/*
 * Turns a CPU access into plane bytes: the address is bounded to the window, then resolved to
 * planes and a plane address. Reads leave all four latches loaded for later writes in write mode
 * 1, so a latch copy must read its source before each write. Writes that alter a byte go on to the
 * damage record; the direct views at the end bypass latches and Map Mask.
 */
#include "platform/adapter/memory.h"

#include "platform/adapter/state.h"

#include <bit>
#include <cassert>

namespace adapter {

namespace {

// Byte address inside the planes for segment:offset, or -1 outside the window.
long windowaddress(std::uint16_t segment, std::uint16_t offset) {
    // Different pairs can name one byte: A000h:0010h and A001h:0000h both give address 16.
    const long linear = static_cast<long>(segment) * 16 + offset;
    const long address = linear - static_cast<long>(VIDEO_SEGMENT) * 16;
    if (address < 0 || address >= static_cast<long>(PLANE_SIZE)) return -1;
    return address;
}

// The planes a CPU access at this window address reaches: with chain-4 the
// one its low bits pick, at the address with those bits cleared.
struct planeaccess {
    std::uint32_t address;
    std::uint8_t planes; // bit k: plane k
};

planeaccess access(const detail::adapterstate& s, long windowaddr, std::uint8_t enabled) {
    const auto a = static_cast<std::uint32_t>(windowaddr);
    if (s.sequencer.unchained()) return planeaccess{a, enabled};
    // Window address 6 picks plane 2 (mask 04h) at plane address 4; with a Map Mask of 03h no
    // plane is left.
    const auto picked = static_cast<std::uint8_t>(1u << (a & CHAIN4_PLANE));
    return planeaccess{a & ~CHAIN4_PLANE, static_cast<std::uint8_t>(picked & enabled)};
}

writewatcherfn watcher = nullptr;

} // namespace

void watchwrites(writewatcherfn w) {
    watcher = w;
}

std::uint8_t readmemory(std::uint16_t segment, std::uint16_t offset) {
    detail::adapterstate& s = detail::state();
    const long address = windowaddress(segment, offset);
    assert(address >= 0);
    if (address < 0) return 0xFF;
    // The Map Mask gates writes alone, so a read passes all planes and uses just the resolved
    // address.
    const planeaccess a = access(s, address, MAP_MASK_ALL_PLANES);
    for (int k = 0; k < 4; ++k)
        s.latches[k] = s.planes[k][a.address];
    if (s.sequencer.unchained()) return s.latches[s.graphics.readmapselect];
    return s.latches[address & CHAIN4_PLANE];
}

void writememory(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
    detail::adapterstate& s = detail::state();
    const long address = windowaddress(segment, offset);
    assert(address >= 0);
    if (address < 0) return;
    // Comes before the mask test, so writes that reach no plane are reported too, with the window
    // address still holding its chain-4 bits.
    if (watcher) watcher(static_cast<std::uint32_t>(address), s.sequencer.mapmask);
    const planeaccess a = access(s, address, s.sequencer.mapmask);
    if (a.planes == 0) return;
    const bool latches = s.graphics.latchwrites();
    bool changed = false;
    // Each step drops the lowest set bit: 1010b visits plane 1, then plane 3.
    for (unsigned planes = a.planes; planes != 0; planes &= planes - 1) {
        const int k = std::countr_zero(planes);
        const std::uint8_t stored = latches ? s.latches[k] : value;
        std::uint8_t& byte = s.planes[k][a.address];
        changed |= byte != stored;
        byte = stored;
    }
    // Storing the bytes already there adds no damage, so an identical redraw costs no
    // presentation.
    if (changed) detail::touchaddress(a.address);
}

std::uint8_t* plane(int k) {
    return detail::state().planes[k & 3].data();
}

std::uint8_t planebyte(int k, std::uint32_t address) {
    return detail::state().planes[k & 3][address & PLANE_ADDRESS_MASK];
}

std::uint8_t pixel(int page, int x, int y) {
    // Pixel (5, 0) of page 0 is in plane 1 at address 1.
    const std::uint32_t address = static_cast<std::uint32_t>(page * PAGE_BYTES) +
                                  static_cast<std::uint32_t>(y) * ROW_FETCHES +
                                  static_cast<std::uint32_t>(x) / 4;
    return planebyte(x & 3, address);
}

} // namespace adapter
