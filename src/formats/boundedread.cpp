/*
 * Reads a stream to its end into a string, refusing a regular file by its size up front and
 * checking each chunk as it arrives, since a pipe has no such size and a file may grow.
 */
#include "formats/boundedread.h"

#include <sys/stat.h>

#include <algorithm>

int readbounded(std::FILE* stream, std::size_t limit, std::string& text) {
    text.clear();
    struct stat status {};
    if (fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode)) {
        if (static_cast<unsigned long long>(status.st_size) > limit) return BOUNDED_TOOLONG;
        text.reserve(static_cast<std::size_t>(status.st_size));
    }
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) {
        // Subtracting cannot overflow, as adding got to the size could.
        if (got > limit - std::min(limit, text.size())) return BOUNDED_TOOLONG;
        text.append(buffer, got);
    }
    return std::ferror(stream) ? BOUNDED_READERROR : BOUNDED_READ;
}

std::string toolongmessage(std::size_t limit, const char* what) {
    return "the file is larger than the " + std::to_string(limit >> 20) + " MiB " + what;
}
