// The drawn pointer: its shape, whether it is on the screen, and the block of
// the screen it covers.
#pragma once

#include "input/pointer.h"

#include <cstdint>
#include <memory>

namespace input {

// The installed shape; its pixels live in shapepixels.
inline pointershape shape;
inline std::unique_ptr<std::uint8_t[]> shapepixels;
inline int shapecapacity = 0;

// The screen under the drawn pointer. The block is the shape's rectangle
// clipped to the screen, so it never reaches outside the page.
inline std::unique_ptr<std::uint8_t[]> saveunder;
inline int saveundercapacity = 0;

inline bool onscreen = false;
inline int savex = 0; // the saved block
inline int savey = 0;
inline int savewidth = 0;
inline int saveheight = 0;

} // namespace input
