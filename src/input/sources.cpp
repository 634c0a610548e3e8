/*
 * Keeps the live position and buttons that pollinput later copies, fed by mouse driver events or
 * by keys standing in for a mouse. Both routes redraw the pointer themselves while it is not
 * hidden, so it moves even between polls.
 */
#include "input/input.h"
#include "input/livestate.h"
#include "input/pointer.h"
#include "platform/keyboard/keyboard.h"

namespace {

// Keyboard-mode steps: 3 pixels towards the top left, 4 towards the bottom right.
constexpr int STEP_BACK = 3;
constexpr int STEP_FORWARD = 4;

constexpr std::uint8_t released(std::uint8_t scancode) {
    return scancode | keyboard::BREAK_BIT;
}

} // namespace

void mouseevent(std::uint16_t, std::uint16_t driverbuttons, std::int16_t driverx,
                std::int16_t drivery) {
    input::livebuttons = driverbuttons & (LEFT_BUTTON | RIGHT_BUTTON);
    // The driver counts two x units per pixel, so 639 becomes 319; y needs no scaling.
    input::livex = driverx / 2;
    input::livey = drivery;
    if (hidecount <= 0) drawpointer(input::livex, input::livey);
}

bool keyboardhook(std::uint8_t scancode) {
    using namespace input;
    bool pass = true;
    switch (scancode) {
    case keyboard::SCAN_ALT:
        livebuttons |= LEFT_BUTTON;
        break;
    case released(keyboard::SCAN_ALT):
        livebuttons &= ~LEFT_BUTTON;
        break;
    case keyboard::SCAN_RSHIFT:
        livebuttons |= RIGHT_BUTTON;
        break;
    case released(keyboard::SCAN_RSHIFT):
        livebuttons &= ~RIGHT_BUTTON;
        break;
    case keyboard::SCAN_LEFT:
        // Stepping only from 3 upwards keeps x from going negative: 3 becomes 0, 2 stays.
        if (livex > 2) livex -= STEP_BACK;
        pass = false;
        break;
    case keyboard::SCAN_RIGHT:
        // The last x that steps is 315, which lands on 319; likewise y stops at 199.
        if (livex < 316) livex += STEP_FORWARD;
        pass = false;
        break;
    case keyboard::SCAN_UP:
        if (livey > 2) livey -= STEP_BACK;
        pass = false;
        break;
    case keyboard::SCAN_DOWN:
        if (livey < 196) livey += STEP_FORWARD;
        pass = false;
        break;
    default:
        // Other keys leave here, without a redraw.
        return true;
    }
    if (hidecount <= 0) drawpointer(livex, livey);
    return pass;
}
