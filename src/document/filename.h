// The name of the data file the editor loads and saves.
#pragma once

inline constexpr int FILENAMEMAX = 29; // characters kept of a file name
inline char filename[FILENAMEMAX + 1]; // "tiles.dat" unless the command line names one
