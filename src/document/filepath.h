// Paths as the user gives them: a folder the program works in and the name
// of the data file inside it, which must fit filename.
#pragma once

#include <string>

struct filepath {
    std::string folder; // "" when the path names no folder
    std::string name;   // what follows the last "/"
};

// Takes the path apart at its last "/"; a folder of its own is "/" itself.
filepath splitpath(const std::string& path);
// Whether the path is an existing folder (or a link to one).
bool isfolder(const std::string& path);
// Whether the name fits filename without being cut: at most FILENAMEMAX
// letters (UTF-8; a byte that is not counts as one).
bool namefits(const std::string& name);
// Makes the folder the one relative names are read from (load, save,
// export, import, the rescue copy); "" keeps the present one. 1 on success.
int workin(const std::string& folder);
// The name with the working folder before it, unless it starts at the root
// (or the working folder cannot be told).
std::string wholepath(const char* name);
