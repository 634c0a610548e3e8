/*
 * Formats each line into a 64-byte stack buffer and sends it with write straight to standard
 * error, without stdio buffering.
 */
#include "platform/sdlhost/hostlog.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>

namespace sdlhost {

namespace {

void writeline(const char* text, int length, int room) {
    if (length <= 0) return;
    // snprintf returns the full length even when it cut the text, so a result of 80 becomes the 63
    // characters present.
    if (length >= room) length = room - 1;
    // write may take only part of the text; the loop sends the rest.
    while (length > 0) {
        const ssize_t written = write(STDERR_FILENO, text, static_cast<std::size_t>(length));
        if (written <= 0) return;
        text += written;
        length -= static_cast<int>(written);
    }
}

} // namespace

void loginput(const char* what, long a, long b) {
    char line[64];
    writeline(line, std::snprintf(line, sizeof line, "input %s %ld %ld\n", what, a, b),
              sizeof line);
}

void logpresent(long rects, long bytes) {
    char line[64];
    writeline(line,
              std::snprintf(line, sizeof line, "present %ld %ld %llu\n", rects, bytes,
                            static_cast<unsigned long long>(SDL_GetTicks64())),
              sizeof line);
}

} // namespace sdlhost
