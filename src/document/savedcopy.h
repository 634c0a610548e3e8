// A copy of the document as it was last saved or loaded, so that undoing
// back to that state can tell that nothing is left unsaved.
#pragma once

// Copies the tileset, the map and the colour map as they are now.
void keepsavedcopy();
// 1 when the tileset, the map or the colour map differs from the copy.
int differsfromsaved();
