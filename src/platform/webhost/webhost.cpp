#include "platform/webhost/webhost.h"

#include "platform/bridge/host.h"
#include "platform/webhost/webkeys.h"

#include <algorithm>
#include <string>

namespace webhost {

namespace {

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
        attached = presenting = attachcanvas();
    }
    if (!attached) reason = NOCANVAS;
    return attached;
}

void pagehost::modechanged(bool graphics) {
    if (!attached || graphics == displayed) return;
    displayed = graphics;
    waiting.addwhole();
    if (!graphics) releaseall();
    // The last frame of either mode is shown at once.
    presentsoon();
    presentifdue();
}

// A poll that took anything returns at once, so that the program sees it
// before the next wait. Otherwise it waits for input with no end: nothing
// changes without it, so an idle tab does no work at all; but never past the
// time a waiting frame or a wanted pass without input is due.
void pagehost::pump() {
    if (!attached) return;
    const bool taken =
        takeuntilchange<pageevent>([](pageevent& event) { return takeevent(event); },
                                   [this](const pageevent& event) { return handle(event); });
    tellpage();
    collectdamage();
    presentifdue();
    if (taken) return;
    passed(clockms());
    waitforevent(waitlimit());
}

// Returns true for a button or key change or an opened file, which ends the poll.
bool pagehost::handle(const pageevent& event) {
    switch (event.kind) {
    case eventkind::Motion:
        host::setpointersprite(!event.touch);
        pointerat(event.x, event.y);
        return false;
    case eventkind::Buttons:
        host::setpointersprite(!event.touch);
        pointerat(event.x, event.y);
        return setbuttons(event.buttons);
    case eventkind::KeyDown:
    case eventkind::KeyUp:
        key(event);
        return true;
    case eventkind::FocusLost:
        releaseall();
        return false;
    case eventkind::Open:
        // The program takes it at its next pass, as a file dropped on a window.
        if (event.path.empty()) return false;
        host::requestopen(event.path);
        return true;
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

void pagehost::delay(int milliseconds) {
    pacedelay(milliseconds);
}

// What the page repeats or acts on: the message line's text, the title, and whether
// a dialog takes typed text (then Tab is the program's).
void pagehost::tellpage() {
    std::string text;
    if (host::takemessagetext(text)) showmessagetext(text);
    if (host::takedialogtext(text)) showdialogtext(text);
    if (host::taketitle(text)) showtitle(text);
    const bool taking = host::takingtext();
    if (taking != toldtakingtext) {
        toldtakingtext = taking;
        showtakingtext(taking);
    }
}

std::uint64_t pagehost::clockms() const {
    return static_cast<std::uint64_t>(now());
}

void pagehost::takemotion() {
    pageevent event;
    while (attached && takeevent(event, true))
        handle(event);
}

void pagehost::rest(int milliseconds) {
    waitforevent(milliseconds);
}

void pagehost::present() {
    const int first = waiting.toprow();
    const int last = waiting.bottomrow();
    host::convertframe(pixels.data(), host::SCREEN_WIDTH, 1, canvaslookup(), first, last);
    presentrows(pixels.data(), first, last);
}

} // namespace webhost
