// Small changes straight to the X window: the changed rectangles of the
// window surface sent in the request itself, with no shared memory and so no
// round trip to wait for (SDL's own update syncs with the server each time).
#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

#include "platform/sdlhost/sdlhost.h"

namespace sdlhost {

#if defined(SDL_VIDEO_DRIVER_X11)

void windowhost::findxwindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return;
    xwindow = info.info.x11.window;
    xvisual = attributes.visual;
    xdepth = attributes.depth;
    xgc = XCreateGC(display, info.info.x11.window, 0, nullptr);
}

// False when the rectangles must go SDL's way.
bool windowhost::sendrects(const SDL_Rect* rects, int count) {
    if (xgc == nullptr || surface == nullptr || surface->format->BytesPerPixel != 4) return false;
    auto* display = static_cast<Display*>(xdisplay);
    auto* image = static_cast<XImage*>(ximage);
    // An image over the surface's pixels, made again when the surface is.
    if (image == nullptr || image->data != surface->pixels || image->width != surface->w ||
        image->height != surface->h || image->bytes_per_line != surface->pitch) {
        if (image != nullptr) {
            image->data = nullptr; // the surface's, not the image's
            XDestroyImage(image);
        }
        image = XCreateImage(display, static_cast<Visual*>(xvisual), static_cast<unsigned>(xdepth),
                             ZPixmap, 0, static_cast<char*>(surface->pixels),
                             static_cast<unsigned>(surface->w), static_cast<unsigned>(surface->h),
                             32, surface->pitch);
        ximage = image;
        if (image == nullptr) return false;
    }
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        XPutImage(display, static_cast<Window>(xwindow), static_cast<GC>(xgc), image, r.x, r.y, r.x,
                  r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h));
    }
    XFlush(display);
    return true;
}

#else

void windowhost::findxwindow() {}
bool windowhost::sendrects(const SDL_Rect*, int) {
    return false;
}

#endif

} // namespace sdlhost
