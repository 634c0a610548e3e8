// The tile editor's menus as they stand: their records, labels and the names
// last entered are in the tile editor's record (tileeditor/state.h).
#pragma once

#include "tileeditor/state.h"
