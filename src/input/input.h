// Input: the pointer and two buttons from the mouse or the keyboard, and the
// poll that turns them and the key buffer into event flags once per pass of
// the main loop.
#pragma once

#include "base/screensize.h"
#include "input/state.h"

#include <cstdint>
#include <string>
#include <vector>

// Event flag bits of eventflags.
inline constexpr int EV_MOVE = 1;      // pointerx or pointery changed since the previous poll
inline constexpr int EV_LPRESS = 2;    // left button went down
inline constexpr int EV_LRELEASE = 4;  // left button came up
inline constexpr int EV_RPRESS = 8;    // right button went down
inline constexpr int EV_RRELEASE = 16; // right button came up
inline constexpr int EV_KEY = 32;      // a key was read into eventkey

// Bits of buttons.
inline constexpr int LEFT_BUTTON = 1;
inline constexpr int RIGHT_BUTTON = 2;

// The INPUT_ modes, inputmode, the poll results (pointerx, pointery,
// buttons, eventflags, eventkey, eventshift) and the idle hook are in the
// input's record, input/state.h.

// Mode 0 mouse, 1 keyboard. 1 when input runs in that mode (or already ran),
// 0 when the mode is not available.
int startinput(int mode);
void stopinput();

// One poll; returns eventflags.
int pollinput();
// Poll until a press or a key (returns at once if the last poll had one).
void waitpress();
// Poll until a button press, throwing keys away.
void waitbutton();
// Poll while a button is down, throwing keys away.
void waitrelease();
// Forget the key of the last poll.
void clearkey();
// Puts the key of the last poll back at the key buffer's end, for a later
// poll to read again, and forgets it as clearkey does.
void keepkey();
// Waits the milliseconds; the drawn pointer keeps following the mouse.
void delay(int milliseconds);
// While wanted, polls come round now and then without input (a screen that
// acts on idle passes asks for this); otherwise a poll may wait for input.
void requestidlepasses(bool wanted);
// Installs the hook that every poll calls first (input.pollhook); nullptr removes it.
void setpollhook(void (*hook)());
// 1 once when the user has asked to close the window since the last call.
int takecloserequest();
// 1 with the paths when files given from outside (dropped on the window)
// wait to be taken: the files of one drop, the oldest drop first.
int takeopenrequest(std::vector<std::string>& paths);

// The asynchronous sources: the mouse driver's event routine and the
// keyboard intercept of keyboard mode.
void mouseevent(std::uint16_t events, std::uint16_t driverbuttons, std::int16_t driverx,
                std::int16_t drivery);
bool keyboardhook(std::uint8_t scancode);
