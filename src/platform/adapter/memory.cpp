// The 64 KB memory window, the latches and write modes 0 and 1.
#include <cassert>

#include "platform/adapter/state.h"

namespace adapter {

namespace {

// Byte address inside the planes for segment:offset, or -1 outside the window.
long windowaddress(std::uint16_t segment, std::uint16_t offset) {
    const long linear = static_cast<long>(segment) * 16 + offset;
    const long address = linear - static_cast<long>(VIDEO_SEGMENT) * 16;
    if (address < 0 || address >= static_cast<long>(PLANE_SIZE)) return -1;
    return address;
}

WriteWatcher watcher = nullptr;

} // namespace

void watchwrites(WriteWatcher w) {
    watcher = w;
}

std::uint8_t readmemory(std::uint16_t segment, std::uint16_t offset) {
    detail::State& s = detail::state();
    const long address = windowaddress(segment, offset);
    assert(address >= 0);
    if (address < 0) return 0xFF;
    if (!unchained()) return s.planes[address & 3][address];
    for (int k = 0; k < 4; ++k)
        s.latches[k] = s.planes[k][address];
    return s.latches[s.graphics.readmapselect];
}

void writememory(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
    detail::State& s = detail::state();
    const long address = windowaddress(segment, offset);
    assert(address >= 0);
    if (address < 0) return;
    if (watcher) watcher(static_cast<std::uint32_t>(address), s.sequencer.mapmask);
    if (!unchained()) {
        s.planes[address & 3][address] = value;
        return;
    }
    const std::uint8_t mask = s.sequencer.mapmask;
    if (mask == 0) return;
    const bool latchwrite = (s.graphics.mode & 0x03) == 1;
    bool changed = false;
    for (int k = 0; k < 4; ++k) {
        if (!(mask & (1 << k))) continue;
        const std::uint8_t stored = latchwrite ? s.latches[k] : value;
        changed = changed || s.planes[k][address] != stored;
        s.planes[k][address] = stored;
    }
    if (changed) detail::touchaddress(static_cast<std::uint32_t>(address));
}

std::uint8_t* plane(int k) {
    return detail::state().planes[k & 3].data();
}

std::uint8_t planebyte(int k, std::uint32_t address) {
    return detail::state().planes[k & 3][address & 0xFFFF];
}

std::uint8_t pixel(int page, int x, int y) {
    const std::uint32_t address = static_cast<std::uint32_t>(page) * 0x4000 +
                                  static_cast<std::uint32_t>(y) * 80 +
                                  static_cast<std::uint32_t>(x) / 4;
    return planebyte(x & 3, address);
}

} // namespace adapter
