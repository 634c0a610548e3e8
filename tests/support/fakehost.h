// The one host the tests and benchmarks install: it answers as told (a display,
// a mouse), records the mode changes, and on each poll delivers the next queued
// step of user input to the mouse driver and the keyboard. It installs itself
// for its lifetime.
#pragma once

#include "platform/bridge/host.h"
#include "platform/host/headlesshost.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class FakeHost final : public host::basehost {
  public:
    // What a poll does once the queued steps have run out.
    enum class Ran { idle, endsrun };

    FakeHost() { host::install(this); }
    ~FakeHost() override { host::install(nullptr); }
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    bool displayavailable(std::string& reason) override {
        if (!display) reason = "no display";
        return display;
    }
    bool mousepresent() override { return mouse; }
    void pump() override {
        if (!live) return;
        ++polls;
        if (steps.empty()) {
            // A modal loop that keeps polling ends the test instead of hanging it.
            if (whenout == Ran::endsrun) throw host::scriptended{};
            return;
        }
        std::function<void()> next = std::move(steps.front());
        steps.pop_front();
        next();
    }
    void delay(int) override {}
    void modechanged(bool graphics) override { modes.push_back(graphics); }

    // One poll's worth of input, made of any number of actions.
    void step(std::function<void()> actions) { steps.push_back(std::move(actions)); }

    // How it answers; any of them may change during a test.
    bool display = true;
    bool mouse = true;
    bool live = true; // false: polls deliver nothing and are not counted
    Ran whenout = Ran::idle;

    // What it saw.
    int polls = 0;
    std::vector<bool> modes; // true: graphics, false: text
    std::deque<std::function<void()>> steps;
};

} // namespace testsupport
