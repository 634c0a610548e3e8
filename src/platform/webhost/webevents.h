// The page's input as the host takes it, one event at a time, from the
// queue that the page's listeners fill (webhost.js).
#pragma once

#include "platform/keyboard/hostkeys.h"

#include <string>

namespace webhost {

enum class eventkind { None, Motion, Buttons, KeyDown, KeyUp, FocusLost, Open };

struct pageevent {
    eventkind kind = eventkind::None;
    int x = 0, y = 0;   // screen pixels, held inside the screen
    int buttons = 0;    // bit 0 left, bit 1 right
    bool touch = false; // Motion, Buttons: a finger's
    keyboard::hostmodifiers modifiers;
    char code[32] = {}; // KeyboardEvent.code
    char key[32] = {};  // KeyboardEvent.key
    std::string path;   // Open: a file the page put in the folder
};

// Takes the oldest event; false when none is waiting. With motiononly, only
// a motion event at the head of the queue is taken.
bool takeevent(pageevent& event, bool motiononly = false);

// Gives the thread back to the browser until an event arrives or, when
// milliseconds is not negative, that time has passed.
void waitforevent(int milliseconds);

// Milliseconds since the page started.
double now();

// The message line's text repeated on the page ("" for none).
void showmessagetext(const std::string& text);
// A question or dialog that is up, in words ("" once it is gone).
void showdialogtext(const std::string& text);
// Whether a dialog of the program takes typed text, Tab included.
void showtakingtext(bool taking);
// The page's title: the window's title of the program.
void showtitle(const std::string& title);

// The page's side of the host.
bool attachcanvas();
void detachcanvas();
void presentrows(const std::uint32_t* pixels, int firstrow, int lastrow);

} // namespace webhost
