#include "platform/sdlhost/xshortcut.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#include <dlfcn.h>
#endif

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

// SDL asks the server for the window's pointer motion through the X input
// extension (for touch screens), which sends each move as a long event that
// has to be fetched and converted apart. The program takes no touch input.
void usecoremotion(Display* display, Window window) {
    // Loaded already where SDL uses the extension; nothing to undo otherwise.
    void* library = dlopen("libXi.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return;
    auto select = reinterpret_cast<selecteventsfn>(dlsym(library, "XISelectEvents"));
    if (select != nullptr) {
        unsigned char none[4] = {};
        inputeventmask mask{ALL_MASTER_DEVICES, sizeof none, none};
        select(display, window, &mask, 1);
    }
    dlclose(library);
}

} // namespace

void xshortcut::attach(SDL_Window* sdlwindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdlwindow, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* x = info.info.x11.display;
    if (x == nullptr) return;
    display = x;
    socket = ConnectionNumber(x);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, info.info.x11.window, &attributes)) return;
    window = info.info.x11.window;
    visual = attributes.visual;
    depth = attributes.depth;
    gc = XCreateGC(x, info.info.x11.window, 0, nullptr);
    usecoremotion(x, info.info.x11.window);
}

bool xshortcut::queued() const {
    return display != nullptr && QLength(static_cast<Display*>(display)) > 0;
}

bool xshortcut::takemotion(void (*moved)(void*, int, int), void* context) {
    auto* x = static_cast<Display*>(display);
    if (x == nullptr || XEventsQueued(x, QueuedAfterReading) == 0) return false;
    bool taken = false;
    XEvent event;
    while (QLength(x) > 0) {
        XPeekEvent(x, &event); // reads nothing while events are queued
        if (event.type != MotionNotify || event.xmotion.window != window) return false;
        XNextEvent(x, &event);
        moved(context, event.xmotion.x, event.xmotion.y);
        taken = true;
    }
    return taken;
}

bool xshortcut::pointer(int& x, int& y) const {
    if (!haswindow()) return false;
    Window root = 0, child = 0;
    int rootx = 0, rooty = 0;
    unsigned int mask = 0;
    return XQueryPointer(static_cast<Display*>(display), static_cast<Window>(window), &root, &child,
                         &rootx, &rooty, &x, &y, &mask);
}

void xshortcut::settitle(const char* title) {
    if (!haswindow()) return;
    auto* x = static_cast<Display*>(display);
    const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
    const auto* bytes = reinterpret_cast<const unsigned char*>(title);
    const int length = static_cast<int>(SDL_strlen(title));
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"})
        XChangeProperty(x, static_cast<Window>(window), XInternAtom(x, name, False), utf8, 8,
                        PropModeReplace, bytes, length);
    XFlush(x);
}

bool xshortcut::sendrects(const SDL_Surface* surface, const SDL_Rect* rects, int count) {
    if (gc == nullptr || surface == nullptr || surface->format->BytesPerPixel != 4) return false;
    auto* x = static_cast<Display*>(display);
    auto* picture = static_cast<XImage*>(image);
    // An image over the surface's pixels, made again when the surface is.
    if (picture == nullptr || picture->data != surface->pixels || picture->width != surface->w ||
        picture->height != surface->h || picture->bytes_per_line != surface->pitch) {
        if (picture != nullptr) {
            picture->data = nullptr; // the surface's, not the image's
            XDestroyImage(picture);
        }
        picture =
            XCreateImage(x, static_cast<Visual*>(visual), static_cast<unsigned>(depth), ZPixmap, 0,
                         static_cast<char*>(surface->pixels), static_cast<unsigned>(surface->w),
                         static_cast<unsigned>(surface->h), 32, surface->pitch);
        image = picture;
        if (picture == nullptr) return false;
    }
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        XPutImage(x, static_cast<Window>(window), static_cast<GC>(gc), picture, r.x, r.y, r.x, r.y,
                  static_cast<unsigned>(r.w), static_cast<unsigned>(r.h));
    }
    XFlush(x);
    return true;
}

#else

void xshortcut::attach(SDL_Window*) {}
bool xshortcut::queued() const {
    return false;
}
bool xshortcut::takemotion(void (*)(void*, int, int), void*) {
    return false;
}
bool xshortcut::pointer(int&, int&) const {
    return false;
}
void xshortcut::settitle(const char*) {}
bool xshortcut::sendrects(const SDL_Surface*, const SDL_Rect*, int) {
    return false;
}

#endif

} // namespace sdlhost
