#include "platform/sdlhost/xshortcut.h"

#include "platform/host/frame.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <sys/socket.h>
#if defined(MOSARIX_WITH_XSHM)
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif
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

// A server on this machine is reached through a local socket; one reached
// over the network cannot see our memory.
bool localserver(Display* display) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(ConnectionNumber(display), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    return address.ss_family == AF_UNIX;
}

#if defined(MOSARIX_WITH_XSHM)

// The server's answer to the attach, caught while it is made.
bool attachrefused = false;

int refuseattach(Display*, XErrorEvent*) {
    attachrefused = true;
    return 0;
}

#endif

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
#if defined(MOSARIX_WITH_XSHM)
    shareable = attributes.depth >= 24 && localserver(x) && XShmQueryExtension(x);
    int event = 0, error = 0;
    scalable = shareable && XRenderQueryExtension(x, &event, &error);
#endif
}

#if defined(MOSARIX_WITH_XSHM)

bool xshortcut::makeshared(sharedpixels& pixels, int width, int height) {
    auto* x = static_cast<Display*>(display);
    auto* info = new XShmSegmentInfo{};
    XImage* picture =
        XShmCreateImage(x, static_cast<Visual*>(visual), static_cast<unsigned>(depth), ZPixmap,
                        nullptr, info, static_cast<unsigned>(width), static_cast<unsigned>(height));
    pixels.image = picture;
    pixels.segment = info;
    if (picture == nullptr || picture->bits_per_pixel != 32) return false;
    const auto bytes = static_cast<std::size_t>(picture->bytes_per_line) * picture->height;
    info->shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (info->shmid < 0) return false;
    info->shmaddr = picture->data = static_cast<char*>(shmat(info->shmid, nullptr, 0));
    // Removed now, the segment lives on until the server and this process
    // have both let it go, however the program ends.
    shmctl(info->shmid, IPC_RMID, nullptr);
    if (info->shmaddr == reinterpret_cast<char*>(-1)) {
        info->shmaddr = picture->data = nullptr;
        return false;
    }
    info->readOnly = False;
    // A server that offers the extension may still refuse the segment (one
    // in another container, say): that answer is waited for here, once.
    attachrefused = false;
    XSync(x, False);
    XErrorHandler previous = XSetErrorHandler(refuseattach);
    const bool attached = XShmAttach(x, info) && (XSync(x, False), !attachrefused);
    XSetErrorHandler(previous);
    if (!attached) {
        shmdt(info->shmaddr);
        info->shmaddr = picture->data = nullptr;
        return false;
    }
    const Visual* v = static_cast<Visual*>(visual);
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, static_cast<Uint32>(v->red_mask),
                                                     static_cast<Uint32>(v->green_mask),
                                                     static_cast<Uint32>(v->blue_mask), 0);
    pixels.surface = SDL_CreateRGBSurfaceWithFormatFrom(picture->data, width, height, 32,
                                                        picture->bytes_per_line, format);
    return pixels.surface != nullptr;
}

void xshortcut::dropshared(sharedpixels& pixels) {
    auto* x = static_cast<Display*>(display);
    auto* picture = static_cast<XImage*>(pixels.image);
    auto* info = static_cast<XShmSegmentInfo*>(pixels.segment);
    if (pixels.surface != nullptr) SDL_FreeSurface(pixels.surface);
    pixels.surface = nullptr;
    if (info != nullptr && info->shmaddr != nullptr) {
        // The server may still be reading the old pixels.
        XShmDetach(x, info);
        XSync(x, False);
        shmdt(info->shmaddr);
    }
    if (picture != nullptr) {
        picture->data = nullptr;
        XDestroyImage(picture);
    }
    delete info;
    pixels.image = nullptr;
    pixels.segment = nullptr;
}

SDL_Surface* xshortcut::sharedsurface(int width, int height) {
    if (!shareable || gc == nullptr || width <= 0 || height <= 0) return nullptr;
    SDL_Surface* shared = windowpixels.surface;
    if (shared != nullptr && shared->w == width && shared->h == height) return shared;
    dropshared(windowpixels);
    if (makeshared(windowpixels, width, height)) return windowpixels.surface;
    // Refused once, refused for good: the window surface from now on.
    dropshared(windowpixels);
    shareable = scalable = false;
    return nullptr;
}

