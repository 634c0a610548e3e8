// The framework's state: the object table, the menus, the main loop's help
// mode, quit flag and default handler, the message area, the help box's
// guard, curscreen and what the screens lend one another. One record,
// reset by resetui.
#pragma once

#include "ui/menurecord.h"

#include <vector>

struct object;
struct screen;

using defaulthandlerfn = void (*)(int flags);
void defaulthandler(int flags);

// Which help text F1 shows.
inline constexpr int HELP_NONE = 0;   // outside the main loop
inline constexpr int HELP_OBJECT = 1; // main loop: the current object
inline constexpr int HELP_CONFIRM = 2;
inline constexpr int HELP_GETSTRING = 3;
inline constexpr int HELP_DRAG = 4;      // rubber-band drag
inline constexpr int HELP_MENU = 5;      // a menu's handler runs
inline constexpr int HELP_POPUPMENU = 6; // a pop-up menu is open

inline constexpr int MAXOBJECTS = 50;

struct uistate {
    // Slots in registration order, which is also the hit-testing order.
    object* objecttable[MAXOBJECTS] = {};
    int objectsinitialised = 0;
    int nextobjectid = 1;
    int currentindex = -1;           // slot of the current object, -1 none
    object* currentobject = nullptr; // the current object, or none

    menu menutable[MAXMENUS] = {};

    int helpmode = HELP_NONE;
    int quitflag = 0;
    defaulthandlerfn currentdefaulthandler = defaulthandler;

    // The message area object (shown, never active).
    object* messagearea = nullptr;
    // The text last shown (borrowed, not copied); the standing prompt when none.
    const char* messagetext = nullptr;
    // 1 while the area shows a message other than the standing prompt.
    int messageshowing = 0;
    // While set, showmessage leaves the area unchanged.
    int messagehold = 0;

    // 1 while the help box is open, so that F1 inside it opens no other.
    int helpguard = 0;

    // The registered screens, in order; the one that is up, the one being
    // entered, the last one entered that sets curscreen.
    std::vector<screen*> registered;
    screen* upnow = nullptr;
    screen* entering = nullptr;
    screen* lasteditor = nullptr;

    // The editor screen that is up: the curscreen value of the last screen
    // entered that has one. The PCX screens leave it as it was.
    int curscreen = 0;

    // What the screens lend one another (ui/screenlinks.h): the tile
    // editor's Cluster and Edit Tile objects.
    object* clusterobject = nullptr;
    object* edittile = nullptr;
    // Recently used colours, most recent first; the first is the edit colour.
    int recentcolours[8] = {15, 0, 1, 2, 3, 4, 5, 6};
    int& curcolour() { return recentcolours[0]; }
    // Gives the Cluster object the cluster's size; the tile editor installs it.
    void (*sizecluster)(int columns, int rows) = nullptr;
    // Makes a colour the current one, as a choice in the tile editor's colour
    // panels does; the tile editor installs it when it creates its screen.
    void (*choosecolour)(int colour) = nullptr;
    // Reads a picture for the PCX screens: 1 when it is there to be shown, 0 when
    // it was refused (every refusal already reported). The PCX screens install it.
    int (*importpicture)(const char* name) = nullptr;
};
inline uistate ui;

// Frees every object of the table and puts every field back to its start-up
// value; forgets the registered screens.
void resetui();
