// The mouse driver: its position in driver units, the buttons, and the event
// routine it calls when the mask asks for what happened.
#include "platform/mouse/mousedriver.h"

#include "base/screensize.h"
#include "platform/bridge/host.h"

#include <algorithm>

namespace mousedriver {

namespace {

// Driver units: horizontally two to a pixel of the screen.
constexpr int MAX_X = 2 * SCREEN_WIDTH - 1;
constexpr int MAX_Y = SCREEN_HEIGHT - 1;

struct driverstate {
    int x = SCREEN_WIDTH; // the centre of the screen
    int y = SCREEN_HEIGHT / 2;
    std::uint16_t buttons = 0;
    std::uint16_t mask = 0;
    eventroutinefn routine = nullptr;
    bool positionset = false;
};

driverstate driver;

void notify(std::uint16_t events) {
    // One wanted bit is enough for the call, and the routine then gets all the events, including
    // those outside the mask.
    if (driver.routine && (events & driver.mask)) {
        driver.routine(events, driver.buttons, static_cast<std::int16_t>(driver.x),
                       static_cast<std::int16_t>(driver.y));
    }
}

} // namespace

int reset() {
    if (!host::current().mousepresent()) return 0;
    // Also drops the mask and a position still waiting for takepositionset; without a mouse the
    // state stays untouched.
    driver = driverstate{};
    return -1;
}

void setposition(std::int16_t x, std::int16_t y) {
    driver.x = std::clamp<int>(x, 0, MAX_X);
    driver.y = std::clamp<int>(y, 0, MAX_Y);
    // Leaves a note for takepositionset; the event routine is not called for a move the program
    // makes itself.
    driver.positionset = true;
}

void seteventroutine(std::uint16_t mask, eventroutinefn routine) {
    driver.mask = routine ? mask : 0;
    driver.routine = routine;
}

void hostmotion(int pixelx, int pixely) {
    const int x = 2 * std::clamp(pixelx, 0, MAX_X / 2);
    const int y = std::clamp(pixely, 0, MAX_Y);
    // Compared in pixels, so that an odd position set by the program survives: x 101 and a report
    // of pixel 50 count as the same place.
    if (x / 2 == driver.x / 2 && y == driver.y) return;
    driver.x = x;
    driver.y = y;
    notify(EVENT_MOVED);
}

void hostbuttons(std::uint16_t buttons) {
    const std::uint16_t now = buttons & 3;
    // Bits that differ from the stored state: going from 1 to 3 gives went_down 2 and went_up 0,
    // so only the right press is reported.
    const std::uint16_t went_down = now & ~driver.buttons;
    const std::uint16_t went_up = driver.buttons & ~now;
    std::uint16_t events = 0;
    if (went_down & 1) events |= EVENT_LEFT_PRESSED;
    if (went_up & 1) events |= EVENT_LEFT_RELEASED;
    if (went_down & 2) events |= EVENT_RIGHT_PRESSED;
    if (went_up & 2) events |= EVENT_RIGHT_RELEASED;
    // Stored before notify, which passes driver.buttons to the routine.
    driver.buttons = now;
    if (events) notify(events);
}

bool takepositionset(int& pixelx, int& pixely) {
    if (!driver.positionset) return false;
    driver.positionset = false;
    pixelx = driver.x / 2;
    pixely = driver.y;
    return true;
}

} // namespace mousedriver
