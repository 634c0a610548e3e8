// The window's life, the poll, its wait for input and the delay.
#include "platform/sdlhost/sdlhost.h"

#include "platform/adapter/adapter.h"
#include "platform/bridge/host.h"
#include "platform/host/stop.h"
#include "platform/sdlhost/displaywatch.h"
#include "platform/sdlhost/windowicon.h"
#include "platform/sdlhost/windowscale.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace sdlhost {

namespace {

constexpr const char* TITLE = "MOSARIX";

// Where the window system gives no connection to sleep on, a delay sleeps
// in slices this long and follows the mouse between them.
constexpr int DELAY_SLICE_MS = 4;

constexpr const char* NODISPLAY =
    "No display found (neither DISPLAY nor WAYLAND_DISPLAY is usable).";

// Without a display server named in the environment, or a driver asked for
// by name, there is nothing to open a window on.
bool displayserverknown() {
    return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr ||
           SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

// SDL falls back to drivers that show nothing when no display server is
// reachable; the editor would then run unseen. They count as no display
// unless the user asked for one by name.
bool invisibledriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return true;
    const bool invisible = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return invisible && (asked == nullptr || SDL_strcasecmp(asked, driver) != 0);
}

// The scale for the desktop the window opens on (the first display).
int desktopscale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
    return startscale(usable.w, usable.h);
}

// The icon the desktop shows for the window: the packaged icons' tile.
void seticon(SDL_Window* window) {
    // SDL copies the pixels; the surface only lends them.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(windowicon), WINDOWICONSIZE, WINDOWICONSIZE, 32,
        WINDOWICONSIZE * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace

std::uint64_t clockms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000 +
           static_cast<std::uint64_t>(now.tv_nsec) / 1000000;
}

// The window and SDL are left for the system to take down with the process.
// Tearing them down here races with SDL's own wake-up messages to the window
// (a failed request then ends the program with status 1 after its banner),
// and if the display connection has died it can block for ever.
windowhost::~windowhost() = default;

bool windowhost::displayavailable(std::string& reason) {
    if (!started) {
        started = true;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // TERM and INT are the program's own (see shell/handlers.h), not quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The locale's compose table (a third of the start-up) serves only
        // text input, which the program does not use: its keys come as key
        // events, the same with the table and without it. A table the user
        // names is still read.
        setenv("XCOMPOSEFILE", "/dev/null", 0);
        if (!displayserverknown()) {
            failure = NODISPLAY;
        } else if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            failure = SDL_GetError();
        } else if (invisibledriver()) {
            failure = NODISPLAY;
        } else {
            const int start = desktopscale();
            window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      host::SCREEN_WIDTH * start, host::SCREEN_HEIGHT * start,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
            if (!window) failure = SDL_GetError();
            scale = start;
        }
        if (window) {
            SDL_AddEventWatch(eventadded, this);
            watchdisplay(window);
            SDL_SetWindowMinimumSize(window, host::SCREEN_WIDTH, host::SCREEN_HEIGHT);
            seticon(window);
            SDL_ShowCursor(SDL_DISABLE);
            SDL_StopTextInput();
            SDL_DisplayMode mode;
            if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
                mode.refresh_rate > 0)
                framems = std::max(1, 1000 / mode.refresh_rate);
            x11.attach(window);
            std::string title = TITLE;
            host::taketitle(title);
            showtitle(title);
        }
    }
    if (!window) reason = failure;
    return window != nullptr;
}

// Text input (the letters a keyboard types beyond ASCII, composed or not)
// only while a dialog takes text: the rest of the time keys are keys.
void windowhost::followtextinput() {
    const bool wanted = host::takingtext();
    if (wanted == textinput) return;
    textinput = wanted;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// On X11 the title goes past SDL, which would convert it through the C
// locale and, for a letter beyond ASCII (the title's dash), leave the
// converted text unfreed and the UTF-8 name unset.
void windowhost::showtitle(const std::string& title) {
    if (x11.haswindow())
        x11.settitle(title.c_str());
    else
        SDL_SetWindowTitle(window, title.c_str());
}

void windowhost::modechanged(bool graphics) {
    if (!window) return;
    if (graphics && !displayed) {
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
        displayed = presenting = true;
        surfacevalid = false;
        waiting.addwhole();
        presentifdue();
    } else if (!graphics && displayed) {
        SDL_HideWindow(window);
        displayed = presenting = false;
        releaseall();
    }
}

// One pass's input: whatever is queued, or else a sleep until the window
// system has input (then one pump), a frame is due (presented while still
// waiting), or a pass without input is due because the program asked for them.
void windowhost::pump() {
    if (!window) return;
    followdriver();
    std::string title;
    if (host::taketitle(title)) showtitle(title);
    followtextinput();
    for (;;) {
        if (takeevents()) break;
        collectdamage();
        presentifdue();
        const wakereason wake = waitforinput(waitlimit());
        if (wake == wakereason::readable && takexmotion()) break;
        if (wake == wakereason::readable || wake == wakereason::interrupted) SDL_PumpEvents();
        if (wake == wakereason::interrupted) {
            takeevents(); // a signal: the program's pass may have to answer it
            break;
        }
        if (wake == wakereason::timeout && (idlepassdue() || host::takewake())) break;
    }
    collectdamage();
    const std::uint64_t now = clockms();
    passed(now);
    presentifdue(now);
}

// Whatever puts an event in SDL's queue (a pump, a window change, SDL's
// present) tells us through this watch, which SDL calls for every event added.
int windowhost::eventadded(void* host, SDL_Event*) {
    static_cast<windowhost*>(host)->sdlqueueempty = false;
    return 0;
}

// Looks at SDL's queue only when something may have filled it since it was
// last found empty: pointer motion taken from the connection passes it by.
// Pumps nothing.
bool windowhost::takeevents() {
    if (sdlqueueempty) return false;
    return takeuntilchange<SDL_Event>(
        [this](SDL_Event& event) {
            if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
                return true;
            sdlqueueempty = true;
            return false;
        },
        [this](const SDL_Event& event) { return handle(event); });
}

// Motion and window events only: buttons and keys wait for the next poll.
void windowhost::takemotion() {
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) > 0)
        handle(event);
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_SYSWMEVENT) > 0)
        handle(event);
}

void windowhost::delay(int milliseconds) {
    if (!window) {
        if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
        return;
    }
    pacedelay(milliseconds);
}

void windowhost::rest(int milliseconds) {
    if (x11.connection() < 0) {
        // SDL's own wait would return at once for the buttons and keys held back.
        SDL_Delay(static_cast<Uint32>(std::min(milliseconds, DELAY_SLICE_MS)));
        SDL_PumpEvents();
    } else if (waitforinput(milliseconds) != wakereason::timeout) {
        SDL_PumpEvents();
    }
}

} // namespace sdlhost
