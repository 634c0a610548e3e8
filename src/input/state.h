// The input's state: the poll results, the live pointer and buttons that the
// asynchronous sources write, the drawn pointer with its hide count, shape
// and the block under it. One record, reset by resetinput.
#pragma once

#include "base/screensize.h"

#include <cstdint>
#include <memory>

// Values of inputmode.
inline constexpr int INPUT_NEVER_STARTED = -2;
inline constexpr int INPUT_STOPPED = -1;
inline constexpr int INPUT_MOUSE = 0;
inline constexpr int INPUT_KEYBOARD = 1;

struct pointershape {
    int height = 0;
    int width = 0;
    int hotx = 0; // hot spot, drawn on the pointer position
    int hoty = 0;
    // height x width colour indices, row by row; 0 transparent
    const std::uint8_t* pixels = nullptr;
};

struct inputstate {
    int inputmode = INPUT_NEVER_STARTED;

    // Poll results: written by pollinput only (and by placepointer, clearkey).
    int pointerx = SCREEN_WIDTH / 2;
    int pointery = SCREEN_HEIGHT / 2;
    int buttons = 0; // LEFT_BUTTON | RIGHT_BUTTON
    int eventflags = 0;
    // character 1-255 (or a letter typed beyond ASCII, 80h-7FFFh), minus the
    // scan code of an extended key, 0 none
    std::int16_t eventkey = 0;
    int eventshift = 0; // 1 when a Shift key was held as eventkey was read
    // Where the previous poll saw the pointer (placepointer moves pointerx and
    // pointery without a poll).
    int previousx = SCREEN_WIDTH / 2;
    int previousy = SCREEN_HEIGHT / 2;

    // Called by pollinput with the new eventflags; may change eventflags and
    // eventkey and may poll itself. Installed by setidlehook.
    void (*idlehook)(int flags) = nullptr;
    // Called at the start of every poll, before the host waits for input:
    // what the program did since the last poll is done then. setpollhook.
    void (*pollhook)() = nullptr;

    // Live pointer position and buttons, written by the asynchronous sources and
    // setpointerpos; pollinput takes them as the poll results, and the pointer
    // is drawn at them.
    int livex = SCREEN_WIDTH / 2;
    int livey = SCREEN_HEIGHT / 2;
    int livebuttons = 0;

    // The pointer is on the screen only while this is 0.
    int hidecount = 1;
    // The installed shape; its pixels live in shapepixels.
    pointershape shape{};
    std::unique_ptr<std::uint8_t[]> shapepixels;
    int shapecapacity = 0;
    // The screen under the drawn pointer. The block is the shape's rectangle
    // clipped to the screen, so it never reaches outside the page.
    std::unique_ptr<std::uint8_t[]> saveunder;
    int saveundercapacity = 0;
    bool onscreen = false;
    int savex = 0; // the saved block
    int savey = 0;
    int savewidth = 0;
    int saveheight = 0;
};
inline inputstate input;

// Puts every field back to its start-up value (the pointer off the screen).
void resetinput();
