// Reading a whole file of other programs into memory, up to a bound.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

enum { BOUNDED_READERROR = 0, BOUNDED_READ = 1, BOUNDED_TOOLONG = -1 };

// The rest of the stream into text when it holds at most limit bytes.
// BOUNDED_READ; BOUNDED_TOOLONG as soon as it is found longer (from the
// file's size, or after a read of at most 64 KiB past the limit); or
// BOUNDED_READERROR.
int readbounded(std::FILE* stream, std::size_t limit, std::string& text);

// "the file is larger than the N MiB ..." for a limit of whole MiB: what
// follows the number is what.
std::string toolongmessage(std::size_t limit, const char* what);
