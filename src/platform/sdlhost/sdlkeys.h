// SDL key events as PC characters and scan codes.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace sdlhost {

struct PcKey {
    std::uint8_t character; // 0 for an extended key or a shift key
    std::uint8_t scancode;
};

// False for keys the PC keyboard has no code for.
bool pckey(const SDL_Keysym& keysym, PcKey& key);

} // namespace sdlhost
