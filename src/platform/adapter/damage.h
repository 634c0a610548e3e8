// What changed in the picture since a host last looked.
#pragma once

#include <cstdint>

namespace adapter {

// Everything that changes what the display shows (memory that the scan
// reads, the DAC, the start address, the addressing, the mode) raises this
// count; a write that stores what is already there changes nothing.
// Hosts compare it to decide whether a new frame is needed.
std::uint64_t changecount();

// Screen rows (0-199) written since the last call, and whether the DAC,
// start address, addressing or mode changed (then the whole frame is new).
struct Damage {
    int firstrow; // > lastrow when no row was written
    int lastrow;
    bool wholeframe;
};
Damage takedamage();

namespace detail {

void touchwhole();
void touchaddress(std::uint32_t address); // a plane address whose contents changed

} // namespace detail

} // namespace adapter
