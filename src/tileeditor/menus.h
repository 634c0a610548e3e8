// The Main Menu and its File, Tools and Options pop-ups.
#pragma once

#include "ui/menu.h"

inline menu* mainmenu = nullptr;
inline menu* filemenu = nullptr;
inline menu* toolsmenu = nullptr;
inline menu* optionsmenu = nullptr;

// Labels that carry a toggle marker in their first character.
inline char zoomlabel[] = " \xDA"
                          "oom";
inline char tileslabel[] = "* \xD4"
                           "iles  ";
inline char maplabel[] = "* \xCD"
                         "ap    ";
inline char colourslabel[] = "* \xC3"
                             "olours";
inline char gridlabel[] = "* \xC7"
                          "rid   ";
inline char showalllabel[] = "  \xD3"
                             "howall";

// Names of the C export and of the picture to import, at most 29 characters.
inline constexpr int NAMEFIELD = 31;
inline constexpr int NAMEENTRYMAX = 30;
inline char exportname[NAMEFIELD] = "export.h";
inline char importname[NAMEFIELD] = "import.pcx";

// The Main Menu, shown, then the File, Tools and Options Menus, registered only.
void createmenus();

int mainmenuselect(menu* m, int item);
void openfilemenu();
int filemenuselect(menu* m, int item);
void openoptionsmenu();
int optionsmenuselect(menu* m, int item);

// The Quit item, also a request to close the window: asks "Really Quit ?"
// when there are unsaved changes.
void quitcommand();
