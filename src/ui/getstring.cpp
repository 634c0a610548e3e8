#include "base/screensize.h"
#include "display/blit.h"
#include "display/colours.h"
#include "display/names.h"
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
#include <string>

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
    // With room 10, 5 characters start at 0, while 12 start at 3, so that 9 characters and the
    // cursor fill the room. The upper bound n keeps the start inside the string when the prompt
    // leaves no room.
    return std::clamp(n - room + 1, 0, n);
}

} // namespace

int getstring(int x, int y, int width, const char* prompt, char* buffer, int maxlen) {
    helpmodescope mode(HELP_GETSTRING);
    // The value is UTF-8; its length, the limit and the room count letters,
    // each shown in one cell.
    std::string value = buffer;
    int n = static_cast<int>(lettercount(value));
    if (n >= maxlen) return 0;
    const int g = GLYPH_SIZE * (width + 1);
    x = std::min(x, SCREEN_WIDTH - 1 - g);
    y = std::min(y, SCREEN_HEIGHT - 1 - stripheight);
    if (x < 0 || y < 0) return 0;

    const int promptlength = static_cast<int>(std::strlen(prompt));
    const int vx = x + 2 + GLYPH_SIZE * promptlength;
    const int room = width - promptlength;
    int s = displayoffset(n, room);

    std::unique_ptr<unsigned char[]> under(
        new (std::nothrow) unsigned char[static_cast<std::size_t>(g) * stripheight]);
    if (!under) return -1;
    // The cells from the offset on, the cursor after them.
    const auto drawvalue = [&](char cursor) {
        const std::string cells = namecells(value) + cursor;
        drawtext(cells.c_str() + s, valuecolour, stripcolour, valuehot, vx, y + 2);
    };

    hidepointer();
    getimage(x, y, g, stripheight, under.get());
    fillrect(x, y, x + g - 1, y + stripheight - 1, stripcolour);
    drawtext(prompt, promptcolour, stripcolour, prompthot, x + 2, y + 2);
    drawvalue(cursorchar);
    waitrelease();

    // Every key is the dialog's while it is up, Tab too.
    struct textscope {
        textscope() { host::settakingtext(true); }
        ~textscope() {
            host::settakingtext(false);
            host::setdialogtext("");
        }
    } taking;
    // The dialog in words, with what is typed, for a host that repeats it.
    const auto tell = [&] {
        host::setdialogtext(std::string(prompt) + value + " (Enter takes it, Escape cancels)");
    };
    tell();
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
            // A blank where the cursor was, then the value a letter shorter.
            drawvalue(' ');
            value.resize(letterbytes(value, static_cast<std::size_t>(n - 1)));
            --n;
            changed = true;
        } else if (key == KEY_ESC || (input.eventflags & EV_LPRESS)) {
            break;
        } else if (key >= 32 && n < maxlen - 1) {
            // Beyond ASCII a key is the letter typed (eventkey is its code).
            value += key < 0x80 ? std::string(1, static_cast<char>(key))
                                : utf8text(static_cast<char32_t>(key));
            ++n;
            changed = true;
        }
        if (changed) {
            s = displayoffset(n, room);
            drawvalue(cursorchar);
            tell();
        }
        clearkey();
    }
    clearkey();

    putimage(under.get(), g, stripheight, x, y);
    waitrelease();
    showpointer();
    if (!accepted) return -1;
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return n;
}
