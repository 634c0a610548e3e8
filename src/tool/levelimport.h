// Imports that set the map as well as tiles: a whole level picture cut into
// its distinct tiles (import --map), and a TMX map with its tileset.
#pragma once

#include "tool/invocation.h"

// import PICTURE FILE --map [--at TILE] [--colours] [--dither]
int importlevel(const invocation& call, int first);

// import LEVEL.tmx FILE [--at TILE] [--empty TILE] [--colours] [--dither]
int importtmx(const invocation& call, int first, int empty);
