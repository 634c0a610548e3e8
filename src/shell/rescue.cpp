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
constexpr const char* DEFAULTNAME = "tiles.dat";

[[noreturn]] void endfromoutside(int reason) {
    const bool displaygone = reason == host::STOP_DISPLAYLOST;
    const bool unsaved = document.modified != 0;
    std::string where;
    // A document that has no name yet (its name was refused at start-up)
    // is rescued under the default one, not as a hidden ".rescue".
    const char* name = document.filename[0] != '\0' ? document.filename : DEFAULTNAME;
    const bool rescued = unsaved && writerescue(name, where);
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
