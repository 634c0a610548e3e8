// Scripts of user input for the headless host: plain text, one step a line,
// blank lines and lines starting with # ignored.
//
//   move X Y                      pointer to (X, Y)
//   press left|right              button down
//   release left|right            button up
//   click left|right X Y          move, press, release
//   drag left|right X1 Y1 X2 Y2   move, press, moves in small steps, release
//   key K                         one key: a printable character or a name
//   down K / up K                 a held key goes down / comes up
//   type TEXT                     the characters of TEXT, one at a time (UTF-8: a
//                                 letter beyond ASCII as a keyboard's text input gives it)
//   wait N                        N polls without input
//   rest MS                       MS milliseconds pass, then a poll without input
//   shot FILE.png                 the shown page as a PNG
//   drop FILE                     FILE dropped on the window (the rest of the line)
//   dropall FILE | FILE ...       several files dropped on the window at once
//
// Each step below is delivered by one poll of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace headless {

enum class stepkind {
    Move,
    Press,
    Release,
    KeyTap,
    KeyDown,
    KeyUp,
    Letter,
    Wait,
    Rest,
    Shot,
    Close,
    Drop
};

struct scriptstep {
    stepkind kind = stepkind::Wait;
    int x = 0, y = 0;           // Move
    int button = 0;             // Press, Release: bit 0 left, bit 1 right
    std::uint8_t character = 0; // KeyTap, KeyDown, KeyUp
    std::uint8_t scancode = 0;
    char32_t letter = 0;            // Letter: typed beyond ASCII
    int count = 1;                  // Wait: polls
    std::string file;               // Shot, Drop
    std::vector<std::string> files; // Drop of several at once
    int line = 0;                   // where it came from
};

using steplist = std::vector<scriptstep>;

// Parses script text. On an error, error names the line and the problem.
bool parsescript(const std::string& text, steplist& script, std::string& error);
bool loadscript(const std::string& path, steplist& script, std::string& error);

} // namespace headless
