#include "base/screensize.h"
#include "display/blit.h"
#include "display/colours.h"
#include "display/primitives.h"
#include "display/text.h"
#include "input/input.h"
#include "input/keys.h"
#include "input/pointer.h"
#include "input/state.h"
#include "platform/bridge/host.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/modal.h"
#include "ui/popup.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int stripheight = 12;
constexpr int stripcolour = COLOUR_WHITE;
constexpr int promptcolour = COLOUR_BLACK;
constexpr int prompthot = COLOUR_LIGHTRED;
constexpr int valuecolour = COLOUR_BLUE;
constexpr int valuehot = COLOUR_WHITE;
constexpr char cursorchar = '_';

// First character shown, so that the value and its cursor fit in room cells.
int displayoffset(int n, int room) {
    return std::clamp(n - room + 1, 0, n);
}

} // namespace

int getstring(int x, int y, int width, const char* prompt, char* buffer, int maxlen) {
    helpmodescope mode(HELP_GETSTRING);
    int n = static_cast<int>(std::strlen(buffer));
    if (n >= maxlen) return 0;
    const int g = GLYPH_SIZE * (width + 1);
    x = std::min(x, SCREEN_WIDTH - 1 - g);
    y = std::min(y, SCREEN_HEIGHT - 1 - stripheight);
    if (x < 0 || y < 0) return 0;

    const int promptlength = static_cast<int>(std::strlen(prompt));
    const int vx = x + 2 + GLYPH_SIZE * promptlength;
    const int room = width - promptlength;
    int s = displayoffset(n, room);

    std::unique_ptr<char[]> work(new (std::nothrow) char[maxlen + 1]);
    if (!work) return -1;
    std::strncpy(work.get(), buffer, maxlen);
    work[maxlen] = 0;
    work[n] = cursorchar;
    work[n + 1] = 0;
    std::unique_ptr<unsigned char[]> under(
        new (std::nothrow) unsigned char[static_cast<std::size_t>(g) * stripheight]);
    if (!under) return -1;
    const auto drawvalue = [&] {
        drawtext(work.get() + s, valuecolour, stripcolour, valuehot, vx, y + 2);
    };

    hidepointer();
    getimage(x, y, g, stripheight, under.get());
    fillrect(x, y, x + g - 1, y + stripheight - 1, stripcolour);
    drawtext(prompt, promptcolour, stripcolour, prompthot, x + 2, y + 2);
    drawvalue();
    waitrelease();

    // Every key is the dialog's while it is up, Tab too.
    struct textscope {
        textscope() { host::settakingtext(true); }
        ~textscope() { host::settakingtext(false); }
    } taking;
    bool accepted = false;
    for (;;) {
        waitpress();
        const int key = (input.eventflags & EV_KEY) ? input.eventkey : 0;
        bool changed = false;
        if (key == KEY_ENTER || (input.eventflags & EV_RPRESS)) {
            accepted = true;
            break;
        }
        if (key == KEY_BACKSPACE && n > 0) {
            work[n] = ' ';
            drawvalue();
            work[n - 1] = cursorchar;
            work[n] = 0;
            --n;
            changed = true;
        } else if (key == KEY_ESC || (input.eventflags & EV_LPRESS)) {
            break;
        } else if (key >= 32 && n < maxlen - 1) {
            work[n] = static_cast<char>(key);
            work[n + 1] = cursorchar;
            work[n + 2] = 0;
            ++n;
            changed = true;
        }
        if (changed) {
            s = displayoffset(n, room);
            drawvalue();
        }
        clearkey();
    }
    clearkey();

    putimage(under.get(), g, stripheight, x, y);
    work[n] = 0;
    waitrelease();
    showpointer();
    if (!accepted) return -1;
    std::memcpy(buffer, work.get(), static_cast<std::size_t>(n) + 1);
    return n;
}
