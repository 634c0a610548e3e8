#include "base/screensize.h"
#include "input/input.h"
#include "input/livestate.h"
#include "platform/bridge/host.h"
#include "platform/host/stop.h"
#include "platform/keyboard/keyboard.h"

namespace {

// Where the previous poll saw the pointer (placepointer moves pointerx and
// pointery without a poll).
int previousx = SCREEN_WIDTH / 2;
int previousy = SCREEN_HEIGHT / 2;

// The flags for one button: pressed when it is down now, released when up.
int buttonchange(int now, int before, int bit, int pressflag, int releaseflag) {
    if ((now & bit) == (before & bit)) return 0;
    return (now & bit) ? pressflag : releaseflag;
}

void readkey() {
    if (!keyboard::keywaiting()) return;
    eventflags |= EV_KEY;
    eventshift =
        (keyboard::shiftflags() & (keyboard::SHIFT_LEFTSHIFT | keyboard::SHIFT_RIGHTSHIFT)) != 0;
    const std::uint8_t character = keyboard::readchar();
    eventkey = character != 0 ? static_cast<std::int16_t>(character)
                              : static_cast<std::int16_t>(-keyboard::readchar());
}

} // namespace

int pollinput() {
    using namespace input;
    host::current().pump();
    host::safepoint();

    const int previousbuttons = buttons;
    pointerx = livex;
    pointery = livey;
    buttons = livebuttons;
    eventflags = 0;
    eventkey = 0;
    eventshift = 0;
    readkey();

    if (pointerx != previousx || pointery != previousy) eventflags |= EV_MOVE;
    previousx = pointerx;
    previousy = pointery;

    if (buttons != previousbuttons) {
        eventflags |= buttonchange(buttons, previousbuttons, LEFT_BUTTON, EV_LPRESS, EV_LRELEASE);
        eventflags |= buttonchange(buttons, previousbuttons, RIGHT_BUTTON, EV_RPRESS, EV_RRELEASE);
    }

    if (idlehook) idlehook(eventflags);
    return eventflags;
}

void waitpress() {
    constexpr int wanted = EV_LPRESS | EV_RPRESS | EV_KEY;
    while (!(eventflags & wanted))
        pollinput();
}

void waitbutton() {
    constexpr int wanted = EV_LPRESS | EV_RPRESS;
    while (!(eventflags & wanted)) {
        pollinput();
        clearkey();
    }
}

void waitrelease() {
    while (buttons != 0) {
        pollinput();
        clearkey();
    }
}

void keepkey() {
    if (!(eventflags & EV_KEY)) return;
    if (eventkey > 0)
        keyboard::storekey(static_cast<std::uint8_t>(eventkey), 0);
    else
        keyboard::storekey(0, static_cast<std::uint8_t>(-eventkey));
    clearkey();
}

void clearkey() {
    eventflags &= ~EV_KEY;
    eventkey = 0;
}
