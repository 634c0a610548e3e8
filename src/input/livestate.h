// State shared by the input sources, the poll and the pointer drawing.
#pragma once

#include "platform/keyboard/keyboard.h"

namespace input {

// Live pointer position and buttons, written by the asynchronous sources and
// setpointerpos; pollinput is their only reader.
inline int livex = 160;
inline int livey = 100;
inline int livebuttons = 0;

// What the previous poll saw, for the next comparison.
inline int previousx = 160;
inline int previousy = 100;
inline int previousbuttons = 0;

inline bool exitregistered = false;
inline keyboard::Intercept previousintercept = nullptr;

} // namespace input
