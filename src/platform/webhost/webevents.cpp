// The C++ face of the page's half of the host (webhost.js).
#include "platform/webhost/webevents.h"

#include <emscripten.h>

#include <cstdlib>

extern "C" {
int webhost_takeevent(int* fields, char* code, char* key, int textsize, int motiononly);
char* webhost_takepath();
void webhost_message(const char* text);
void webhost_dialog(const char* text);
void webhost_takingtext(int taking);
void webhost_title(const char* title);
void webhost_wait(int milliseconds);
int webhost_attach();
void webhost_detach();
void webhost_present(const void* pixels, int firstrow, int lastrow);
}

namespace webhost {

namespace {

// Slot numbers in the array that webhost_takeevent fills. FIELDS comes last and so is the array's
// length; a new slot goes before it.
enum field { KIND, X, Y, BUTTONS, MODIFIERS, TOUCH, FIELDS };
// Bits packed into the MODIFIERS slot: 5, for example, is SHIFT and ALT together.
enum modifierbit { SHIFT = 1, CTRL = 2, ALT = 4, CAPSLOCK = 8 };

} // namespace

bool takeevent(pageevent& event, bool motiononly) {
    int fields[FIELDS] = {};
    // One size is passed for both text buffers, so code and key in pageevent must stay equally
    // long.
    if (!webhost_takeevent(fields, event.code, event.key, sizeof event.code, motiononly ? 1 : 0))
        return false;
    event.kind = static_cast<eventkind>(fields[KIND]);
    event.x = fields[X];
    event.y = fields[Y];
    event.buttons = fields[BUTTONS];
    event.touch = fields[TOUCH] != 0;
    const int bits = fields[MODIFIERS];
    event.modifiers.shift = (bits & SHIFT) != 0;
    event.modifiers.ctrl = (bits & CTRL) != 0;
    event.modifiers.alt = (bits & ALT) != 0;
    event.modifiers.capslock = (bits & CAPSLOCK) != 0;
    // Callers such as pagehost::takemotion reuse one event, so a path from an earlier Open must
    // not linger.
    event.path.clear();
    if (event.kind == eventkind::Open) {
        char* path = webhost_takepath();
        // A std::string cannot be built from null; the free below accepts it. The path is copied
        // first because the buffer is released here.
        if (path != nullptr) event.path = path;
        std::free(path);
    }
    return true;
}

void waitforevent(int milliseconds) {
    webhost_wait(milliseconds);
}

double now() {
    return emscripten_get_now();
}

void showmessagetext(const std::string& text) {
    webhost_message(text.c_str());
}

void showdialogtext(const std::string& text) {
    webhost_dialog(text.c_str());
}

void showtakingtext(bool taking) {
    webhost_takingtext(taking ? 1 : 0);
}

void showtitle(const std::string& title) {
    webhost_title(title.c_str());
}

bool attachcanvas() {
    return webhost_attach() != 0;
}

void detachcanvas() {
    webhost_detach();
}

// pixels points to the start of the whole screen, not to firstrow, as pagehost::present passes it.
void presentrows(const std::uint32_t* pixels, int firstrow, int lastrow) {
    webhost_present(pixels, firstrow, lastrow);
}

} // namespace webhost
