// The scale a new window opens at: the largest whole number whose window
// fits in about four fifths of the desktop's usable area; at least 2 where a
// 2x window fits at all, 1 on a tiny screen.
#pragma once

#include "platform/host/frame.h"

#include <algorithm>

namespace sdlhost {

constexpr int startscale(int usablewidth, int usableheight) {
    const int comfortable = std::min(usablewidth * 4 / 5 / host::SCREEN_WIDTH,
                                     usableheight * 4 / 5 / host::SCREEN_HEIGHT);
    const bool twofits =
        usablewidth >= 2 * host::SCREEN_WIDTH && usableheight >= 2 * host::SCREEN_HEIGHT;
    return std::max({comfortable, twofits ? 2 : 1, 1});
}

} // namespace sdlhost
