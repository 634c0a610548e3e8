// export FILE OUT.c [--tiles] [--map] [--colours]: the C source of the
// editor's Export.
#include "document/document.h"
#include "document/exporttext.h"
#include "document/filemessages.h"
#include "document/safereplace.h"
#include "tool/documentio.h"
#include "tool/verbs.h"

int exportverb(const invocation& call) {
    const std::string& out = call.operands[1];
    datafilehead head;
    if (!opendocument(call.operands[0], call.eight, head)) {
        return TOOL_FAILED;
    }
    const int all = !call.has("--tiles") && !call.has("--map") && !call.has("--colours");
    tilesoption = all || call.has("--tiles");
    mapoption = all || call.has("--map");
    coloursoption = all || call.has("--colours");
    const auto write = [&] {
        return replacedocument(
            out.c_str(), exportcomment, {tilesexport, filemessages::errorexportingtiles},
            {mapexport, filemessages::errorexportingmap},
            {coloursexport, filemessages::errorexportingcolours}, filemessages::errorduringexport);
    };
    return writedocumentoutput(out, write) ? TOOL_DONE : TOOL_FAILED;
}
