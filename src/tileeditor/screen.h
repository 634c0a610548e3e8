// The tile editor screen: its objects, entering and leaving it, zoom mode
// and the single-key shortcuts.
#pragma once

// Builds every object of the screen once, without entering it.
void createtileeditor();
void entertileeditor();
void leavetileeditor();
void togglezoom();
// The screen's default handler.
void tileeditorkeys(int eventflags);
