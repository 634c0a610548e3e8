// SDL asks the X server for the window's pointer motion through the X input
// extension (for touch screens), which sends each move as a long event that
// has to be fetched and converted apart. The program takes no touch input:
// the request is taken back, and the window's core motion events, which SDL
// asks for too, come in its place, a fixed 32 bytes read with the rest.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include "platform/sdlhost/sdlhost.h"

namespace sdlhost {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The X input extension's event mask, for one device or all.
struct inputeventmask {
    int deviceid;
    int mask_len;
    unsigned char* mask;
};
constexpr int ALL_MASTER_DEVICES = 1;

using selecteventsfn = int (*)(Display*, Window, inputeventmask*, int);

} // namespace

void windowhost::usecoremotion() {
    if (xdisplay == nullptr || xwindow == 0) return;
    // Loaded already where SDL uses the extension; nothing to undo otherwise.
    void* library = dlopen("libXi.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return;
    auto select = reinterpret_cast<selecteventsfn>(dlsym(library, "XISelectEvents"));
    if (select != nullptr) {
        unsigned char none[4] = {};
        inputeventmask mask{ALL_MASTER_DEVICES, sizeof none, none};
        select(static_cast<Display*>(xdisplay), static_cast<Window>(xwindow), &mask, 1);
    }
    dlclose(library);
}

#else

void windowhost::usecoremotion() {}

#endif

} // namespace sdlhost
