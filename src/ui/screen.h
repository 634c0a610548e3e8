// Screens: each screen is a record of its objects and of the operations that
// create, enter and leave it. One operation switches from the screen that is
// up to another, so an editor names the screen it goes to and nothing more.
#pragma once

#include "ui/mainloop.h"

struct object;

// Values of curscreen: the editor screen that is up. The PCX screens leave it
// as it was.
inline constexpr int CS_TILEEDITOR = 0;
inline constexpr int CS_MAPEDITOR = 1;
inline constexpr int CS_OVERVIEW = 2;
inline constexpr int CS_HUEEDITOR = 3;
inline constexpr int CS_UNCHANGED = -1; // a screen that does not set curscreen

inline int curscreen = CS_TILEEDITOR;

// The screens, in the order their objects are created at start-up.
enum screenid {
    SCREEN_TILEEDITOR,
    SCREEN_MAPEDITOR,
    SCREEN_OVERVIEW,
    SCREEN_HUEEDITOR,
    SCREEN_PCXIMAGE,
    SCREEN_PCXTILES,
    SCREEN_COUNT
};

using screenfn = void (*)();

// One of a screen's objects; belongs tells whether it is part of the screen's
// present arrangement (nullptr: always).
struct screenobject {
    object** slot;
    int (*belongs)();
};

inline constexpr int MAXSCREENOBJECTS = 16;

struct screen {
    int curscreenvalue;              // what curscreen reads while it is up, or CS_UNCHANGED
    screenfn create;                 // builds its objects once, at start-up
    screenfn enter;                  // shows it and installs defaulthandler
    screenfn leave;                  // takes it off the screen
    defaulthandlerfn defaulthandler; // keys and idle passes while it is up
    screenobject objects[MAXSCREENOBJECTS];
    int objectcount;
};

// Makes the record known under its id; the shell does this for every screen.
void registerscreen(screenid id, screen* s);
// The record, or nullptr when no such screen is built into the program.
screen* findscreen(screenid id);
// The screen that is up, or nullptr before the first is entered.
screen* currentscreen();
// Runs every registered screen's create, in id order.
void createscreens();
// Enters the first screen: nothing is left before it.
void enterfirstscreen(screenid id);
// Leaves the screen that is up and enters another; 0 when there is no such screen.
int switchscreen(screenid to);
// While switchscreen runs the old screen's leave: the screen about to be
// entered (a leave may take fewer things down when it stays in the family);
// nullptr at any other time.
screen* nextscreen();

// Lists an object as one of the screen's (an object may be on several screens).
int addscreenobject(screen& s, object** slot, int (*belongs)() = nullptr);
// Whether the listed object belongs to the screen's present arrangement.
int screenobjectbelongs(const screenobject& entry);
// showobject on each of the screen's objects that belongs, in table order.
void showscreenobjects(const screen& s);
// hideobject on every object of the screen, in table order.
void hidescreenobjects(const screen& s);
// Sets curscreen and installs the default handler, as entering a screen does.
void makecurrent(const screen& s);
// At creation: shows the objects that belong to the screen's arrangement and
// hides the others, in table order.
void arrangescreenobjects(const screen& s);
// drawobject on every object of the screen (hidden ones draw nothing).
void drawscreenobjects(const screen& s);
