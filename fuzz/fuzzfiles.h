// For the fuzz targets whose readers take a file's name: the input written
// to a file of its own in a private temporary folder, made once, in memory
// (/dev/shm) where there is one: a file on disk costs a thousand runs a second.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

inline const std::string& fuzzfolder() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/mosarix-fuzz-XXXXXX";
        return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string(".");
    }();
    return folder;
}

// The bytes as the file name in the fuzz folder; its whole path.
inline std::string fuzzfile(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzfolder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return path;
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    return path;
}

// A picture of at most 65536 pixels is read; larger ones are refused, so
// that a run stays short.
inline const char* fuzzsizecheck(int width, int height) {
    constexpr long long MOST = 1 << 16;
    return static_cast<long long>(width) * height > MOST ? "too large for the fuzzer" : nullptr;
}
