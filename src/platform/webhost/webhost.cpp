#include "platform/webhost/webhost.h"

#include <algorithm>

#include "platform/adapter/damage.h"
#include "platform/bridge/host.h"
#include "platform/webhost/webkeys.h"

namespace webhost {

namespace {

// A poll waits for input with no end: nothing changes without it, so an idle
// tab does no work at all. Passes without input come once a frame, and only
// while the program asks for them (a pointer resting at the map's edge).
constexpr int UNTIL_INPUT = -1;
constexpr double REFRESH_MS = 16;

constexpr const char* NOCANVAS = "The page has no canvas for the picture.";

// The DAC as RGBA bytes in memory order, as the canvas takes them.
host::pixellookup canvaslookup() {
    host::pixellookup l = host::daclookup();
    for (std::uint32_t& c : l)
        c = 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    return l;
}

} // namespace

pagehost::pagehost()
    : pixels(static_cast<std::size_t>(host::SCREEN_WIDTH) * host::SCREEN_HEIGHT, 0) {}

pagehost::~pagehost() {
    if (attached) detachcanvas();
}

bool pagehost::displayavailable(std::string& reason) {
    if (!triedcanvas) {
        triedcanvas = true;
        attached = attachcanvas();
    }
    if (!attached) reason = NOCANVAS;
    return attached;
}

void pagehost::modechanged(bool graphics) {
    if (!attached || graphics == shown) return;
    shown = graphics;
    dirtywhole = true;
    if (!graphics) releaseall();
    // The last frame of either mode is shown at once.
    lastpresent = 0;
    presentifdue();
}

void pagehost::pump() {
    if (!attached) return;
    // One button or key change per poll, so that each is seen by a poll of
    // its own; motion is taken as it comes. A poll that took anything returns
    // at once, so that the program sees it before the next wait.
    pageevent event;
    bool taken = false;
    bool delivered = false;
    while (!delivered && takeevent(event)) {
        taken = true;
        delivered = handle(event);
    }
    collectdamage();
    presentifdue();
    if (!taken) idlewait();
}

// Returns true for a button or key change, which ends the poll.
bool pagehost::handle(const pageevent& event) {
    switch (event.kind) {
    case eventkind::Motion:
        pointerat(event.x, event.y);
        return false;
    case eventkind::Buttons:
        pointerat(event.x, event.y);
        return setbuttons(event.buttons);
    case eventkind::KeyDown:
    case eventkind::KeyUp:
        key(event);
        return true;
    case eventkind::FocusLost:
        releaseall();
        return false;
    case eventkind::None:
        break;
    }
    return false;
}

void pagehost::key(const pageevent& event) {
    keyboard::pckey pc{};
    if (!pckey(event.code, event.key, event.modifiers, pc)) return;
    if (event.kind == eventkind::KeyDown)
        presskey(pc);
    else
        releasekey(pc);
}

// Waits for input, but never past the time a pending frame or a wanted pass
// without input is due.
void pagehost::idlewait() {
    int wait = host::idlepasseswanted() || !shown ? static_cast<int>(REFRESH_MS) : UNTIL_INPUT;
    if (framepending()) {
        const int due = std::max(1, static_cast<int>(lastpresent + REFRESH_MS - now()) + 1);
        wait = wait == UNTIL_INPUT ? due : std::min(wait, due);
    }
    waitforevent(wait);
}

// During a delay the pointer still follows the mouse and frames are still
// shown; button and key changes wait in the queue for the next poll.
void pagehost::delay(int milliseconds) {
    const double end = now() + std::max(milliseconds, 0);
    for (;;) {
        pageevent event;
        while (attached && takeevent(event, true))
            handle(event);
        collectdamage();
        presentifdue();
        const double t = now();
        if (t >= end) break;
        int wait = static_cast<int>(end - t) + 1;
        if (framepending())
            wait = std::min(wait, std::max(1, static_cast<int>(lastpresent + REFRESH_MS - t) + 1));
        waitforevent(wait);
    }
}

void pagehost::collectdamage() {
    // Every change to the record counts, so an unchanged count means nothing to take.
    const std::uint64_t count = adapter::changecount();
    if (count == lastchange) return;
    lastchange = count;
    const adapter::damagerecord& d = adapter::damage();
    dirtywhole = dirtywhole || d.wholeframe;
    dirtyfirst = std::min(dirtyfirst, d.firstrow);
    dirtylast = std::max(dirtylast, d.lastrow);
    adapter::cleardamage();
}

void pagehost::presentifdue() {
    if (!attached || !framepending()) return;
    const double t = now();
    if (t - lastpresent < REFRESH_MS) return;
    lastpresent = t;
    const int first = dirtywhole ? 0 : dirtyfirst;
    const int last = dirtywhole ? host::SCREEN_HEIGHT - 1 : dirtylast;
    host::convertframe(pixels.data(), host::SCREEN_WIDTH, 1, canvaslookup(), first, last);
    presentrows(pixels.data(), first, last);
    dirtywhole = false;
    dirtyfirst = host::SCREEN_HEIGHT;
    dirtylast = -1;
}

} // namespace webhost
