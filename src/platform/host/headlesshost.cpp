/*
 * Plays a script as the user's input and keeps a virtual clock. Each pump hands one step to
 * deliver, which passes it to the mouse driver, the keyboard or the bridge's request queues. The
 * clock moves only by Rest steps and delay, so a run does not depend on real time.
 */
#include "platform/host/headlesshost.h"

#include "platform/host/snapshot.h"
#include "platform/host/stop.h"
#include "platform/keyboard/keyboard.h"
#include "platform/mouse/mousedriver.h"

#include <cstdio>
#include <utility>

namespace headless {

namespace {

// The key a step gives; with Ctrl held, a letter types its control
// character, as on a PC (Ctrl+Z is 26).
keyboard::pckey typed(const scriptstep& step) {
    const std::uint8_t c = step.character;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool control = letter && (keyboard::shiftflags() & keyboard::SHIFT_CTRL);
    // The mask maps both cases alike: 'z' (0x7A) and 'Z' (0x5A) give 26.
    return keyboard::pckey{control ? static_cast<std::uint8_t>(c & 0x1F) : c, step.scancode};
}

} // namespace

headlesshost::headlesshost(steplist s, runoptions o) : script(std::move(s)), options(o) {}

bool headlesshost::displayavailable(std::string& reason) {
    if (!options.display) reason = "the script run has no display";
    return options.display;
}

bool headlesshost::mousepresent() {
    return options.mouse;
}

void headlesshost::pump() {
    ++pumps;
    // Thrown on the poll after the last step, so the program can still act on that step.
    if (next >= script.size()) throw host::scriptended{};
    scriptstep& step = script[next];
    deliver(step);
    // deliver counts a Wait down in the script itself: a count of 3 holds next for three polls.
    if (step.kind != stepkind::Wait || step.count == 0) ++next;
}

void headlesshost::deliver(scriptstep& step) {
    switch (step.kind) {
    case stepkind::Move:
        mousedriver::hostmotion(step.x, step.y);
        break;
    case stepkind::Press:
        // setbuttons takes the whole state, so the other button is kept: 1 held and 2 pressed
        // gives 3.
        setbuttons(buttonsdown() | step.button);
        break;
    case stepkind::Release:
        setbuttons(buttonsdown() & ~step.button);
        break;
    case stepkind::KeyTap:
        presskey(typed(step));
        releasekey(typed(step));
        break;
    case stepkind::KeyDown:
        presskey(typed(step));
        break;
    case stepkind::KeyUp:
        releasekey(typed(step));
        break;
    case stepkind::Letter:
        keyboard::hostletter(step.letter);
        break;
    case stepkind::Close:
        host::requestclose();
        break;
    case stepkind::Drop:
        if (step.files.empty()) {
            host::requestopen(step.file);
            break;
        }
        for (const std::string& file : step.files)
            host::requestdropped(file);
        host::enddrop();
        break;
    case stepkind::Wait:
        --step.count;
        break;
    case stepkind::Rest:
        // Costs one poll however long it is, whereas Wait uses up polls and leaves the clock
        // alone.
        milliseconds += step.count;
        break;
    case stepkind::Shot: {
        std::string error;
        // A failed snapshot is reported, and the script goes on.
        if (!host::writesnapshot(step.file, error))
            std::fprintf(stderr, "mosarix-script: %s\n", error.c_str());
        break;
    }
    }
}

void headlesshost::delay(int ms) {
    // Returns without sleeping; a negative delay must not turn the clock back.
    if (ms > 0) milliseconds += ms;
    host::safepoint();
}

void headlesshost::modechanged(bool g) {
    graphicsshown = g;
}

} // namespace headless
