// The document as pictures and pictures into the document: the map drawn
// with its tiles, the tiles in a grid, a picture cut into tiles.
#pragma once

#include "formats/indexedimage.h"

// The whole map, one tile-sized block per cell, in the colour map's colours.
indexedimage rendermap();

// Tiles 0 to count - 1 in rows of columns tiles, left to right and top to
// bottom; cells after the last tile stay colour 0.
indexedimage tilesheet(int count, int columns);

// How many whole tiles a picture of that size holds across and down.
int tilesacross(int width);
int tilesdown(int height);

// Cuts the picture's whole tiles, left to right and top to bottom, into
// tiles first, first + 1, ...; the caller has made sure they fit below 256.
void cuttiles(const indexedimage& image, int first);
