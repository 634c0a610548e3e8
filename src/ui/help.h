// F1 help: the idle hook that opens the help box, and the help texts.
#pragma once

struct object;

// The objects that have help, one slot each. A screen stores each of its
// objects here once it has created it: helpobjects[HELP_EDITTILE] = edittile.
enum helptopic {
    HELP_EDITTILE,
    HELP_ZOOMEDCLUSTER,
    HELP_DRAWMODE,
    HELP_FILEMENU,
    HELP_TOOLSMENU,
    HELP_OPTIONSMENU,
    HELP_MAINMENU,
    HELP_CLUSTER,   // one object, two texts: the hue editor screen has its own
    HELP_HUESAMPLE,
    HELP_HUECOMPOSITION,
    HELP_HUEMAP,
    HELP_HUEMENU,
    HELP_MESSAGEAREA,
    HELP_COLOURMAP,
    HELP_COLOURSELECTION,
    HELP_TILESELECTION,
    HELP_MAPMENU,
    HELP_MAP,
    HELP_OVERVIEW,
    HELP_CLUSTERSIZER,
    HELP_PCXIMAGE,
    HELP_PCXTILES,
    HELP_TOPICS
};

inline const object* helpobjects[HELP_TOPICS] = {};

// 1 while the help box is open, so that F1 inside it opens no other.
inline int helpguard = 0;

// The idle hook: clears a standing message on a press or key, opens help on F1.
void helphook(int flags);
// Opens the help box for the present helpmode and waits until it is closed.
void showhelp();
// The help text of an object (the current object when asked by showhelp).
const char* helptext(const object* ob);
// The help text of the confirm (2) and getstring (3) modes; none for others.
const char* dialoghelp(int mode);
