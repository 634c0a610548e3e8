// What changed in the picture since a host last looked.
#pragma once

#include "platform/adapter/crtc.h"

#include <array>
#include <cstdint>

namespace adapter {

// Everything that changes what the display shows (memory that the scan
// reads, the DAC, the start address, the addressing, the mode) raises this
// count; a write that stores what is already there changes nothing.
// Hosts compare it to decide whether a new frame is needed.
std::uint64_t changecount();

// The fetches (four pixels of one row each) written since the last call, the
// rows they lie in, and whether the DAC, start address, addressing or mode
// changed (then the whole frame is new).
struct damagerecord {
    static constexpr int WORDS = (ROW_FETCHES + 63) / 64;
    using fetchbits = std::array<std::uint64_t, WORDS>; // bit f % 64 of word f / 64: fetch f

    int firstrow; // > lastrow when no row was written
    int lastrow;
    bool wholeframe;
    std::array<fetchbits, SCREEN_HEIGHT> fetches{};

    bool changed(int row, int fetch) const {
        return (fetches[row][fetch / 64] >> (fetch % 64)) & 1;
    }
};
damagerecord takedamage();
// The same without the copy: the record as it stands, then cleared.
const damagerecord& damage();
void cleardamage();

namespace detail {

void touchwhole();
// touchaddress (a plane address whose contents changed) is in state.h.

} // namespace detail

} // namespace adapter
