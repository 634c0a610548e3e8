#include "shell/commandline.h"

#include "base/geometry.h"
#include "document/document.h"
#include "document/filepath.h"
#include "shell/texts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void unknownoption(char letter) {
    std::fprintf(stderr, UNKNOWNOPTIONTEXT, letter);
    std::fputs(USAGETEXT, stderr);
    std::fputs(BANNERTEXT, stderr);
    std::fputs("\n", stderr);
    std::exit(1);
}

[[noreturn]] void refusename(const char* format, const std::string& name) {
    std::fprintf(stderr, format, name.c_str(), FILENAMEMAX);
    std::exit(1);
}

// A "/" that begins a path, not a group of option letters: one that goes on
// to name a file in an existing folder.
bool isabsolutepath(const char* argument) {
    if (argument[0] != '/' || std::strchr(argument + 1, '/') == nullptr) return false;
    return isfolder(splitpath(argument).folder);
}

bool isoptiongroup(const char* argument) {
    return (argument[0] == '-' || argument[0] == '/') && !isabsolutepath(argument);
}

// The program works in the path's folder from now on, and filename is the
// name inside it; a name that does not fit is refused, never cut.
void takefilename(const std::string& path) {
    filepath parts = splitpath(path);
    if (!parts.folder.empty() && !isfolder(parts.folder)) refusename(NOFOLDERTEXT, parts.folder);
    if (!namefits(parts.name)) refusename(NAMETOOLONGTEXT, parts.name);
    if (!workin(parts.folder)) refusename(FOLDERREFUSEDTEXT, parts.folder);
    parts.name.copy(document.filename, FILENAMEMAX);
    document.filename[parts.name.size()] = '\0';
}

} // namespace

void parsecommandline(int argc, char* argv[], int* keyboard) {
    document.filename[0] = '\0';
    *keyboard = 0;
    bool eightpixels = false;
    const char* name = nullptr;

    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (isoptiongroup(argument)) {
            for (const char* letter = argument + 1; *letter != '\0'; ++letter)
                if (*letter == '8')
                    eightpixels = true;
                else if (*letter == 'k')
                    *keyboard = 1;
                else
                    unknownoption(*letter);
        } else {
            name = argument;
        }
    }

    if (name != nullptr) takefilename(name);
    if (document.filename[0] == '\0') std::strcpy(document.filename, "tiles.dat");
    settilegeometry(eightpixels ? 8 : 16);
}
