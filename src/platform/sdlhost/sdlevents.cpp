// Window events into the mouse driver, the keyboard and close requests.
#include "base/utf8.h"
#include "platform/bridge/host.h"
#include "platform/keyboard/keyboard.h"
#include "platform/mouse/mousedriver.h"
#include "platform/sdlhost/hostlog.h"
#include "platform/sdlhost/sdlhost.h"
#include "platform/sdlhost/sdlkeys.h"

#include <SDL.h>

namespace sdlhost {

// Returns true for a button or key change or a whole drop, which ends the poll.
bool windowhost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        host::requestclose();
        return false;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            host::requestclose();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Moves that follow before the next present are read in the new size.
            layout(event.window.data1, event.window.data2);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
            surfacevalid = false;
            waiting.addwhole();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            holdatedge();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            releaseall();
            break;
        default:
            break;
        }
        return false;
    case SDL_MOUSEMOTION:
        pointerto(event.motion.x, event.motion.y);
        if constexpr (HOST_LOG) loginput("move", event.motion.x, event.motion.y);
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int bit = event.button.button == SDL_BUTTON_LEFT    ? 1
                        : event.button.button == SDL_BUTTON_RIGHT ? 2
                                                                  : 0;
        if (bit == 0) return false;
        if (!directmotion) pointerto(event.button.x, event.button.y);
        const int held = buttonsdown();
        setbuttons(event.type == SDL_MOUSEBUTTONDOWN ? held | bit : held & ~bit);
        if constexpr (HOST_LOG)
            loginput(event.type == SDL_MOUSEBUTTONDOWN ? "press" : "release", bit, buttonsdown());
        return true;
    }
    case SDL_DROPFILE:
        // One file of the drop: the program takes the drop whole once it is complete.
        if (event.drop.file == nullptr) return false;
        host::requestdropped(event.drop.file);
        if constexpr (HOST_LOG) loginput("drop", 0, 0);
        SDL_free(event.drop.file);
        return false;
    case SDL_DROPCOMPLETE:
        // The program takes the drop at its next pass; the poll ends for that.
        host::enddrop();
        return true;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11) {
            if (event.key.repeat == 0) togglefullscreen();
            return false;
        }
        keydown(event);
        return true;
    case SDL_TEXTINPUT:
        typed(event.text.text);
        return true;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_F11) return false;
        keyup(event);
        return true;
    default:
        return false;
    }
}

void windowhost::keydown(const SDL_Event& event) {
    keyboard::pckey key{};
    if (!pckey(event.key.keysym, key)) return;
    presskey(key);
    if constexpr (HOST_LOG) loginput("keydown", key.character, key.scancode);
}

// What a dialog taking text was typed: ASCII comes as keys too, so only the
// letters beyond it go to the keyboard, in their turn among the keys.
void windowhost::typed(const char* text) {
    for (const char32_t letter : utf8letters(text))
        if (letter >= 0x80 && letter != REPLACEMENT_LETTER) keyboard::hostletter(letter);
    if constexpr (HOST_LOG) loginput("text", 0, 0);
}

void windowhost::keyup(const SDL_Event& event) {
    keyboard::pckey key{};
    if (!pckey(event.key.keysym, key)) return;
    releasekey(key);
    if constexpr (HOST_LOG) loginput("keyup", key.character, key.scancode);
}

// F11 belongs to the window: desktop full screen and back. The picture is
// laid out again for the new size, whole-number scaled and centred.
void windowhost::togglefullscreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
    surfacevalid = false;
    waiting.addwhole();
}

// Window coordinates to screen pixels, held inside the screen.
void windowhost::pointerto(int windowx, int windowy) {
    pointerx = windowx;
    pointery = windowy;
    pointerat((windowx - originx) / scale, (windowy - originy) / scale);
}

// The real pointer left the window: put ours at the edge it crossed. The
// window system is asked where the pointer is now: SDL's global position is
// only read again after motion that SDL itself saw, and the window's motion
// is taken past it, so SDL's answer can be the place of an earlier exit.
void windowhost::holdatedge() {
    if (x11.haswindow()) {
        int wx = 0, wy = 0;
        if (x11.pointer(wx, wy)) pointerto(wx, wy);
        return;
    }
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window, &wx, &wy);
    pointerto(gx - wx, gy - wy);
}

// The program moved the pointer: move the real one there too.
void windowhost::followdriver() {
    int px = 0, py = 0;
    if (!mousedriver::takepositionset(px, py) || !displayed) return;
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_FOCUS)) return;
    SDL_WarpMouseInWindow(window, originx + px * scale + scale / 2,
                          originy + py * scale + scale / 2);
}

} // namespace sdlhost