// The screen's pixels, the pixmap of the window's depth they are put in, and
// the pictures of the pixmap and the window in the window's format.
bool xshortcut::makescaler() {
    auto* x = static_cast<Display*>(display);
    const XRenderPictFormat* format = XRenderFindVisualFormat(x, static_cast<Visual*>(visual));
    if (format == nullptr || !makeshared(screenpixels, host::SCREEN_WIDTH, host::SCREEN_HEIGHT))
        return false;
    pixmap = XCreatePixmap(x, static_cast<Window>(window), host::SCREEN_WIDTH, host::SCREEN_HEIGHT,
                           static_cast<unsigned>(depth));
    source = XRenderCreatePicture(x, pixmap, format, 0, nullptr);
    target = XRenderCreatePicture(x, static_cast<Window>(window), format, 0, nullptr);
    XRenderSetPictureFilter(x, source, FilterNearest, nullptr, 0);
    return true;
}

SDL_Surface* xshortcut::scaledsurface(int scale) {
    if (!scalable || gc == nullptr || scale < 1) return nullptr;
    if (screenpixels.surface == nullptr && !makescaler()) {
        dropshared(screenpixels);
        scalable = false;
        return nullptr;
    }
    if (scale != sourcescale) {
        // A window pixel samples the screen pixel that its centre falls in.
        const XFixed step = XDoubleToFixed(1.0 / scale);
        XTransform transform = {{{step, 0, 0}, {0, step, 0}, {0, 0, XDoubleToFixed(1)}}};
        XRenderSetPictureTransform(static_cast<Display*>(display), source, &transform);
        sourcescale = scale;
    }
    return screenpixels.surface;
}

void xshortcut::sendscaled(const SDL_Rect* rects, int count, int originx, int originy) {
    auto* x = static_cast<Display*>(display);
    auto* picture = static_cast<XImage*>(screenpixels.image);
    const int s = sourcescale;
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        // No completion event here either: see sendrects.
        XShmPutImage(x, pixmap, static_cast<GC>(gc), picture, r.x, r.y, r.x, r.y,
                     static_cast<unsigned>(r.w), static_cast<unsigned>(r.h), False);
        XRenderComposite(x, PictOpSrc, source, None, target, r.x * s, r.y * s, 0, 0,
                         originx + r.x * s, originy + r.y * s, static_cast<unsigned>(r.w * s),
                         static_cast<unsigned>(r.h * s));
    }
    XFlush(x);
}

void xshortcut::blackborders(int width, int height, int originx, int originy) {
    auto* x = static_cast<Display*>(display);
    const int right = originx + host::SCREEN_WIDTH * sourcescale;
    const int bottom = originy + host::SCREEN_HEIGHT * sourcescale;
    XRectangle borders[4] = {
        {0, 0, static_cast<unsigned short>(width), static_cast<unsigned short>(originy)},
        {0, static_cast<short>(bottom), static_cast<unsigned short>(width),
         static_cast<unsigned short>(height - bottom)},
        {0, static_cast<short>(originy), static_cast<unsigned short>(originx),
         static_cast<unsigned short>(bottom - originy)},
        {static_cast<short>(right), static_cast<short>(originy),
         static_cast<unsigned short>(width - right), static_cast<unsigned short>(bottom - originy)},
    };
    XSetForeground(x, static_cast<GC>(gc), BlackPixel(x, DefaultScreen(x)));
    XFillRectangles(x, static_cast<Window>(window), static_cast<GC>(gc), borders, 4);
}

#else

bool xshortcut::makeshared(sharedpixels&, int, int) {
    return false;
}
void xshortcut::dropshared(sharedpixels&) {}
bool xshortcut::makescaler() {
    return false;
}
SDL_Surface* xshortcut::sharedsurface(int, int) {
    return nullptr;
}
SDL_Surface* xshortcut::scaledsurface(int) {
    return nullptr;
}
void xshortcut::sendscaled(const SDL_Rect*, int, int, int) {}
void xshortcut::blackborders(int, int, int, int) {}

#endif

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
#if defined(MOSARIX_WITH_XSHM)
    if (surface == windowpixels.surface) {
        // No completion event is asked for: the next present writes only
        // rectangles that it sends again, so a server still reading one
        // shows at worst a newer picture that the next request completes.
        auto* picture = static_cast<XImage*>(windowpixels.image);
        for (int i = 0; i < count; ++i) {
            const SDL_Rect& r = rects[i];
            XShmPutImage(x, static_cast<Window>(window), static_cast<GC>(gc), picture, r.x, r.y,
                         r.x, r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h), False);
        }
        XFlush(x);
        return true;
    }
#endif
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
SDL_Surface* xshortcut::sharedsurface(int, int) {
    return nullptr;
}
bool xshortcut::makeshared(sharedpixels&, int, int) {
    return false;
}
void xshortcut::dropshared(sharedpixels&) {}
bool xshortcut::makescaler() {
    return false;
}
SDL_Surface* xshortcut::scaledsurface(int) {
    return nullptr;
}
void xshortcut::sendscaled(const SDL_Rect*, int, int, int) {}
void xshortcut::blackborders(int, int, int, int) {}

#endif

} // namespace sdlhost
