/*
 * Starts and stops one input source at a time and keeps the record in step with it. startinput
 * makes the source available before it sets the mode, so a missing mouse leaves the mode
 * unchanged; stopinput takes the pointer off the screen and puts the former keyboard intercept
 * back.
 */
#include "base/screensize.h"
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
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
    if (running(input.inputmode)) return 1;
    if (!running(mode)) return 0;
    if (!display.videoactive) initvideo();

    if (mode == INPUT_MOUSE) {
        if (mousedriver::reset() != MOUSE_PRESENT) return 0;
    } else {
        previousintercept = keyboard::setintercept(keyboardhook);
    }

    if (!exitregistered) {
        // Registered once only, as each further start would add another call at exit.
        std::atexit(stopinput);
        exitregistered = true;
    }

    input.inputmode = mode;
    input.livex = SCREEN_WIDTH / 2;
    input.livey = SCREEN_HEIGHT / 2;
    input.livebuttons = 0;
    input.hidecount = 1;
    input.onscreen = false;
    // The shape change hides and shows, taking the count from 1 to 2 and back to 1, so the pointer
    // stays hidden until the caller shows it.
    setpointershape(nullptr);
    // Events are let in last, when the position, count and shape they use are set.
    if (mode == INPUT_MOUSE) mousedriver::seteventroutine(ALL_POINTER_EVENTS, mouseevent);
    return 1;
}

void stopinput() {
    if (!running(input.inputmode)) return;
    hidepointer();
    if (input.inputmode == INPUT_MOUSE)
        mousedriver::reset();
    else
        keyboard::setintercept(previousintercept);
    input.inputmode = INPUT_STOPPED;
    input.onscreen = false;
}
