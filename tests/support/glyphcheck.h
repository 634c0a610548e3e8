// Checks of text drawn on a display page against the 8 x 8 font.
#pragma once

#include <string>

// Empty when the text appears with its first cell's top-left at (x, y) of the
// page, drawn as drawtext draws it; otherwise where it differs first.
std::string textmismatch(int page, int x, int y, const char* text, int fg, int bg, int hot);
