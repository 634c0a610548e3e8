// The length of the data file's name; the name itself is document.filename.
#pragma once

inline constexpr int FILENAMEMAX = 29; // characters kept of a file name
