// The host with a real window (SDL2): shows the adapter's picture enlarged by
// a whole number and centred, and turns the window's mouse and key events
// into the mouse driver's and the keyboard's input.
#pragma once

#include "platform/host/frame.h"
#include "platform/host/pacedhost.h"
#include "platform/sdlhost/xshortcut.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
union SDL_Event;

namespace sdlhost {

// Milliseconds of the monotonic clock that the host's frames, passes and
// delays are timed by; read from the C library, which on every pass costs
// less than going through SDL.
std::uint64_t clockms();

class windowhost final : public host::pacedhost {
  public:
    ~windowhost() override;

    // Starts SDL's video and makes the (hidden) window on the first call.
    bool displayavailable(std::string& reason) override;
    void pump() override;
    void delay(int milliseconds) override;
    // Graphics: the window is shown; text: it is hidden.
    void modechanged(bool graphics) override;

  private:
    // Events (sdlevents.cpp).
    bool handle(const SDL_Event& event);
    void keydown(const SDL_Event& event);
    void keyup(const SDL_Event& event);
    void togglefullscreen();
    void pointerto(int windowx, int windowy);
    void holdatedge();
    void followdriver();

    // Waiting (sdlhost.cpp, sdlwait.cpp).
    enum class wakereason { readable, queued, timeout, interrupted };
    bool takeevents();
    static int eventadded(void* host, SDL_Event* event);
    void takemotion() override;
    void rest(int milliseconds) override;
    std::uint64_t clockms() const override { return sdlhost::clockms(); }
    wakereason waitforinput(int milliseconds);
    bool takexmotion();

    // The window's title, for the window system and SDL alike.
    void showtitle(const std::string& title);
    void followtextinput();
    void typed(const char* text);

    // Presenting (sdlpresent.cpp).
    void present() override;
    bool preparesurface();
    void presentscaled();
    void layout(int windowwidth, int windowheight);
    void presentwithrenderer();

    bool started = false;
    bool textinput = false;
    std::string failure;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr; // the window surface, fetched again after a resize
    bool surfacevalid = false;
    // The surface is the screen's pixels, which the X server enlarges into
    // the window of this size.
    bool scaledbyserver = false;
    int shownwidth = 0, shownheight = 0;
    SDL_Renderer* renderer = nullptr; // only when there is no window surface
    SDL_Texture* texture = nullptr;
    std::vector<std::uint32_t> staging;

    int scale = 1;
    int originx = 0, originy = 0;
    int pointerx = -1, pointery = -1; // window coordinates of the last move, -1 before one

    std::vector<host::screenarea> areas; // of the present under way
    host::pixellookup colours{};         // the DAC in the surface's pixel format

    // The ways past SDL where the window is on X11.
    xshortcut x11;

    // SDL's queue was found empty, and no event has been added since.
    bool sdlqueueempty = false;

    // Motion taken from the connection past SDL, which then knows the pointer
    // only as it was: the buttons take the place the last motion gave.
    bool directmotion = false;
};

} // namespace sdlhost
