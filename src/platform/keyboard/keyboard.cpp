// The key buffer of (character, scan code) pairs and the intercept in front of it.
#include "platform/keyboard/keyboard.h"

#include <array>

namespace keyboard {

namespace {

constexpr std::size_t CAPACITY = 16;

struct bufferedkey {
    std::uint8_t character;
    std::uint8_t scancode;
    std::uint16_t letter = 0; // a letter typed beyond ASCII; then no key
};

struct keybuffer {
    std::array<bufferedkey, CAPACITY> keys{};
    std::size_t head = 0;
    std::size_t count = 0;
    int pendingscan = -1; // scan code still to be read after the 0 of an extended key
};

keybuffer buffer;
interceptfn intercept = nullptr;
std::uint8_t shifts = 0;

// Shift keys change the shift state; they store no key. 0 for any other key.
std::uint8_t shiftflag(std::uint8_t scancode) {
    switch (scancode) {
    case SCAN_CTRL:
        return SHIFT_CTRL;
    case SCAN_LSHIFT:
        return SHIFT_LEFTSHIFT;
    case SCAN_RSHIFT:
        return SHIFT_RIGHTSHIFT;
    case SCAN_ALT:
        return SHIFT_ALT;
    default:
        return 0;
    }
}

// The code the keyboard itself sends: F11 and F12 are stored as 85h and 86h
// but arrive as 57h and 58h.
std::uint8_t makecode(std::uint8_t scancode) {
    if (scancode == SCAN_F11) return 0x57;
    if (scancode == SCAN_F12) return 0x58;
    return scancode;
}

// Appends a key to the buffer; false when it is full.
bool push(const bufferedkey& key) {
    if (buffer.count == CAPACITY) return false;
    buffer.keys[(buffer.head + buffer.count) % CAPACITY] = key;
    ++buffer.count;
    return true;
}

} // namespace

bool keywaiting() {
    return buffer.pendingscan >= 0 || buffer.count > 0;
}

std::uint8_t readchar() {
    if (buffer.pendingscan >= 0) {
        const auto scan = static_cast<std::uint8_t>(buffer.pendingscan);
        buffer.pendingscan = -1;
        return scan;
    }
    if (buffer.count == 0) return 0;
    const bufferedkey k = buffer.keys[buffer.head];
    buffer.head = (buffer.head + 1) % CAPACITY;
    --buffer.count;
    if (k.character == 0 || k.character == 0xE0) {
        buffer.pendingscan = k.scancode;
        return 0;
    }
    return k.character;
}

bool storekey(std::uint8_t character, std::uint8_t scancode) {
    return push(bufferedkey{character, scancode});
}

interceptfn setintercept(interceptfn handler) {
    const interceptfn previous = intercept;
    intercept = handler;
    return previous;
}

std::uint8_t shiftflags() {
    return shifts;
}

void hostkeydown(std::uint8_t character, std::uint8_t scancode) {
    if (intercept && !intercept(makecode(scancode))) return;
    if (const std::uint8_t flag = shiftflag(scancode)) {
        shifts |= flag;
        return;
    }
    storekey(character, scancode);
}

void hostletter(char32_t letter) {
    if (letter < 0x80 || letter >= 0x8000) return;
    push(bufferedkey{0, 0, static_cast<std::uint16_t>(letter)});
}

bool readletter(std::uint16_t& letter) {
    if (buffer.pendingscan >= 0 || buffer.count == 0 || buffer.keys[buffer.head].letter == 0)
        return false;
    letter = buffer.keys[buffer.head].letter;
    buffer.head = (buffer.head + 1) % CAPACITY;
    --buffer.count;
    return true;
}

void hostkeyup(std::uint8_t scancode) {
    if (intercept) intercept(makecode(scancode) | BREAK_BIT);
    // Let go even when swallowed, so that no shift key stays held.
    shifts &= static_cast<std::uint8_t>(~shiftflag(scancode));
}

} // namespace keyboard
