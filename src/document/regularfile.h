// Opening a name the user gave: never blocked by a pipe or a device (whose
// open waits for a writer, or never ends), and nothing but a regular file
// taken as a file.
#pragma once

#include <cstdio>
#include <string>

// A descriptor of the regular file name opened with flags (O_RDONLY or
// O_WRONLY, and O_CLOEXEC), or -1: errno tells why, EINVAL when the name
// is a folder, a pipe, a device or a socket.
int openregular(const char* name, int flags);

// The regular file for binary reading, or null as openregular.
std::FILE* readregular(const char* name);

// What name is when it exists but is no regular file ("a pipe", "a device",
// "a folder", "a socket"); empty otherwise.
std::string notregular(const char* name);
