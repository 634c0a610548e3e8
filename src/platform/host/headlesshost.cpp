#include "platform/host/headlesshost.h"

#include <cstdio>
#include <utility>

#include "platform/host/snapshot.h"
#include "platform/host/stop.h"
#include "platform/keyboard/keyboard.h"
#include "platform/mouse/mousedriver.h"

namespace headless {

namespace {

// With Ctrl held, a letter types its control character, as on a PC (Ctrl+Z is 26).
std::uint8_t typed(const Step& step) {
    const std::uint8_t c = step.character;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter && (keyboard::shiftflags() & keyboard::SHIFT_CTRL)) return c & 0x1F;
    return c;
}

} // namespace

HeadlessHost::HeadlessHost(Script s, Options o) : script(std::move(s)), options(o) {}

bool HeadlessHost::displayavailable(std::string& reason) {
    if (!options.display) reason = "the script run has no display";
    return options.display;
}

bool HeadlessHost::mousepresent() {
    return options.mouse;
}

void HeadlessHost::pump() {
    ++pumps;
    if (next >= script.size()) throw host::ScriptEnded{};
    Step& step = script[next];
    deliver(step);
    if (step.kind != Step::Kind::Wait || step.count == 0) ++next;
}

void HeadlessHost::deliver(Step& step) {
    switch (step.kind) {
    case Step::Kind::Move:
        mousedriver::hostmotion(step.x, step.y);
        break;
    case Step::Kind::Press:
        buttons |= step.button;
        mousedriver::hostbuttons(static_cast<std::uint16_t>(buttons));
        break;
    case Step::Kind::Release:
        buttons &= ~step.button;
        mousedriver::hostbuttons(static_cast<std::uint16_t>(buttons));
        break;
    case Step::Kind::KeyTap:
        keyboard::hostkeydown(typed(step), step.scancode);
        keyboard::hostkeyup(step.scancode);
        break;
    case Step::Kind::KeyDown:
        keyboard::hostkeydown(typed(step), step.scancode);
        break;
    case Step::Kind::KeyUp:
        keyboard::hostkeyup(step.scancode);
        break;
    case Step::Kind::Close:
        host::requestclose();
        break;
    case Step::Kind::Drop:
        host::requestopen(step.file);
        break;
    case Step::Kind::Wait:
        --step.count;
        break;
    case Step::Kind::Shot: {
        std::string error;
        if (!host::writesnapshot(step.file, error))
            std::fprintf(stderr, "mosarix-script: %s\n", error.c_str());
        break;
    }
    }
}

void HeadlessHost::delay(int ms) {
    if (ms > 0) milliseconds += ms;
    host::safepoint();
}

void HeadlessHost::modechanged(bool g) {
    graphicsshown = g;
}

} // namespace headless
