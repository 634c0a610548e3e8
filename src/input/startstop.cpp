/*
 * Starts input in mouse or keyboard mode and stops it again. startinput resets the shared live
 * state and connects one event source, which stopinput disconnects. inputmode records which one is
 * connected, so stopping twice does nothing.
 */
#include "base/screensize.h"
#include "display/video.h"
#include "input/input.h"
#include "input/livestate.h"
#include "input/pointer.h"
#include "input/pointerstate.h"
#include "platform/keyboard/keyboard.h"
#include "platform/mouse/mousedriver.h"

#include <cstdlib>

namespace {

constexpr int MOUSE_PRESENT = -1;
constexpr std::uint16_t ALL_POINTER_EVENTS =
    mousedriver::EVENT_MOVED | mousedriver::EVENT_LEFT_PRESSED | mousedriver::EVENT_LEFT_RELEASED |
    mousedriver::EVENT_RIGHT_PRESSED | mousedriver::EVENT_RIGHT_RELEASED;

bool exitregistered = false;
keyboard::interceptfn previousintercept = nullptr;

bool running(int mode) {
    return mode == INPUT_MOUSE || mode == INPUT_KEYBOARD;
}

} // namespace

int startinput(int mode) {
    using namespace input;
    // A running mode wins over the requested one: asking for the keyboard while the mouse runs
    // returns 1 and changes nothing.
    if (running(inputmode)) return 1;
    if (!running(mode)) return 0;
    if (!videoactive) initvideo();

    if (mode == INPUT_MOUSE) {
        if (mousedriver::reset() != MOUSE_PRESENT) return 0;
    } else {
        // The earlier intercept is kept for stopinput to put back.
        previousintercept = keyboard::setintercept(keyboardhook);
    }

    // The flag outlives a stop, so restarting does not register the exit handler again.
    if (!exitregistered) {
        std::atexit(stopinput);
        exitregistered = true;
    }

    inputmode = mode;
    livex = SCREEN_WIDTH / 2;
    livey = SCREEN_HEIGHT / 2;
    livebuttons = 0;
    hidecount = 1;
    onscreen = false;
    setpointershape(nullptr);
    // Connected last, since mouseevent writes the live state that is reset above.
    if (mode == INPUT_MOUSE) mousedriver::seteventroutine(ALL_POINTER_EVENTS, mouseevent);
    return 1;
}

void stopinput() {
    using namespace input;
    if (!running(inputmode)) return;
    hidepointer();
    if (inputmode == INPUT_MOUSE)
        mousedriver::reset();
    else
        keyboard::setintercept(previousintercept);
    inputmode = INPUT_STOPPED;
    onscreen = false;
}
