// The Tools Menu: whole-tile operations on the current edit tile.
#pragma once

struct menu;

// The Tools command of the Main Menu and the key "t".
void opentoolsmenu();
int toolsmenuselect(menu* m, int item);
