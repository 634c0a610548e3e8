/*
 * Resets the program in one fixed sequence: input stops first, then pending keys and host requests
 * are drained, and last each layer's record is reset. The geometry goes at the very end because an
 * earlier reset still depends on it.
 */
#include "support/programreset.h"

#include "base/geometry.h"
#include "display/video.h"
#include "document/document.h"
#include "document/history.h"
#include "hueeditor/state.h"
#include "input/input.h"
#include "mapeditor/state.h"
#include "pcx/state.h"
#include "platform/bridge/host.h"
#include "platform/keyboard/keyboard.h"
#include "shell/commandline.h"
#include "tileeditor/state.h"
#include "ui/state.h"

#include <string>
#include <vector>

namespace testsupport {

void resetprogram() {
    stopinput();
    while (keyboard::keywaiting())
        keyboard::readchar();
    host::takecloserequest();
    std::vector<std::string> paths;
    // Requests are taken one at a time until none is left, so no dropped file reaches the next
    // case.
    while (host::takeopenrequest(paths))
        paths.clear();
    host::setidlepasses(false);
    host::settakingtext(false);
    clearhistory();

    // The screens first: the tile editor's undo store is counted by the geometry.
    resetui();
    resettileeditor();
    resetmapeditor();
    resethueeditor();
    resetpcx();
    resetdocument();
    resetinput();
    resetdisplay();
    resetshell();
    resetgeometry();
}

} // namespace testsupport
