/*
 * Asks a question with two answers in a popup box in the middle of the screen and waits for a
 * click or, when a hotkey is given, a key. The box's layout is computed once from the measured
 * texts, and the drawing and the hit test both use it, so they must change together. While the box
 * waits, the host holds the same question as plain text. The result is 1 for the first answer and
 * 0 for the second; a box that is too large or cannot be opened also gives 0, so callers must be
 * able to take 0 without anyone having answered.
 */
#include "base/screensize.h"
#include "display/colours.h"
#include "display/primitives.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "platform/bridge/host.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/modal.h"
#include "ui/popup.h"

#include <algorithm>
#include <string>

namespace {

// Colours of the question box.
constexpr int boxcolour = COLOUR_WHITE;
constexpr int questioncolour = COLOUR_BLACK;
constexpr int questionhot = COLOUR_LIGHTCYAN;
constexpr int firstcolour = COLOUR_GREEN;
constexpr int secondcolour = COLOUR_LIGHTRED;
constexpr int answercolour = COLOUR_BLACK;
constexpr int answerhot = COLOUR_WHITE;

struct confirmlayout {
    int x, y, w, h; // the whole box
    int half;       // width of one button column
    int buttontop;  // top of the button row
    int buttonheight;
    int qx, ax, ay, bx, by; // text positions: question (at y), first and second option
};

confirmlayout layoutconfirm(const char* question, const char* first, const char* second) {
    int qw, qh, aw, ah, bw, bh;
    measuretext(question, qw, qh);
    measuretext(first, aw, ah);
    measuretext(second, bw, bh);
    confirmlayout l{};
    l.buttonheight = std::max(ah, bh);
    l.h = qh + l.buttonheight + 4;
    int buttons2 = 2 * std::max(aw, bw);
    // Both buttons get the width of the wider answer, and a longer question widens the box. With a
    // question 100 wide and answers of 30 and 40, w is 100 and half 50, so the first text starts
    // 10 into the box and the second at 50 + 5.
    l.w = buttons2 < qw ? qw : buttons2;
    l.half = l.w / 2;
    l.x = SCREEN_WIDTH / 2 - l.w / 2;
    l.y = SCREEN_HEIGHT / 2 - l.h / 2;
    l.buttontop = l.y + qh;
    l.qx = l.x + (l.w - qw) / 2;
    l.ax = l.x + (l.half - aw) / 2;
    l.ay = l.buttontop + (l.buttonheight - ah) / 2;
    l.bx = l.x + l.half + (l.half - bw) / 2;
    l.by = l.buttontop + (l.buttonheight - bh) / 2;
    return l;
}

// Only the first button has a hit test: a click anywhere else, even outside the box, is shown as
// the second answer.
bool onfirst(const confirmlayout& l, int px, int py) {
    return px >= l.x + 2 && px <= l.x + l.half - 2 && py >= l.buttontop &&
           py <= l.buttontop + l.buttonheight;
}

void fillfirst(const confirmlayout& l, int colour) {
    fillrect(l.x + 2, l.buttontop, l.x + l.half - 3, l.buttontop + l.buttonheight, colour);
}

void fillsecond(const confirmlayout& l, int colour) {
    fillrect(l.x + l.half + 2, l.buttontop, l.x + 2 * l.half - 3, l.buttontop + l.buttonheight,
             colour);
}

// A box text in plain words: hot letters as letters, lines run together.
std::string plainwords(const char* text) {
    std::string words;
    for (const char* c = text; *c != '\0'; ++c) {
        const char plain = static_cast<char>(*c & 0x7F);
        // A hot letter is a capital with its top bit set: 0xD9 becomes 'Y'. Other bytes above 0x7F
        // stay as they are.
        const char letter = (*c & 0x80) != 0 && plain >= 'A' && plain <= 'Z' ? plain : *c;
        const bool space = letter == '\n' || letter == ' ';
        // Drops spaces and line breaks at the start and after another space, so a run of them
        // leaves one.
        if (space && (words.empty() || words.back() == ' ')) continue;
        words += space ? ' ' : letter;
    }
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

// The question with its answers, as a host repeats it.
std::string spokenquestion(const char* question, const char* first, const char* second,
                           int hotkey) {
    std::string text = plainwords(question);
    // Only a printable hotkey can be named in the text; with 0 or a control code the wording asks
    // for a click. "Quit?", "Yes", "No" and 'Y' give "Quit? Yes: press Y. No: any other key."
    if (hotkey > ' ' && hotkey < 0x7F) {
        text += ' ';
        text += plainwords(first);
        text += ": press ";
        text += static_cast<char>(hotkey);
        text += ". ";
        text += plainwords(second);
        text += ": any other key.";
    } else {
        text += " Click ";
        text += plainwords(first);
        text += " or ";
        text += plainwords(second);
        text += '.';
    }
    return text;
}

// Ties the host's text to a scope, so it is cleared on leaving confirm. Copying is barred because
// a copy's end would clear the text too early.
struct dialogscope {
    explicit dialogscope(const std::string& text) { host::setdialogtext(text); }
    ~dialogscope() { host::setdialogtext(""); }
    dialogscope(const dialogscope&) = delete;
    dialogscope& operator=(const dialogscope&) = delete;
};

} // namespace

int confirm(const char* question, const char* first, const char* second, int hotkey) {
    helpmodescope mode(HELP_CONFIRM);
    const confirmlayout l = layoutconfirm(question, first, second);
    // Checked before the popup is opened, since a centred box larger than the screen would start
    // at negative coordinates.
    if (l.w > SCREEN_WIDTH || l.h > SCREEN_HEIGHT) return 0;
    scopedpopup box;
    if (!openpopup(&box.p, l.x, l.y, l.w, l.h)) return 0;

    // A button still held from whatever led here must not count as the answer.
    waitrelease();
    hidepointer();
    fillrect(l.x, l.y, l.x + l.w - 1, l.y + l.h - 1, boxcolour);
    fillfirst(l, firstcolour);
    fillsecond(l, secondcolour);
    textbox(question, questioncolour, boxcolour, questionhot, l.qx, l.y);
    textbox(first, answercolour, firstcolour, answerhot, l.ax, l.ay);
    textbox(second, answercolour, secondcolour, answerhot, l.bx, l.by);
    showpointer();
    const dialogscope spoken(spokenquestion(question, first, second, hotkey));

    if (hotkey)
        waitpress();
    else
        waitbutton();
    hidepointer();

    int answer = 0;
    if (hotkey && (input.eventflags & EV_KEY)) {
        // An exact comparison, so the hotkey must be passed just as the input code reports that
        // key.
        answer = input.eventkey == hotkey;
        // Uses the key up, so that the caller does not read it again as a command.
        clearkey();
    } else {
        if (onfirst(l, input.pointerx, input.pointery)) {
            // The chosen button swaps its colours for as long as the mouse button is held.
            fillfirst(l, boxcolour);
            textbox(first, firstcolour, boxcolour, answercolour, l.ax, l.ay);
        } else {
            fillsecond(l, boxcolour);
            textbox(second, secondcolour, boxcolour, answercolour, l.bx, l.by);
        }
        // Shown for the wait and hidden again, so both branches reach closepopup with the pointer
        // hidden and the one showpointer after it fits either.
        showpointer();
        waitrelease();
        hidepointer();
    }

    closepopup(&box.p);
    showpointer();
    return answer || onfirst(l, input.pointerx, input.pointery) ? 1 : 0;
}
