// A few source files written as a src/ tree in the test's folder, for the
// checks that read the sources.
#pragma once

#include "support/documentfiles.h"

#include <filesystem>
#include <fstream>
#include <vector>

struct sourcefile {
    const char* path; // under src/
    const char* text;
};

// Writes the files, each over any earlier one of its path; the tree's src/ folder.
inline std::filesystem::path writesourcetree(const std::vector<sourcefile>& files) {
    const std::filesystem::path src = testfolder() / "src";
    for (const sourcefile& file : files) {
        std::filesystem::create_directories((src / file.path).parent_path());
        std::ofstream(src / file.path) << file.text;
    }
    return src;
}
