// export FILE OUT.c [--tiles] [--map] [--colours]: the C source of the
// editor's Export; with --linkable [--prefix NAME] [--header OUT.h] a source
// file of its own that a game compiles and links.
#include "document/document.h"
#include "document/exporttext.h"
#include "document/filemessages.h"
#include "document/linkableexport.h"
#include "document/safereplace.h"
#include "document/tempfile.h"
#include "tool/documentio.h"
#include "tool/verbs.h"

#include <cstdio>

namespace {

std::string basename(const std::string& path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name. "inc/level.h" gives "level.h", and a path ending in a slash gives an empty name, which
    // includable refuses.
    return path.substr(path.find_last_of('/') + 1);
}

// 1 when the name can stand between the quotes of an #include line.
int includable(const std::string& name) {
    for (char c : name) {
        // Made unsigned so that bytes from 0x80 up, as in UTF-8 names, do not turn negative and
        // pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '"' || c == '\\') return 0;
    }
    return !name.empty();
}

void chooseitems(const invocation& call) {
    // With none of the three options every item is on; with --map alone, all is 0 and only the map
    // is.
    const int all = !call.has("--tiles") && !call.has("--map") && !call.has("--colours");
    document.tilesoption = all || call.has("--tiles");
    document.mapoption = all || call.has("--map");
    document.coloursoption = all || call.has("--colours");
}

// Settles whatever the command line alone can decide before the data file is opened, so that a
// usage error leaves no output touched. The header is written before the source that includes it,
// and the notes on lacking sections come only after both writes have succeeded.
int linkableexport(const invocation& call) {
    const std::string& out = call.operands[1];
    const std::string prefix =
        call.has("--prefix") ? call.options.at("--prefix") : prefixfromname(call.operands[0]);
    if (!cidentifier(prefix)) {
        return usageerror(call.verb, "--prefix takes a C identifier (letters, digits and \"_\", "
                                     "not a digit first)");
    }
    const std::string header = call.has("--header") ? call.options.at("--header") : "";
    if (call.has("--header") && !includable(basename(header)))
        return usageerror(call.verb, "the header's name cannot stand in an #include line");
    // Two names for one file would let the source replace the header just written.
    if (!header.empty() && sameoutput(header, out))
        return failed(header, "is the output file as well; nothing was written");
    datafilehead head;
    if (!opendocument(call.operands[0], call.eight, head)) return TOOL_FAILED;
    // Has to follow opendocument, which turns all three items on and would undo the choice.
    chooseitems(call);
    // The header and the source are in place before the folder is synced, once.
    const foldersyncs synced;
    if (!header.empty() &&
        !writeoutput(header, [&](std::FILE* stream) { return linkableheader(stream, prefix); }))
        return TOOL_FAILED;
    // The source names the header without its folder: --header inc/level.h is included as level.h.
    const std::string includename = header.empty() ? "" : basename(header);
    const auto write = [&](std::FILE* stream) {
        return linkablesource(stream, prefix, includename);
    };
    if (!writeoutput(out, write)) return TOOL_FAILED;
    // What the game gets in place of the sections the file lacks.
    const std::string& file = call.operands[0];
    // head tells what the file held, which the document cannot: its map was allocated blank before
    // the sections were read, and looks the same whether or not one was missing.
    if (document.mapoption && !head.map) {
        std::printf("mosarix-tool: %s has no map; %s holds the blank %d x %d map\n", file.c_str(),
                    out.c_str(), document.mapcols, document.maprows);
    }
    if (document.coloursoption && !head.colours) {
        std::printf("mosarix-tool: %s has no colours; %s holds the start-up colours\n",
                    file.c_str(), out.c_str());
    }
    return TOOL_DONE;
}

} // namespace

int exportverb(const invocation& call) {
    // The plain export below never looks at these two options, so they are refused rather than
    // ignored.
    if (!call.has("--linkable") && (call.has("--prefix") || call.has("--header")))
        return usageerror(call.verb, "--prefix and --header go with --linkable");
    if (call.has("--linkable")) return linkableexport(call);
    const std::string& out = call.operands[1];
    datafilehead head;
    if (!opendocument(call.operands[0], call.eight, head)) return TOOL_FAILED;
    chooseitems(call);
    // Nothing is written yet: writedocumentoutput first makes sure that out is not the input, then
    // runs this and turns a returned text into the report.
    const auto write = [&] {
        return replacedocument(
            out.c_str(), exportcomment, {tilesexport, filemessages::errorexportingtiles},
            {mapexport, filemessages::errorexportingmap},
            {coloursexport, filemessages::errorexportingcolours}, filemessages::errorduringexport);
    };
    return writedocumentoutput(out, write) ? TOOL_DONE : TOOL_FAILED;
}
