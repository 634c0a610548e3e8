// State shared by the input sources, the poll and the pointer drawing.
#pragma once

#include "base/screensize.h"

namespace input {

// Live pointer position and buttons, written by the asynchronous sources and
// setpointerpos; pollinput takes them as the poll results, and the pointer
// is drawn at them.
inline int livex = SCREEN_WIDTH / 2;
inline int livey = SCREEN_HEIGHT / 2;
inline int livebuttons = 0;

} // namespace input
