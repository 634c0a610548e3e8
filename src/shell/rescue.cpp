#include "shell/rescue.h"

#include "display/video.h"
#include "document/document.h"
#include "document/rescue.h"
#include "input/input.h"
#include "platform/host/stop.h"
#include "shell/commandline.h"
#include "shell/texts.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int SIGNALSTATUSBASE = 128;
constexpr int DISPLAYLOSTSTATUS = 1;

[[noreturn]] void endfromoutside(int reason) {
    const bool displaygone = reason == host::STOP_DISPLAYLOST;
    const bool unsaved = document.modified != 0;
    std::string where;
    const bool rescued = unsaved && writerescue(document.filename, where);
    stopinput();
    // A display that is gone has nothing left to give back.
    if (!displaygone && display.videoactive) restorevideo();
    if (rescued)
        std::fprintf(stderr, RESCUEDTEXT, where.c_str());
    else if (unsaved)
        std::fputs(NORESCUETEXT, stderr);
    std::exit(displaygone ? DISPLAYLOSTSTATUS : SIGNALSTATUSBASE + reason);
}

} // namespace

void installrescue() {
    host::setstophook(endfromoutside);
}
