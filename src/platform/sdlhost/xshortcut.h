// The window's own X11 connection, where SDL runs on X11: the ways past SDL
// that make the editor cheap while it waits and while the pointer moves.
// Where the window is not on X11 every call is a no-op that says so, and the
// window host goes SDL's way.
#pragma once

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace sdlhost {

class xshortcut {
  public:
    // Finds the window's connection and X window; takes back SDL's request
    // for the X input extension's motion, so that the core motion events,
    // which SDL asks for too, come in its place.
    void attach(SDL_Window* window);

    // The connection's socket, to sleep on; -1 when there is none.
    int connection() const { return socket; }
    // The socket broke: from now on SDL alone reads the connection.
    void dropconnection() { socket = -1; }
    // Events that Xlib has read from the socket but SDL has not taken yet (a
    // round trip such as the present's sync reads them): the socket would
    // not wake a sleep for them.
    bool queued() const;

    // Pointer motion over the window, the most frequent input by far, taken
    // straight from the connection: SDL's pump would look at the socket
    // three more times and queue and copy each move. moved(context, x, y)
    // hears of each in window coordinates. True when the connection had
    // nothing else; otherwise the rest is SDL's, after the moves before it.
    bool takemotion(void (*moved)(void* context, int x, int y), void* context);

    // Whether the window is an X window this class reaches.
    bool haswindow() const { return display != nullptr && window != 0; }
    // Where the pointer is now, in window coordinates, as the server says.
    bool pointer(int& x, int& y) const;

    // The window's title as UTF-8 text, named so (_NET_WM_NAME and WM_NAME),
    // in place of SDL's: SDL converts it through the C library's locale,
    // which the program never sets, and then leaves the UTF-8 name out.
    void settitle(const char* title);

    // A surface of the window's size whose pixels the X server reads
    // straight from memory shared with it (MIT-SHM), where the server is on
    // this machine and offers that; made again when the size changes. Null
    // where there is none: the window surface is used then.
    SDL_Surface* sharedsurface(int width, int height);
    bool isshared(const SDL_Surface* surface) const {
        return surface != nullptr && surface == windowpixels.surface;
    }

    // The screen's 320 x 200 pixels in memory shared with the server, which
    // enlarges them by scale into the window itself (the render extension's
    // nearest-pixel transform), so that a change costs the program its
    // screen pixels alone. Null where the server cannot: the window-sized
    // surfaces are used then.
    SDL_Surface* scaledsurface(int scale);
    // The rectangles of that surface (screen pixels) shown enlarged with
    // their top left at the window's (originx, originy) plus scale times
    // their own; borders: the window of this size is black around the picture.
    void sendscaled(const SDL_Rect* rects, int count, int originx, int originy);
    void blackborders(int width, int height, int originx, int originy);

    // The changed rectangles of the surface shown: from the shared memory
    // where the surface is the shared one, else sent in the request itself.
    // Neither waits for the server (SDL's own update syncs with it each
    // time). False when they must go SDL's way.
    bool sendrects(const SDL_Surface* surface, const SDL_Rect* rects, int count);

  private:
    // An image in memory shared with the server, and an SDL surface over it.
    struct sharedpixels {
        void* image = nullptr;
        void* segment = nullptr;
        SDL_Surface* surface = nullptr;
    };
    bool makeshared(sharedpixels& pixels, int width, int height);
    void dropshared(sharedpixels& pixels);
    bool makescaler();

    int socket = -1;
    void* display = nullptr;
    unsigned long window = 0;
    void* visual = nullptr;
    void* gc = nullptr;
    void* image = nullptr; // over the window surface's pixels
    int depth = 0;
    // MIT-SHM: whether to try it, and the window-sized pixels.
    bool shareable = false;
    sharedpixels windowpixels;
    // Enlarged by the server: whether to try it, the screen's pixels, the
    // pixmap they go to and the render extension's pictures of it and the
    // window, and the scale the transform has.
    bool scalable = false;
    sharedpixels screenpixels;
    unsigned long pixmap = 0;
    unsigned long source = 0;
    unsigned long target = 0;
    int sourcescale = 0;
};

} // namespace sdlhost
