// SDL key events as PC characters and scan codes.
#pragma once

#include "platform/keyboard/keymap.h"

#include <SDL.h>

namespace sdlhost {

// False for keys the PC keyboard has no code for.
bool pckey(const SDL_Keysym& keysym, keyboard::pckey& key);

} // namespace sdlhost
