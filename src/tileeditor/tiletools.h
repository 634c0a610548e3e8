// Whole-tile operations, the items of the Tools Menu.
#pragma once

// The tools; each refreshes the tile's image and the Edit Tile.
void cleartile(int tile);  // every pixel the current colour
void hfliptile(int tile);  // mirrored left to right
void vfliptile(int tile);  // mirrored top to bottom
void rotatetile(int tile); // a quarter turn clockwise
void lshifttile(int tile); // rows one pixel left, wrapping round
void rshifttile(int tile);
void ushifttile(int tile); // columns one pixel up, wrapping round
void dshifttile(int tile);
