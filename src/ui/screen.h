// Screens: each screen is a record of its objects and of the operations that
// create, enter and leave it. One operation switches from the screen that is
// up to another and runs the steps every screen shares around the screen's
// own; an editor names the screen it goes to and nothing more.
#pragma once

#include "ui/mainloop.h"

struct object;

// curscreen, the editor screen that is up, is in the framework's record.

// The curscreen value of a screen that leaves curscreen as it was.
inline constexpr int NOCURSCREEN = -1;

using screenfn = void (*)();
// Builds a screen's objects once, at start-up; 0 when memory ran out.
using createfn = int (*)();

// One of a screen's objects; belongs tells whether it is part of the screen's
// present arrangement (nullptr: always). help, when set, is what F1 shows for
// it on this screen in place of the object's own text.
struct screenobject {
    object** slot;
    int (*belongs)();
    const char* help;
};

inline constexpr int MAXSCREENOBJECTS = 16;

// Switching runs, around a screen's own steps: hide the pointer, no current
// object, the old screen's leave, hide its objects, clearkeyhandler; then the
// new screen's prepare, show its objects that belong, its enter, curscreen
// and its default handler, show the pointer, the object under it current.
struct screen {
    const char* name = nullptr;                // its id: what switchscreen is given
    int curscreenvalue = NOCURSCREEN;          // what curscreen reads while it is up
    createfn create = nullptr;                 // builds its objects once, at start-up
    screenfn prepare = nullptr;                // its own steps before its objects are shown
    screenfn enter = nullptr;                  // its own steps once its objects are shown
    screenfn leave = nullptr;                  // its own steps before its objects are hidden
    defaulthandlerfn defaulthandler = nullptr; // keys and idle passes while it is up
    // Redraws what it shows of the document after the document changed under
    // it (an undo or a redo); changed tells what, in the caller's bits.
    // nullptr: every object of the screen is drawn again.
    void (*documentchanged)(int changed) = nullptr;
    screenobject objects[MAXSCREENOBJECTS] = {};
    int objectcount = 0;
};

// Makes the record known under its name; 0 when it has none or the name is
// taken. There is room for any number. The order of registration is the
// order of creation.
int registerscreen(screen& s);
// The record, or nullptr when no such screen is built into the program.
screen* findscreen(const char* name);
// The screen that is up, or nullptr before the first is entered.
screen* currentscreen();
// The last screen entered that sets curscreen: the editor screen to go back
// to. While a screen's prepare and enter run, the one before it; nullptr
// before the first.
const screen* lasteditorscreen();
// Leaves the screen that is up for the last editor screen entered
// (lasteditorscreen): back to where the user came from. 1, or 0 when no
// editor screen was entered yet. A key table's action.
int switchback();
// Runs every registered screen's create, in registration order; 0 as soon as
// one ran out of memory.
int createscreens();
// Enters a screen with nothing left before it (at start, or after leavescreen).
int enterscreen(const char* name);
// Takes the screen that is up off the screen, entering no other.
void leavescreen();
// Leaves the screen that is up and enters another; 0 when there is no such screen.
int switchscreen(const char* name);
// While switchscreen runs the old screen's leave: the screen about to be
// entered (a leave may take fewer things down when it stays in the family);
// nullptr at any other time.
screen* nextscreen();

// Lists an object as one of the screen's (an object may be on several screens).
int addscreenobject(screen& s, object** slot, int (*belongs)() = nullptr,
                    const char* help = nullptr);
// What F1 shows for the object while the screen is up: the screen's own text
// for it, else the object's; nullptr when it has none.
const char* screenhelp(const screen* s, const object* ob);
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
// After the document changed under the screen that is up: with the pointer
// hidden and no object current, its documentchanged; then the object under
// the pointer current again.
void screendocumentchanged(int changed);
