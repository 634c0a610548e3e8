// The history of document changes: every edit is one step that holds what
// it changed (tile pixels, map cells, the whole map, colour entries, the
// cluster's layout) as it was before and after, so that it can be undone
// and redone. An edit opens a step, notes what it is about to change, makes
// its change and closes the step; a step that changed nothing is dropped.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int HISTORYSTEPS = 256;                           // the newest steps kept
inline constexpr std::size_t HISTORYBYTES = std::size_t{64} << 20; // what they may hold

// What a step changed, as bits.
inline constexpr int CHANGED_TILES = 1;
inline constexpr int CHANGED_MAP = 2; // cells, or the map's size
inline constexpr int CHANGED_COLOURS = 4;
inline constexpr int CHANGED_CLUSTER = 8;

// Opens a step, closing any open one first. Its label is format with a and
// b put in (printf's %d), in which a "#" later becomes the number of tiles,
// cells and colour entries the step changed. Returns the step's serial,
// never 0.
int beginstep(const char* format, int a = 0, int b = 0);
// Closes the open step: keeps it, with what the noted things are now, when
// it changed anything. Steps that were undone are dropped then, and the
// oldest go while there are more than HISTORYSTEPS or they hold more than
// HISTORYBYTES.
void endstep();
// The serial of the open step, 0 when none is open.
int openstep();
// The serial of the newest step begun, 0 before any: it moves with every edit.
int laststep();

// Before a change, while a step is open; noting a thing twice keeps the first.
void notetile(int tile);
void notemapcell(std::int32_t index); // cell r * mapcols + c
void notemap();                       // the whole map with its size
void notecolours(int first, int last);
void notecluster(); // the cluster's size and tile numbers

// The newest step still done made undone, or the oldest undone step done
// again: the document as it was before, or after, that step. Returns what
// changed (CHANGED_ bits), 0 when there is no such step, -1 when the map
// block could not be enlarged for it (nothing changed then). Closes an open
// step first.
int undostep();
int redostep();
// The label of the step undostep or redostep last applied.
const char* appliedlabel();
// Tile n's pixels were changed by the step last applied.
int appliedtile(int n);

// Forgets every step (a load, the start of a run); closes an open step.
void clearhistory();

int undocount(); // steps that can be undone
int redocount(); // steps that can be done again
std::size_t historybytes();
