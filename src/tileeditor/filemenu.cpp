/*
 * Runs the File Menu, from the choice of an item to the redraw after the menu closes. Each item is
 * a function whose result tells the pop-up to stay open, to close, or that another screen has
 * taken over. The message line is held while the menu is up, so openfilemenu shows the file name
 * first and releases the line after redrawing. Load and Quit ask a question first when
 * document.modified is set.
 */
#include "display/names.h"
#include "document/datafile.h"
#include "document/document.h"
#include "document/export.h"
#include "document/filename.h"
#include "input/pointer.h"
#include "tileeditor/colours.h"
#include "tileeditor/menus.h"
#include "tileeditor/menutexts.h"
#include "tileeditor/state.h"
#include "ui/draw.h"
#include "ui/keytable.h"
#include "ui/mainloop.h"
#include "ui/message.h"
#include "ui/popup.h"
#include "ui/screen.h"
#include "ui/screenlinks.h"
#include "ui/state.h"
#include "ui/texts.h"

#include <cstdio>
#include <string>

namespace {

constexpr int ENTRY_X = 16;
constexpr int ENTRY_Y = 100;
constexpr int ENTRY_WIDTH = 25;

char filemessage[48];
char namemessage[FILENAMEMAX + 1];

// The name as the message line shows it: one cell a letter.
void showfilename() {
    std::snprintf(filemessage, sizeof filemessage, filenametext,
                  namecells(document.filename).c_str());
    reportmessage(filemessage);
}

// Any non-zero option becomes 0 and 0 becomes 1; the label is set from the new value, so the two
// cannot disagree.
int toggleoption(int& option, char* label) {
    option = !option;
    settogglelabel(label, option);
    return MENU_KEEPOPEN;
}

int cancelled() {
    reportmessage(cancelledtext);
    return MENU_KEEPOPEN;
}

int entername() {
    getstring(ENTRY_X, ENTRY_Y, ENTRY_WIDTH, filenameprompt, document.filename, NAMEENTRYMAX);
    const std::string cells = namecells(document.filename);
    // A name longer than FILENAMEMAX cells is cut here, as snprintf stops at the buffer's size and
    // still ends the string.
    std::snprintf(namemessage, sizeof namemessage, "%s", cells.c_str());
    reportmessage(namemessage);
    return MENU_KEEPOPEN;
}

int load() {
    // The question is put only when there are unsaved changes, and a No returns before the file is
    // touched.
    if (document.modified && !confirm(loadquestion, answeryes, answerno, answerkey))
        return cancelled();
    // A result of -1 leaves the menu open, so that another name can be entered; any other result
    // closes it.
    return loadfile(document.filename) == -1 ? MENU_KEEPOPEN : MENU_CLOSE;
}

int exportdocument() {
    // Zero or less from the entry counts as cancelled, and nothing is exported.
    if (getstring(ENTRY_X, ENTRY_Y, ENTRY_WIDTH, exportprompt, tileeditor.exportname,
                  NAMEENTRYMAX) <= 0)
        return cancelled();
    exportfile(tileeditor.exportname);
    return MENU_CLOSE;
}

// A picture that is refused keeps the menu open for another name; without
// the PCX screens there is nothing to import into.
int import() {
    if (getstring(ENTRY_X, ENTRY_Y, ENTRY_WIDTH, importprompt, tileeditor.importname,
                  NAMEENTRYMAX) <= 0)
        return cancelled();
    // The null test has to come first: it keeps the call from going through an empty pointer.
    if (ui.importpicture == nullptr || ui.importpicture(tileeditor.importname) == 0)
        return MENU_KEEPOPEN;
    reportmessage(importedtext);
    // The menu is hidden here because openfilemenu returns without redrawing once it gets
    // MENU_SWITCHEDSCREEN.
    hideobject(tileeditor.filemenu->object);
    switchscreen("pcx image");
    return MENU_SWITCHEDSCREEN;
}

int tilesitem() {
    return toggleoption(document.tilesoption, tileeditor.tileslabel);
}

int mapitem() {
    return toggleoption(document.mapoption, tileeditor.maplabel);
}

int coloursitem() {
    return toggleoption(document.coloursoption, tileeditor.colourslabel);
}

int save() {
    savefile(document.filename);
    return MENU_CLOSE;
}

int quit() {
    quitcommand();
    return MENU_CLOSE;
}

// The items by their hot keys, in the menu's order; any other closes it.
constexpr keyrow rows[] = {
    {'t', tilesitem, "Tiles: whether the tiles are loaded and saved"},
    {'m', mapitem, "Map: whether the map is loaded and saved"},
    {'c', coloursitem, "Colours: whether the colours are loaded and saved"},
    {'f', entername, "File Name: the name of the data file"},
    {'s', save, "Save"},
    {'l', load, "Load"},
    {'e', exportdocument, "Export as C source"},
    {'i', import, "Import a PCX picture"},
    {'q', quit, "Quit"},
};

} // namespace

const keytable filemenukeytable = rows;

void openfilemenu() {
    showfilename();
    holdmessage();
    if (popupmenu(tileeditor.filemenu) == MENU_SWITCHEDSCREEN) return;
    redrawafterload();
    releasemessage();
}

void redrawafterload() {
    hidepointer();
    // With no current screen there are no objects to draw, and only the colour's frame is renewed.
    if (const screen* up = currentscreen()) drawscreenobjects(*up);
    // The Colour Map was drawn without its highlight frame; with the message
    // held, this puts back the frame alone.
    tileeditor.hilitecolour = -1;
    showcolour();
    showpointer();
}

int filemenuselect(menu* m, int item) {
    // The file name is shown before the item runs, so that the item's own report comes after it
    // and is the one left standing.
    showfilename();
    return runkey(filemenukeytable, menuhotkey(m, item));
}

void quitcommand() {
    // Without unsaved changes the question is skipped and the main loop is told to quit at once.
    if (!document.modified || confirm(quitquestion, answeryes, answerno, answerkey)) quitmainloop();
}
