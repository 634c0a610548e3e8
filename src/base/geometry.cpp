/*
 * Derives the tile-dependent sizes in the shared geometry record from one side length and the
 * fixed pixel areas, in an order where later fields use earlier ones.
 */
#include "base/geometry.h"

void settilegeometry(int size) {
    const int side = size == 8 ? 8 : 16;
    const int shift = side == 8 ? 3 : 4;
    geometry.tilewidth = side;
    geometry.tileheight = side;
    geometry.widthshift = shift;
    geometry.heightshift = shift;
    geometry.tilesize = geometry.tilewidth * geometry.tileheight;
    geometry.imagewidth = geometry.tilewidth / 4;
    geometry.tilebytes = geometry.imagewidth * geometry.tileheight;
    geometry.selcols = BANKAREA_WIDTH / geometry.tilewidth;
    geometry.selrows = BANKAREA_HEIGHT / geometry.tileheight;
    geometry.banktiles = geometry.selcols * geometry.selrows;
    // The banks share 256 tiles: 8 x 4 = 32 a bank gives 8 banks, 16 x 8 = 128 gives 2.
    geometry.numbanks = 256 / geometry.banktiles;
    geometry.clustermaxcols = CLUSTERAREA_WIDTH / geometry.tilewidth;
    geometry.clustermaxrows = CLUSTERAREA_HEIGHT / geometry.tileheight;
    geometry.mapviewcols = SCREEN_WIDTH / geometry.tilewidth;
    geometry.mapviewrows = MAPVIEW_HEIGHT / geometry.tileheight;
}

void resetgeometry() {
    geometry = geometrystate{};
}
