// mosarix-script SCRIPT [/8] [/k] [<filename>]: the program on the headless
// host, its input read from SCRIPT.
//
// Exit statuses: the program's own, or
//   3  the script ran out before the program ended
//   4  no script given, or the script cannot be read or has a faulty line
#include "platform/host/headlesshost.h"
#include "platform/host/script.h"
#include "shell/entry.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int SCRIPTFAULTY = 4;

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("Usage: mosarix-script SCRIPT [/8] [/k] [<filename>]\n", stderr);
        return SCRIPTFAULTY;
    }
    headless::steplist script;
    std::string error;
    if (!headless::loadscript(argv[1], script, error)) {
        std::fprintf(stderr, "mosarix-script: %s\n", error.c_str());
        return SCRIPTFAULTY;
    }

    // Static, so that it outlives the exit handlers that start-up registers.
    static headless::headlesshost headlesshost(std::move(script));
    host::install(&headlesshost);

    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    try {
        return mosarixmain(argc - 1, args.data(), entryoptions{false});
    } catch (const host::scriptended& ended) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", ended.what());
        return host::SCRIPT_ENDED_STATUS;
    }
}
