// The C++ face of the page's half of the host (webhost.js).
#include "platform/webhost/webevents.h"

#include <emscripten.h>

extern "C" {
int webhost_takeevent(int* fields, char* code, char* key, int textsize, int motiononly);
void webhost_wait(int milliseconds);
int webhost_attach();
void webhost_detach();
void webhost_present(const void* pixels, int firstrow, int lastrow);
}

namespace webhost {

namespace {

enum field { KIND, X, Y, BUTTONS, MODIFIERS, FIELDS };
enum modifierbit { SHIFT = 1, CTRL = 2, ALT = 4, CAPSLOCK = 8 };

} // namespace

bool takeevent(pageevent& event, bool motiononly) {
    int fields[FIELDS] = {};
    if (!webhost_takeevent(fields, event.code, event.key, sizeof event.code, motiononly ? 1 : 0))
        return false;
    event.kind = static_cast<eventkind>(fields[KIND]);
    event.x = fields[X];
    event.y = fields[Y];
    event.buttons = fields[BUTTONS];
    const int bits = fields[MODIFIERS];
    event.modifiers.shift = (bits & SHIFT) != 0;
    event.modifiers.ctrl = (bits & CTRL) != 0;
    event.modifiers.alt = (bits & ALT) != 0;
    event.modifiers.capslock = (bits & CAPSLOCK) != 0;
    return true;
}

void waitforevent(int milliseconds) {
    webhost_wait(milliseconds);
}

double now() {
    return emscripten_get_now();
}

bool attachcanvas() {
    return webhost_attach() != 0;
}

void detachcanvas() {
    webhost_detach();
}

void presentrows(const std::uint32_t* pixels, int firstrow, int lastrow) {
    webhost_present(pixels, firstrow, lastrow);
}

} // namespace webhost
