// The tile editor's menus as they stand: the records that createmenus makes,
// the labels that change, and the names last entered.
#pragma once

struct menu;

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
