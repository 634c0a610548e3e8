// Showing, hiding and drawing objects, and text. Everything here hides the
// pointer while it draws and draws only shown objects.
#pragma once

#include "display/text.h"
#include "ui/object.h"

// Sets OB_ACTIVE and OB_SHOWN and draws it.
void showobject(object* ob);
// Sets OB_SHOWN (OB_ACTIVE unchanged) and draws it.
void enableobject(object* ob);
// Erases it and clears both flags; leaves it first when it is current.
void hideobject(object* ob);

// Grid lines, border and contents of a shown object.
void drawobject(object* ob);
void drawborder(object* ob);
// Fills a shown object's area, and its border, with colour 0.
void eraseobject(object* ob);
// Draws one cell through drawcell.
void redrawcell(object* ob, int col, int row);
// Outlines one cell on its grid lines.
void framecell(object* ob, int col, int row, int colour);
// Moves a registered object to a new origin and redraws it there.
void moveobject(object* ob, int x, int y);

// Fills a cell and draws one line of text centred in it.
void celltext(object* ob, int col, int row, int fg, int bg, int hot, const char* text);
// Size in pixels of the box that textbox fills (0 x 0 for a null or empty text).
void measuretext(const char* text, int& width, int& height);
// Fills the box and draws the lines of the text in it.
void textbox(const char* text, int fg, int bg, int hot, int x, int y);
