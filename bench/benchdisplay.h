// The display every benchmark draws on: the fake host without a mouse, and
// the adapter in the editor's mode, set up once per process.
#pragma once

#include "display/video.h"
#include "support/fakehost.h"

inline void startbenchdisplay() {
    static testsupport::FakeHost display;
    static const bool started = [] {
        display.mouse = false;
        return initvideo() == 1;
    }();
    (void)started;
}
