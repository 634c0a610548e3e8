// The length of the data file's name; the name itself is document.filename.
#pragma once

inline constexpr int FILENAMEMAX = 29; // letters kept of a file name
// The bytes those letters may take in UTF-8, four at most a letter.
inline constexpr int FILENAMEBYTES = FILENAMEMAX * 4;
