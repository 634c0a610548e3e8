/*
 * Builds a new 256-entry palette from the document's colour map, each component widened by
 * eightbit.
 */
#include "formats/colours.h"

#include "document/document.h"

std::vector<rgbcolour> colourmappalette() {
    std::vector<rgbcolour> palette(256);
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c)
            palette[i][c] = eightbit(document.colourmap[i][c]);
    return palette;
}
