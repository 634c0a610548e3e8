/*
 * Both sources write the live position and buttons, which the next poll picks up, and redraw the
 * pointer at once unless it is hidden. In keyboard mode the arrow keys move it, while Alt and the
 * right Shift act as the left and right buttons.
 */
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "platform/keyboard/keyboard.h"

namespace {

// Keyboard-mode steps: 3 pixels towards the top left, 4 towards the bottom right.
constexpr int STEP_BACK = 3;
// One step each way nets a single pixel, so the unequal steps still reach positions between them.
constexpr int STEP_FORWARD = 4;

constexpr std::uint8_t released(std::uint8_t scancode) {
    return scancode | keyboard::BREAK_BIT;
}

} // namespace

void mouseevent(std::uint16_t, std::uint16_t driverbuttons, std::int16_t driverx,
                std::int16_t drivery) {
    input.livebuttons = driverbuttons & (LEFT_BUTTON | RIGHT_BUTTON);
    input.livex = driverx / 2;
    input.livey = drivery;
    if (input.hidecount <= 0) drawpointer(input.livex, input.livey);
}

bool keyboardhook(std::uint8_t scancode) {
    bool pass = true;
    switch (scancode) {
    case keyboard::SCAN_ALT:
        input.livebuttons |= LEFT_BUTTON;
        break;
    case released(keyboard::SCAN_ALT):
        input.livebuttons &= ~LEFT_BUTTON;
        break;
    case keyboard::SCAN_RSHIFT:
        input.livebuttons |= RIGHT_BUTTON;
        break;
    case released(keyboard::SCAN_RSHIFT):
        input.livebuttons &= ~RIGHT_BUTTON;
        break;
    case keyboard::SCAN_LEFT:
        // The limits keep the pointer on the screen without clamping: 3 steps to 0 while 2 stays,
        // and to the right 315 steps to 319 while 316 stays.
        if (input.livex > 2) input.livex -= STEP_BACK;
        pass = false;
        break;
    case keyboard::SCAN_RIGHT:
        if (input.livex < 316) input.livex += STEP_FORWARD;
        pass = false;
        break;
    case keyboard::SCAN_UP:
        if (input.livey > 2) input.livey -= STEP_BACK;
        pass = false;
        break;
    case keyboard::SCAN_DOWN:
        if (input.livey < 196) input.livey += STEP_FORWARD;
        pass = false;
        break;
    default:
        // Other keys change nothing here, so they skip the redraw.
        return true;
    }
    if (input.hidecount <= 0) drawpointer(input.livex, input.livey);
    return pass;
}
