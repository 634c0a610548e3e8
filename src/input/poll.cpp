/*
 * Turns the live pointer, buttons and key buffer into one consistent set of results per poll.
 * pollinput copies the live values, reads at most one key and derives the flags by comparing with
 * the poll before; the idle hook then sees the result. The wait functions loop over pollinput and
 * look at the same shared record, so flags left from the last poll count for them too.
 */
#include "base/screensize.h"
#include "input/input.h"
#include "input/state.h"
#include "platform/bridge/host.h"
#include "platform/host/stop.h"
#include "platform/keyboard/keyboard.h"

namespace {

// The flags for one button: pressed when it is down now, released when up.
int buttonchange(int now, int before, int bit, int pressflag, int releaseflag) {
    // Only the state at the two polls counts: a button pressed and released between them gives no
    // flag.
    if ((now & bit) == (before & bit)) return 0;
    return (now & bit) ? pressflag : releaseflag;
}

void readkey() {
    if (!keyboard::keywaiting()) return;
    input.eventflags |= EV_KEY;
    input.eventshift =
        (keyboard::shiftflags() & (keyboard::SHIFT_LEFTSHIFT | keyboard::SHIFT_RIGHTSHIFT)) != 0;
    // A letter typed beyond ASCII reads as its code, above any PC character.
    std::uint16_t letter = 0;
    if (keyboard::readletter(letter)) {
        input.eventkey = static_cast<std::int16_t>(letter);
        return;
    }
    // A zero character announces an extended key, and the second read fetches its scan code: 0
    // then 75 becomes -75.
    const std::uint8_t character = keyboard::readchar();
    input.eventkey = character != 0 ? static_cast<std::int16_t>(character)
                                    : static_cast<std::int16_t>(-keyboard::readchar());
}

} // namespace

void setpollhook(void (*hook)()) {
    input.pollhook = hook;
}

int pollinput() {
    if (input.pollhook) input.pollhook();
    host::current().pump();
    host::safepoint();

    // Kept before the live buttons overwrite it, since the changes are worked out against it
    // below.
    const int previousbuttons = input.buttons;
    input.pointerx = input.livex;
    input.pointery = input.livey;
    input.buttons = input.livebuttons;
    input.eventflags = 0;
    input.eventkey = 0;
    input.eventshift = 0;
    readkey();

    if (input.pointerx != input.previousx || input.pointery != input.previousy)
        input.eventflags |= EV_MOVE;
    input.previousx = input.pointerx;
    input.previousy = input.pointery;

    if (input.buttons != previousbuttons) {
        input.eventflags |=
            buttonchange(input.buttons, previousbuttons, LEFT_BUTTON, EV_LPRESS, EV_LRELEASE);
        input.eventflags |=
            buttonchange(input.buttons, previousbuttons, RIGHT_BUTTON, EV_RPRESS, EV_RRELEASE);
    }

    if (input.idlehook) input.idlehook(input.eventflags);
    // Read from the record again because the idle hook may have changed the flags.
    return input.eventflags;
}

void waitpress() {
    constexpr int wanted = EV_LPRESS | EV_RPRESS | EV_KEY;
    while (!(input.eventflags & wanted))
        pollinput();
}

void waitbutton() {
    constexpr int wanted = EV_LPRESS | EV_RPRESS;
    // A press still flagged from the last poll ends the wait at once, and a key of that poll is
    // then kept.
    while (!(input.eventflags & wanted)) {
        pollinput();
        clearkey();
    }
}

void waitrelease() {
    while (input.buttons != 0) {
        pollinput();
        clearkey();
    }
}

void keepkey() {
    if (!(input.eventflags & EV_KEY)) return;
    // Splits the key as readkey joined it: a character is stored with scan code 0, and -75 as
    // character 0 with scan code 75.
    if (input.eventkey > 0)
        keyboard::storekey(static_cast<std::uint8_t>(input.eventkey), 0);
    else
        keyboard::storekey(0, static_cast<std::uint8_t>(-input.eventkey));
    clearkey();
}

void clearkey() {
    input.eventflags &= ~EV_KEY;
    input.eventkey = 0;
}
