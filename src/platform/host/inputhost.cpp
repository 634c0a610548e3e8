/*
 * Keeps the buttons and scan codes that are down and passes changes to the mouse and keyboard
 * drivers. Presses and releases must go through here, because releaseall() can let go only of what
 * was recorded.
 */
#include "platform/host/inputhost.h"

#include "platform/host/frame.h"
#include "platform/keyboard/keyboard.h"
#include "platform/mouse/mousedriver.h"

#include <algorithm>

namespace host {

bool inputhost::mousepresent() {
    std::string reason;
    return displayavailable(reason);
}

void inputhost::pointerat(int x, int y) {
    mousedriver::hostmotion(std::clamp(x, 0, SCREEN_WIDTH - 1),
                            std::clamp(y, 0, SCREEN_HEIGHT - 1));
}

bool inputhost::setbuttons(int now) {
    if (now == buttons) return false;
    buttons = now;
    mousedriver::hostbuttons(static_cast<std::uint16_t>(buttons));
    return true;
}

void inputhost::presskey(const keyboard::pckey& key) {
    // A repeated press is recorded once but still reaches the keyboard, so one release clears it.
    if (std::find(heldkeys.begin(), heldkeys.end(), key.scancode) == heldkeys.end())
        heldkeys.push_back(key.scancode);
    keyboard::hostkeydown(key.character, key.scancode);
}

void inputhost::releasekey(const keyboard::pckey& key) {
    heldkeys.erase(std::remove(heldkeys.begin(), heldkeys.end(), key.scancode), heldkeys.end());
    keyboard::hostkeyup(key.scancode);
}

void inputhost::releaseall() {
    setbuttons(0);
    // Calling releasekey() here would erase from heldkeys while the loop walks it.
    for (const std::uint8_t scan : heldkeys)
        keyboard::hostkeyup(scan);
    heldkeys.clear();
}

} // namespace host
