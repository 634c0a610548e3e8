// A user at the mouse and keyboard for the dialog tests: each poll delivers
// the next queued step to the mouse driver and the keyboard; when the steps
// run out the run ends (a modal loop that keeps polling cannot hang a test).
#pragma once

#include "display/text.h"
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "platform/adapter/adapter.h"
#include "platform/keyboard/keyboard.h"
#include "platform/mouse/mousedriver.h"
#include "support/fakehost.h"
#include "ui/help.h"
#include "ui/mainloop.h"
#include "ui/message.h"
#include "ui/object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dialogtesting {

inline constexpr int LEFT = 1;
inline constexpr int RIGHT = 2;

// Pixel of the shown page 0 as stored, pointer included.
inline int pixel(int x, int y) {
    return adapter::plane(x & 3)[y * ROW_BYTES + x / 4];
}

using pagebytes = std::vector<std::uint8_t>;

// Page 0 without the pointer on it (hides and shows it around the copy).
inline pagebytes page0() {
    hidepointer();
    pagebytes s;
    s.reserve(SCREEN_WIDTH * SCREEN_HEIGHT);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            s.push_back(static_cast<std::uint8_t>(pixel(x, y)));
    showpointer();
    return s;
}

inline int at(const pagebytes& s, int x, int y) {
    return s[static_cast<std::size_t>(y) * SCREEN_WIDTH + x];
}

struct rect {
    int left, top, right, bottom;
    bool operator==(const rect&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const rect& r) {
    return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

// The smallest rectangle holding every pixel that differs; left -1 when none.
inline rect changed(const pagebytes& a, const pagebytes& b) {
    rect r{-1, -1, -1, -1};
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (at(a, x, y) != at(b, x, y)) {
                if (r.left < 0) {
                    r = {x, y, x, y};
                } else {
                    r.left = std::min(r.left, x);
                    r.right = std::max(r.right, x);
                    r.top = std::min(r.top, y);
                    r.bottom = std::max(r.bottom, y);
                }
            }
    return r;
}

// Fills page 0 with a pattern of colours 16-255 that no dialog uses.
inline void patternscreen() {
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            adapter::plane(x & 3)[y * ROW_BYTES + x / 4] =
                static_cast<std::uint8_t>(16 + (x * 7 + y * 13) % 240);
}

// The video mode, the mouse, the object table, the message area and the F1
// hook, as the program has them when its screens run; the pointer rests at
// (300, 20), clear of the dialogs, shown.
struct DialogTest : ::testing::Test {
    testsupport::FakeHost user;

    void SetUp() override {
        user.live = false;
        user.whenout = testsupport::FakeHost::Ran::endsrun;
        ASSERT_EQ(initvideo(), 1);
        ASSERT_EQ(startinput(INPUT_MOUSE), 1);
        initobjects();
        patternscreen();
        initmessagearea();
        setidlehook(helphook);
        user.live = true;
        step([] { mousedriver::hostmotion(300, 20); });
        pollinput();
        showpointer();
        user.polls = 0;
    }

    // Queues one poll's worth of input.
    void step(std::function<void()> actions) { user.steps.push_back(std::move(actions)); }
    void idle(int polls = 1) {
        for (int i = 0; i < polls; ++i)
            step([] {});
    }
    void move(int x, int y) {
        step([=] { mousedriver::hostmotion(x, y); });
    }
    void press(int button) {
        step([=] { mousedriver::hostbuttons(static_cast<std::uint16_t>(held |= button)); });
    }
    void release(int button) {
        step([=] { mousedriver::hostbuttons(static_cast<std::uint16_t>(held &= ~button)); });
    }
    // Moves there, presses, releases: three polls.
    void click(int button, int x, int y) {
        move(x, y);
        press(button);
        release(button);
    }
    void key(std::uint8_t character, std::uint8_t scancode) {
        step([=] {
            keyboard::hostkeydown(character, scancode);
            keyboard::hostkeyup(scancode);
        });
    }
    // A letter typed beyond ASCII, as the window's text input gives it.
    void letter(char32_t l) {
        step([=] { keyboard::hostletter(l); });
    }
    void type(const std::string& text) {
        for (char c : text)
            key(static_cast<std::uint8_t>(c), 0x10);
    }
    void f1() { key(0, keyboard::SCAN_F1); }
    // Runs f during the next poll, after that poll's input: the screen as the user sees it then.
    void look(std::function<void()> f) { step(std::move(f)); }

    // The button state the queued steps have reached (steps run later, in order).
    inline static int held = 0;
};

// Whether the screen shows text at (x, y) as drawtext draws it in those
// colours (drawn for comparison on the unused page 3).
inline bool showstext(const pagebytes& s, int x, int y, const char* text, int fg, int bg, int hot) {
    constexpr int scratch = 3;
    const int saved = display.drawpage;
    hidepointer();
    setdrawpage(scratch);
    drawtext(text, fg, bg, hot, 0, 0);
    setdrawpage(saved);
    showpointer();
    const int w = 8 * static_cast<int>(std::string(text).size());
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < w; ++c) {
            const int want = adapter::plane(c & 3)[scratch * PAGE_BYTES + r * ROW_BYTES + c / 4];
            if (at(s, x + c, y + r) != want) return false;
        }
    return true;
}

} // namespace dialogtesting
