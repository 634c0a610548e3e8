/*
 * Sets all tile-dependent sizes together from one tile size; the order matters, since later values
 * divide by earlier ones.
 */
#include "base/geometry.h"

void settilegeometry(int size) {
    // Any size other than 8 counts as 16, so the shift always matches the side.
    const int side = size == 8 ? 8 : 16;
    const int shift = side == 8 ? 3 : 4;
    tilewidth = side;
    tileheight = side;
    widthshift = shift;
    heightshift = shift;
    tilesize = tilewidth * tileheight;
    imagewidth = tilewidth / 4;
    tilebytes = imagewidth * tileheight;
    selcols = BANKAREA_WIDTH / tilewidth;
    selrows = BANKAREA_HEIGHT / tileheight;
    banktiles = selcols * selrows;
    numbanks = 256 / banktiles;
    clustermaxcols = CLUSTERAREA_WIDTH / tilewidth;
    clustermaxrows = CLUSTERAREA_HEIGHT / tileheight;
    mapviewcols = SCREEN_WIDTH / tilewidth;
    mapviewrows = MAPVIEW_HEIGHT / tileheight;
}
