// The display every benchmark draws on: the fake host without a mouse, and
// the adapter in the editor's mode, set up once per process.
#pragma once

#include "display/video.h"
#include "document/document.h"
#include "document/tileimages.h"
#include "input/input.h"
#include "mapeditor/state.h"
#include "support/fakehost.h"
#include "tileeditor/state.h"
#include "ui/message.h"
#include "ui/object.h"

inline void startbenchdisplay() {
    static testsupport::FakeHost host;
    static const bool started = [] {
        host.mouse = false;
        return initvideo() == 1;
    }();
    (void)started;
}

// The display with keyboard input, an empty object table, the document as
// start-up allocates it with its tile images, and the message area; the
// screens' objects are then built by the caller.
inline void startbenchdocument() {
    startbenchdisplay();
    startinput(INPUT_KEYBOARD);
    initobjects();
    allocdocument();
    alloctileeditor();
    buildtileimages();
    allocmap();
    allocmapbuffer();
    initmessagearea();
}
