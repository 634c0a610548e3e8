// The Main Menu and its File, Tools and Options pop-ups.
#pragma once

#include "ui/menu.h"

inline menu* mainmenu = nullptr;
inline menu* filemenu = nullptr;
inline menu* toolsmenu = nullptr;
inline menu* optionsmenu = nullptr;

// Labels that carry a toggle marker in their first character.
inline char zoomlabel[] = " \xDA" "oom";
inline char showalllabel[] = "  \xD3" "howall";

// The Main Menu, shown, then the File, Tools and Options Menus, registered only.
void createmenus();

int mainmenuselect(menu* m, int item);
void openfilemenu();
void openoptionsmenu();
