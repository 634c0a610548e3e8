// The mouse driver, as the program calls it: reset and presence (function 0),
// set position (function 4) and the event routine (function 0Ch).
//
// Coordinates are the driver's: in the 320 x 200 mode the horizontal range is
// 0-639 (twice the pixel column) and the vertical 0-199.
#pragma once

#include <cstdint>

namespace mousedriver {

// Event mask bits of function 0Ch.
inline constexpr std::uint16_t EVENT_MOVED = 0x01;
inline constexpr std::uint16_t EVENT_LEFT_PRESSED = 0x02;
inline constexpr std::uint16_t EVENT_LEFT_RELEASED = 0x04;
inline constexpr std::uint16_t EVENT_RIGHT_PRESSED = 0x08;
inline constexpr std::uint16_t EVENT_RIGHT_RELEASED = 0x10;

using eventroutinefn = void (*)(std::uint16_t events, std::uint16_t buttons, std::int16_t x,
                                std::int16_t y);

// Function 0: returns -1 (FFFFh) when the host has a mouse, else 0. Removes
// the event routine, releases the buttons and centres the driver's position.
int reset();
// Function 4.
void setposition(std::int16_t x, std::int16_t y);
// Function 0Ch: the routine is called for the events in the mask; nullptr removes it.
void seteventroutine(std::uint16_t mask, eventroutinefn routine);

// Host side: a real mouse event. Positions are in pixels (0-319, 0-199) and
// are clamped; the driver doubles the horizontal one, keeps the state and
// calls the event routine when the mask asks for one of the events.
void hostmotion(int pixelx, int pixely);
void hostbuttons(std::uint16_t buttons); // bit 0 left, bit 1 right
// Whether the program set the position (function 4) since the last call, and
// where to, in pixels; a window host moves the real pointer there.
bool takepositionset(int& pixelx, int& pixely);

} // namespace mousedriver
