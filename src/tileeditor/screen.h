// The tile editor screen: its objects, entering and leaving it, and the
// single-key shortcuts.
#pragma once

#include "tileeditor/keys.h"
#include "tileeditor/state.h"
#include "ui/screen.h"

// Builds every object of the screen once, without entering it; 0 when
// memory ran out.
int createtileeditor();
// Its own steps on entering, once its objects are shown.
void entertileeditor();
