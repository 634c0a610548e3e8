// A host for the input tests: each pump delivers the next queued step of
// user input to the mouse driver and the keyboard, and counts the pumps.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/host/host.h"
#include "platform/keyboard/keyboard.h"
#include "platform/mouse/mousedriver.h"

class StepHost : public host::Host {
  public:
    explicit StepHost(bool mouse = true) : mouse_(mouse) { host::install(this); }
    ~StepHost() override { host::install(nullptr); }
    StepHost(const StepHost&) = delete;
    StepHost& operator=(const StepHost&) = delete;

    bool displayavailable(std::string&) override { return true; }
    bool mousepresent() override { return mouse_; }
    void pump() override {
        ++pumps;
        if (steps.empty()) return;
        std::function<void()> step = std::move(steps.front());
        steps.pop_front();
        step();
    }
    void delay(int) override {}
    void modechanged(bool) override {}

    // One step (delivered by one poll) made of any number of actions.
    void step(std::function<void()> actions) { steps.push_back(std::move(actions)); }

    int pumps = 0;
    std::deque<std::function<void()>> steps;

  private:
    bool mouse_;
};

// Actions a step can hold.
inline void move(int x, int y) {
    mousedriver::hostmotion(x, y);
}
inline void setbuttons(int state) {
    mousedriver::hostbuttons(static_cast<std::uint16_t>(state));
}
inline void typekey(std::uint8_t character, std::uint8_t scancode) {
    keyboard::hostkeydown(character, scancode);
    keyboard::hostkeyup(scancode);
}
inline void holdkey(std::uint8_t scancode) {
    keyboard::hostkeydown(0, scancode);
}
inline void letgo(std::uint8_t scancode) {
    keyboard::hostkeyup(scancode);
}
