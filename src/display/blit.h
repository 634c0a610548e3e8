// Block transfers between buffers of one byte per pixel and the draw target,
// sprites, linear runs and latch copies inside video memory.
#pragma once

#include <cstdint>

// The w x h rectangle at (x, y) into buffer, row after row. No clipping.
void getimage(int x, int y, int w, int h, std::uint8_t* buffer);
// Every pixel of the buffer, zeros included, into the rectangle at (x, y). No clipping.
void putimage(const std::uint8_t* buffer, int w, int h, int x, int y);
// The non-zero pixels of the buffer at (x, y), clipped to the screen.
void putsprite(const std::uint8_t* buffer, int w, int h, int x, int y);
// rows of count pixels, each row starting in plane 0 at address (+80 per row).
void putlinear(const std::uint8_t* buffer, int count, int rows, int address);
// Copies rows of bytesperrow 4-pixel groups from a packed run at
// sourcesegment:source to the draw target at destination, 80 per row.
void latchcopy(int source, std::uint16_t sourcesegment, int bytesperrow, int rows, int destination);
