// Input started on the headless host with a script. The first poll, a quiet
// one, is done at once, and polls() counts the polls after it.
#pragma once

#include "input/input.h"
#include "support/headless.h"

#include <gtest/gtest.h>

#include <string>

struct InputRun {
    testsupport::HeadlessRun run;
    long long start;
    InputRun(int mode, const std::string& script)
        : run("wait 1\n" + script, {.mouse = mode == INPUT_MOUSE}) {
        EXPECT_EQ(startinput(mode), 1);
        pollinput();
        start = run.host().polls();
    }
    long long polls() { return run.host().polls() - start; }
};

struct MouseRun : InputRun {
    explicit MouseRun(const std::string& script) : InputRun(INPUT_MOUSE, script) {}
};

struct KeyboardRun : InputRun {
    explicit KeyboardRun(const std::string& script) : InputRun(INPUT_KEYBOARD, script) {}
};

// The same step n times.
inline std::string repeated(const std::string& step, int n) {
    std::string script;
    for (int i = 0; i < n; ++i)
        script += step + "\n";
    return script;
}
