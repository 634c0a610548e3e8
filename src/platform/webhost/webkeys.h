// A web page's key events (KeyboardEvent.code and .key) as PC characters
// and scan codes, through the same key table as the window.
#pragma once

#include "platform/keyboard/hostkeys.h"

#include <string_view>

namespace webhost {

// code names the physical key ("KeyA", "ArrowLeft", "Numpad4"), key what
// it gives on the user's layout ("a", "A", "ArrowLeft", "4"). The Num Lock
// state is taken from key. False for keys the PC keyboard has no code for.
bool pckey(std::string_view code, std::string_view key, keyboard::hostmodifiers modifiers,
           keyboard::pckey& pc);

} // namespace webhost
