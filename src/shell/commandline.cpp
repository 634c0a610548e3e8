#include "shell/commandline.h"

#include "base/geometry.h"
#include "display/names.h"
#include "document/document.h"
#include "document/filepath.h"
#include "platform/bridge/host.h"
#include "shell/texts.h"
#include "ui/message.h"

#include <unistd.h>

#include <algorithm>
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

// Without a terminal to read it (started from a desktop) and with a display
// to show it on, a refusal waits for the message line; otherwise it goes to
// the error output and ends the program.
bool refusedinwindow(const char* lineformat, const std::string& name) {
    std::string reason;
    if (::isatty(STDERR_FILENO) || !host::current().displayavailable(reason)) return false;
    const std::string cells = namecells(name);
    const int room = MESSAGE_MAXCHARS - static_cast<int>(std::strlen(lineformat)) + 4;
    std::snprintf(shell.startuprefusal, sizeof shell.startuprefusal, lineformat, std::max(room, 0),
                  cells.c_str());
    return true;
}

bool refusename(const char* format, const char* lineformat, const std::string& name) {
    if (refusedinwindow(lineformat, name)) return true;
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
// name inside it; a name that does not fit is refused, never cut. A refusal
// shown in the window takes no name and no folder.
void takefilename(const std::string& path) {
    filepath parts = splitpath(path);
    if (!parts.folder.empty() && !isfolder(parts.folder)) {
        refusename(NOFOLDERTEXT, NOFOLDERLINE, splitpath(parts.folder).name);
        return;
    }
    if (!namefits(parts.name)) {
        refusename(NAMETOOLONGTEXT, NAMETOOLONGLINE, parts.name);
        return;
    }
    if (!workin(parts.folder)) {
        refusename(FOLDERREFUSEDTEXT, FOLDERREFUSEDLINE, splitpath(parts.folder).name);
        return;
    }
    parts.name.copy(document.filename, FILENAMEBYTES);
    document.filename[parts.name.size()] = '\0';
}

} // namespace

void parsecommandline(int argc, char* argv[], int* keyboard) {
    document.filename[0] = '\0';
    shell.startuprefusal[0] = '\0';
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
    if (document.filename[0] == '\0' && shell.startuprefusal[0] == '\0')
        std::strcpy(document.filename, "tiles.dat");
    settilegeometry(eightpixels ? 8 : 16);
}

void resetshell() {
    shell = shellstate{};
}
