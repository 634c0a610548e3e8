// F1 help: the idle hook that opens the help box, and the help texts.
#pragma once

struct object;

// The objects that have help, one slot each. A screen stores each of its
// objects here once it has created it: helpobjects[HT_EDITTILE] = edittile.
enum helptopic {
    HT_EDITTILE,
    HT_ZOOMEDCLUSTER,
    HT_DRAWMODE,
    HT_FILEMENU,
    HT_TOOLSMENU,
    HT_OPTIONSMENU,
    HT_MAINMENU,
    HT_CLUSTER, // one object, two texts: the hue editor screen has its own
    HT_HUESAMPLE,
    HT_HUECOMPOSITION,
    HT_HUEMAP,
    HT_HUEMENU,
    HT_MESSAGEAREA,
    HT_COLOURMAP,
    HT_COLOURSELECTION,
    HT_TILESELECTION,
    HT_MAPMENU,
    HT_MAP,
    HT_OVERVIEW,
    HT_CLUSTERSIZER,
    HT_PCXIMAGE,
    HT_PCXTILES,
    HT_TOPICS
};

inline const object* helpobjects[HT_TOPICS] = {};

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
