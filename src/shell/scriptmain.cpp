// mosarix-script SCRIPT [/8] [/k] [<filename>]: the program on the headless
// host, its input read from SCRIPT.
//
// Exit statuses: the program's own, or
//   3  the script ran out before the program ended
//   4  no script given, or the script cannot be read
#include <cstdio>
#include <fstream>
#include <vector>

#include "shell/entry.h"

namespace {

constexpr int SCRIPTMISSING = 4;

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("Usage: mosarix-script SCRIPT [/8] [/k] [<filename>]\n", stderr);
        return SCRIPTMISSING;
    }
    std::ifstream script(argv[1], std::ios::binary);
    if (!script) {
        std::fprintf(stderr, "mosarix-script: cannot read the script \"%s\"\n", argv[1]);
        return SCRIPTMISSING;
    }

    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    return mosarixmain(argc - 1, args.data(), EntryOptions{false});
}
