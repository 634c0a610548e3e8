// The Main Menu and its File, Tools and Options pop-ups.
#pragma once

#include "tileeditor/menustate.h"
#include "ui/keytable.h"
#include "ui/menu.h"

#include <string>
#include <vector>

struct screen;

// The Main Menu, on the screen, then the File, Tools and Options Menus, shown
// only while popped up, as objects of the screen; 0 when one could not be had.
int createmenus(screen& s);

int mainmenuselect(menu* m, int item);
void openfilemenu();
// Draws the screen again after a Load may have changed all it shows; the
// caller holds the message so that the Load's report stays.
void redrawafterload();
// The files of one drop from outside (dropped on the window), in order: a
// data file is taken as File Name and then Load, a PCX picture as Import of
// it, on the tile editor; anything else, or a name too long for File Name,
// is refused. With unsaved changes and a data file among them, the load
// question comes first; a No takes none of them.
void takefile(const std::vector<std::string>& paths);
// The File Menu's items by their hot keys.
extern const keytable filemenukeytable;
int filemenuselect(menu* m, int item);
// The Tools command of the Main Menu and the key "t": whole-tile operations
// on the current edit tile.
void opentoolsmenu();
int toolsmenuselect(menu* m, int item);
void openoptionsmenu();
// The Options Menu's items by their hot keys.
extern const keytable optionsmenukeytable;
int optionsmenuselect(menu* m, int item);

// The Quit item, also a request to close the window: asks "Really Quit ?"
// when there are unsaved changes.
void quitcommand();
