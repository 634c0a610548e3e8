// The window's title: the data file's name and the program's, with a mark
// while the document has changes not saved: "*tiles.dat — MOSARIX".
#pragma once

#include <string>

// "NAME — MOSARIX", with "*" before it while modified; "MOSARIX" alone
// while no name is taken.
std::string windowtitle();
