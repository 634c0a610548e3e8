// Keeping the tile images in page 2 in step with the tileset's pixels.
#pragma once

// All 256 images from the tileset; hides the pointer itself.
void buildtileimages();
// Tile t's image again after its pixels changed; hides the pointer itself.
void updatetileimage(int t);
// Tile s's pixels over tile d's, then d's image.
void copytile(int s, int d);
