#include "shell/commandline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/geometry.h"
#include "shell/texts.h"

namespace {

[[noreturn]] void unknownoption(char letter) {
    std::fprintf(stderr, UNKNOWNOPTIONTEXT, letter);
    std::fputs(USAGETEXT, stderr);
    std::fputs(BANNERTEXT, stderr);
    std::fputs("\n", stderr);
    std::exit(1);
}

} // namespace

void parsecommandline(int argc, char* argv[], int* keyboard) {
    filename[0] = '\0';
    *keyboard = 0;
    bool eightpixels = false;

    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] == '-' || argument[0] == '/') {
            for (const char* letter = argument + 1; *letter != '\0'; ++letter) {
                if (*letter == '8')
                    eightpixels = true;
                else if (*letter == 'k')
                    *keyboard = 1;
                else
                    unknownoption(*letter);
            }
        } else {
            std::strncpy(filename, argument, FILENAMEMAX);
            filename[FILENAMEMAX] = '\0';
        }
    }

    if (filename[0] == '\0') std::strcpy(filename, "tiles.dat");
    settilegeometry(eightpixels ? 8 : 16);
}
