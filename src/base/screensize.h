// The screen: the 320 x 200 pixels of the 256-colour mode that the adapter
// scans, the pointer moves over and every screen is laid out on.
#pragma once

inline constexpr int SCREEN_WIDTH = 320;
inline constexpr int SCREEN_HEIGHT = 200;
