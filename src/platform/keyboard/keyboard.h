// The keyboard: the key buffer the program reads, and the intercept that sees
// every scan code (make codes, and break codes = make + 80h) before it is
// stored, and may swallow it.
#pragma once

#include <cstdint>

namespace keyboard {

// Returns true to let the scan code through to the key buffer, false to swallow it.
using interceptfn = bool (*)(std::uint8_t scancode);

// Key waiting (nonzero when a key is in the buffer). The buffer holds 16
// keys; keys that arrive while it is full are dropped.
bool keywaiting();
// Reads one character: an extended key (character 0 or E0h) reads as 0, and
// the next read gives its scan code. An empty buffer reads as 0.
std::uint8_t readchar();
// Stores a key at the buffer's end as if it had been typed (the keyboard
// service's key write): character 0 for an extended key. The intercept does
// not see it. false when the buffer is full.
bool storekey(std::uint8_t character, std::uint8_t scancode);
// Installs an intercept and returns the one that was there (nullptr: none, all codes pass).
interceptfn setintercept(interceptfn handler);

// The shift keys held now, as the keyboard service's shift flags.
inline constexpr std::uint8_t SHIFT_RIGHTSHIFT = 0x01;
inline constexpr std::uint8_t SHIFT_LEFTSHIFT = 0x02;
inline constexpr std::uint8_t SHIFT_CTRL = 0x04;
inline constexpr std::uint8_t SHIFT_ALT = 0x08;
std::uint8_t shiftflags();

// Host side: a key went down (or repeats) or came up. character is the
// PC character code (0 for an extended key), scancode the key's code as
// stored (F11 and F12: 85h, 86h). The intercept sees the make code on a
// press and make + 80h on a release (F11, F12: 57h, 58h); a press that
// passes is stored as (character, scancode), except the shift keys (Ctrl,
// both Shifts, Alt), which store nothing and change the shift flags.
void hostkeydown(std::uint8_t character, std::uint8_t scancode);
void hostkeyup(std::uint8_t scancode);

// Host side: a letter typed beyond ASCII (é, ő, from the window system's
// text input), which no PC key types: stored in the key buffer in its turn,
// with no scan code, and read with readletter. Letters of 8000h and above
// are not kept.
void hostletter(char32_t letter);
// When the next key in the buffer is such a letter: takes it and gives it.
bool readletter(std::uint16_t& letter);

// Scan codes the program and the hosts name.
inline constexpr std::uint8_t SCAN_ESC = 0x01;
inline constexpr std::uint8_t SCAN_BACKSPACE = 0x0E;
inline constexpr std::uint8_t SCAN_TAB = 0x0F;
inline constexpr std::uint8_t SCAN_ENTER = 0x1C;
inline constexpr std::uint8_t SCAN_CTRL = 0x1D;
inline constexpr std::uint8_t SCAN_LSHIFT = 0x2A;
inline constexpr std::uint8_t SCAN_RSHIFT = 0x36;
inline constexpr std::uint8_t SCAN_ALT = 0x38;
inline constexpr std::uint8_t SCAN_SPACE = 0x39;
inline constexpr std::uint8_t SCAN_F1 = 0x3B; // F1-F10 follow one another: 3Bh-44h
inline constexpr std::uint8_t SCAN_F2 = SCAN_F1 + 1;
inline constexpr std::uint8_t SCAN_F3 = SCAN_F1 + 2;
inline constexpr std::uint8_t SCAN_F4 = SCAN_F1 + 3;
inline constexpr std::uint8_t SCAN_F5 = SCAN_F1 + 4;
inline constexpr std::uint8_t SCAN_F6 = SCAN_F1 + 5;
inline constexpr std::uint8_t SCAN_F7 = SCAN_F1 + 6;
inline constexpr std::uint8_t SCAN_F8 = SCAN_F1 + 7;
inline constexpr std::uint8_t SCAN_F9 = SCAN_F1 + 8;
inline constexpr std::uint8_t SCAN_F10 = SCAN_F1 + 9;
inline constexpr std::uint8_t SCAN_F11 = 0x85;
inline constexpr std::uint8_t SCAN_F12 = 0x86;
inline constexpr std::uint8_t SCAN_HOME = 0x47;
inline constexpr std::uint8_t SCAN_UP = 0x48;
inline constexpr std::uint8_t SCAN_PGUP = 0x49;
inline constexpr std::uint8_t SCAN_LEFT = 0x4B;
inline constexpr std::uint8_t SCAN_RIGHT = 0x4D;
inline constexpr std::uint8_t SCAN_END = 0x4F;
inline constexpr std::uint8_t SCAN_DOWN = 0x50;
inline constexpr std::uint8_t SCAN_PGDN = 0x51;
inline constexpr std::uint8_t SCAN_INS = 0x52;
inline constexpr std::uint8_t SCAN_DEL = 0x53;
inline constexpr std::uint8_t SCAN_KEYPADMINUS = 0x4A;
inline constexpr std::uint8_t SCAN_KEYPADPLUS = 0x4E;
inline constexpr std::uint8_t SCAN_KEYPADMULTIPLY = 0x37;
inline constexpr std::uint8_t BREAK_BIT = 0x80;

} // namespace keyboard
