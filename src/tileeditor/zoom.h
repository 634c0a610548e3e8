// Zoom mode: the Zoomed Cluster in place of the Edit Tile and the Tile
// Selection.
#pragma once

// Turns zoom mode on or off, with its Main Menu marker and its message.
void togglezoom();
