// The adapter's colour registers: 256 entries of 6-bit red, green, blue.
#pragma once

#include <cstdint>

// Reads count entries from first into rgb (3 bytes an entry).
void readcolours(int first, int count, std::uint8_t* rgb);
// Writes count entries from first out of rgb (3 bytes an entry).
void writecolours(int first, int count, const std::uint8_t* rgb);
// Writes one entry; each component is taken modulo 64.
void writecolour(int n, int red, int green, int blue);
