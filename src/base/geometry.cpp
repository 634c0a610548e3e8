#include "base/geometry.h"

void settilegeometry(int size) {
    const int side = size == 8 ? 8 : 16;
    const int shift = side == 8 ? 3 : 4;
    tilewidth = side;
    tileheight = side;
    widthshift = shift;
    heightshift = shift;
    tilesize = tilewidth * tileheight;
    imagewidth = tilewidth / 4;
    tilebytes = imagewidth * tileheight;
    selcols = 128 / tilewidth;
    selrows = 64 / tileheight;
    banktiles = selcols * selrows;
    numbanks = 256 / banktiles;
    clustermaxcols = 96 / tilewidth;
    clustermaxrows = 64 / tileheight;
    mapviewcols = 320 / tilewidth;
    mapviewrows = 178 / tileheight;
}
