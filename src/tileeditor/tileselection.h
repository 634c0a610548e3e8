// The Tile Selection: one bank of tiles, or all 256 in compressed form.
#pragma once

struct object;

// Makes the tile the current edit tile.
void selecttile(int tile);
// Switches between the bank view and the Showall view.
void toggleshowall();
// The More command: the next bank.
void nextbank();

void tileselectiondrawall(object* ob);
void tileselectiondrawcell(object* ob, int col, int row);
int tileselectionhandler(object* ob, int eventflags, int px, int py);
