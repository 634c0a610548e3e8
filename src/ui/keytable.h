// Key tables: a screen writes each of its keys once, as a row of the key,
// what it does and the words that tell it. The screen's handler looks the
// key up in its table, its F1 text takes the rows' help lines, and the key
// lists of the README and the manual page are checked against the rows.
#pragma once

#include <span>
#include <string>

// The key of a row that takes every key no row before it took.
inline constexpr int ANYKEY = 0;

// Whether a row wants Shift held as the key was read (eventshift).
inline constexpr int EITHERSHIFT = -1;
inline constexpr int UNSHIFTED = 0;
inline constexpr int SHIFTED = 1;

struct keyrow {
    int key;                    // the eventkey value, or ANYKEY
    int (*action)();            // what the key does; its result is runkey's
    const char* words;          // what it does, in the docs' key lists
    const char* help = nullptr; // its line of the screen's F1 text, or nullptr
    int shift = EITHERSHIFT;
};

using keytable = std::span<const keyrow>;

// An action that does what fn does and tells that the key did something.
template <void (*fn)()> int does() {
    fn();
    return 1;
}

// The first row for the key, or nullptr when none has it.
const keyrow* findkey(keytable table, int key, int shift = 0);
// The key's action run: its result, or 0 when no row has the key.
int runkey(keytable table, int key, int shift = 0);
// The key as the docs write it: "a", "Ctrl+Z", "Ctrl+Shift+Z", "any other key".
std::string keyname(const keyrow& row);
// head, then the help lines of the rows that have one, one a line, then tail.
std::string keyhelp(const char* head, keytable table, const char* tail = "");
