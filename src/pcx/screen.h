// The PCX screens: the imported picture, on which a part is chosen in whole
// tiles, and the tiles page, on which that part is placed into tiles. Both
// leave curscreen naming the editor they were entered from.
#pragma once

#include "ui/screen.h"

// Build each screen's object once; 0 when memory ran out.
int createpcximage();
int createpcxtiles();
// Before the picture of the last import is shown (page 1): the message area off.
void enterpcxscreens();
// Takes both screens off and shows page 0 again; every way out runs it.
void leavepcxscreens();
// Its own step once the tiles page is shown: the drag box the size of the part.
void enterpcxtiles();
// The default handler of both screens.
void pcxkeys(int flags);
