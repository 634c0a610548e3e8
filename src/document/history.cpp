/*
 * Keeps an undo history of the document in memory. A caller opens a step with beginstep, calls the
 * note functions before it changes anything, and then calls endstep. The notes copy the old
 * content; endstep reads the new content from the document, drops what did not change and hands
 * the rest to keep. undostep and redostep close an open step first, then have apply write one side
 * of a step back. A note made after the change would take the new value for the old one, and the
 * change would be missing from the step.
 */
#include "document/history.h"

#include "base/geometry.h"
#include "document/document.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

struct cellchange {
    std::int32_t index;
    std::uint8_t before;
    std::uint8_t after;
};

struct colourchange {
    std::uint8_t entry;
    std::uint8_t before[3];
    std::uint8_t after[3];
};

struct mapstate {
    int cols = 0;
    int rows = 0;
    std::vector<std::uint8_t> cells;
};

struct clusterstate {
    int cols = 0;
    int rows = 0;
    std::uint8_t cells[CLUSTERCOLSMAX][CLUSTERROWSMAX] = {};
};

// Tile k of tiles has its pixels at k * tilesize in before and after.
struct historystep {
    std::string label;
    std::vector<std::uint8_t> tiles;
    std::vector<std::uint8_t> tilebefore;
    std::vector<std::uint8_t> tileafter;
    std::vector<cellchange> cells;
    bool wholemap = false;
    mapstate mapbefore;
    mapstate mapafter;
    std::vector<colourchange> colours;
    bool hascluster = false;
    clusterstate clusterbefore;
    clusterstate clusterafter;

    // Counts sizes, not capacities, so a kept step gives the same number when it is dropped as
    // when it was added to the total.
    std::size_t bytes() const {
        return sizeof *this + label.size() + tiles.size() + tilebefore.size() + tileafter.size() +
               cells.size() * sizeof(cellchange) + mapbefore.cells.size() + mapafter.cells.size() +
               colours.size() * sizeof(colourchange);
    }
};

struct history {
    std::deque<historystep> steps; // the oldest first
    // With five steps and done at 3, undo takes steps[2] and redo takes steps[3].
    std::size_t done = 0;          // steps[0 .. done) are done, the rest undone
    // The sum of bytes() over steps; the open step is not in it until keep takes it.
    std::size_t bytes = 0;

    historystep open;
    // 0 while no step is open; lastserial keeps the number after the step has ended.
    int openserial = 0;
    int lastserial = 0;
    // Marks what the open step has already copied, so that a second note cannot replace the first
    // old value.
    std::bitset<256> notedtiles;
    std::bitset<256> notedcolours;

    std::string appliedname;
    std::bitset<256> appliedtiles;
};

history h;

mapstate currentmap() {
    mapstate m;
    m.cols = document.mapcols;
    m.rows = document.maprows;
    m.cells.assign(document.mapblock,
                   document.mapblock + std::int32_t(document.mapcols) * document.maprows);
    return m;
}

clusterstate currentcluster() {
    clusterstate c;
    c.cols = document.clustercols;
    c.rows = document.clusterrows;
    for (int i = 0; i < CLUSTERCOLSMAX; ++i)
        for (int j = 0; j < CLUSTERROWSMAX; ++j)
            c.cells[i][j] = static_cast<std::uint8_t>(document.cluster[i][j]);
    return c;
}

bool samecluster(const clusterstate& a, const clusterstate& b) {
    // Compares the whole arrays, so a change outside the cluster's present size counts as well.
    return a.cols == b.cols && a.rows == b.rows &&
           std::memcmp(a.cells, b.cells, sizeof a.cells) == 0;
}

// Keeps the tiles whose pixels changed, with their pixels now.
void finishtiles(historystep& s) {
    const std::size_t size = static_cast<std::size_t>(geometry.tilesize);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < s.tiles.size(); ++k) {
        const std::uint8_t* now = document.tileset[s.tiles[k]];
        const std::uint8_t* before = s.tilebefore.data() + k * size;
        // Kept tiles move down over dropped ones. Of tiles 4, 7 and 9 with 7 unchanged, 9 moves to
        // slot 1. kept never passes k, so no pixels are overwritten before they are read.
        if (std::equal(before, before + size, now)) continue;
        s.tiles[kept] = s.tiles[k];
        std::memmove(s.tilebefore.data() + kept * size, before, size);
        s.tileafter.insert(s.tileafter.end(), now, now + size);
        ++kept;
    }
    s.tiles.resize(kept);
    s.tilebefore.resize(kept * size);
}

// One change per cell, the first noted value as the one before, and only
// the cells whose tile changed.
void finishcells(historystep& s) {
    // The sort must be stable, because unique keeps the first of equal indices. A cell noted as 3
    // and later as 5 keeps 3 as its old value.
    std::stable_sort(
        s.cells.begin(), s.cells.end(),
        [](const cellchange& a, const cellchange& b) { return a.index < b.index; });
    s.cells.erase(
        std::unique(s.cells.begin(), s.cells.end(),
                    [](const cellchange& a, const cellchange& b) { return a.index == b.index; }),
        s.cells.end());
    for (cellchange& c : s.cells)
        c.after = document.mapblock[c.index];
    std::erase_if(s.cells, [](const cellchange& c) { return c.before == c.after; });
}

void finishcolours(historystep& s) {
    for (colourchange& c : s.colours)
        std::memcpy(c.after, document.colourmap[c.entry], 3);
    std::erase_if(s.colours,
                  [](const colourchange& c) { return std::memcmp(c.before, c.after, 3) == 0; });
}

void finishmap(historystep& s) {
    if (!s.wholemap) return;
    s.mapafter = currentmap();
    if (s.mapafter.cols == s.mapbefore.cols && s.mapafter.rows == s.mapbefore.rows &&
        s.mapafter.cells == s.mapbefore.cells) {
        // An unchanged map gives its two copies back, so that they neither take up history space
        // nor get written by apply.
        s.wholemap = false;
        s.mapbefore = {};
        s.mapafter = {};
    }
}

void finishcluster(historystep& s) {
    if (!s.hascluster) return;
    s.clusterafter = currentcluster();
    if (samecluster(s.clusterbefore, s.clusterafter)) s.hascluster = false;
}

std::size_t changecount(const historystep& s) {
    return s.tiles.size() + s.cells.size() + s.colours.size();
}

bool changedanything(const historystep& s) {
    return changecount(s) > 0 || s.wholemap || s.hascluster;
}

// The "#" becomes the count; a count of one takes the word after it in the
// singular ("1 cell", "1 tile").
void namestep(historystep& s) {
    const std::size_t at = s.label.find('#');
    if (at == std::string::npos) return;
    const std::size_t count = changecount(s);
    if (count == 1) {
        // In "paint # cells" with a count of one, the search starts at the "c", finds no further
        // space and so takes the final "s" as the word's end. Erasing it behind the "#" leaves at
        // valid for the replacement, giving "paint 1 cell".
        const std::size_t end = s.label.find(' ', at + 2);
        const std::size_t last = (end == std::string::npos ? s.label.size() : end) - 1;
        if (last > at + 1 && s.label[at + 1] == ' ' && s.label[last] == 's') s.label.erase(last, 1);
    }
    s.label.replace(at, 1, std::to_string(count));
}

void dropoldest() {
    h.bytes -= h.steps.front().bytes();
    h.steps.pop_front();
    // Every index moves down by one with the front step gone, so done must follow.
    --h.done;
}

void dropundone() {
    while (h.steps.size() > h.done) {
        h.bytes -= h.steps.back().bytes();
        h.steps.pop_back();
    }
}

void keep(historystep&& s) {
    // Undone steps start from a document that the new step has changed, so they can no longer be
    // redone.
    dropundone();
    // Counted before the move, which empties the step's vectors.
    h.bytes += s.bytes();
    h.steps.push_back(std::move(s));
    ++h.done;
    // A single step larger than HISTORYBYTES is dropped as well, which leaves the history empty.
    while (!h.steps.empty() && (h.steps.size() > HISTORYSTEPS || h.bytes > HISTORYBYTES))
        dropoldest();
}

bool putmap(const mapstate& m) {
    const std::int32_t needed = std::int32_t(m.cols) * m.rows;
    // The block grows when needed but is not shrunk. This comes first, so a failed allocation
    // leaves the map as it was.
    if (needed > document.mapblocksize && !setmapblocksize(needed)) return false;
    std::copy(m.cells.begin(), m.cells.end(), document.mapblock);
    document.mapcols = m.cols;
    document.maprows = m.rows;
    return true;
}

void putcluster(const clusterstate& c) {
    document.clustercols = c.cols;
    document.clusterrows = c.rows;
    for (int i = 0; i < CLUSTERCOLSMAX; ++i)
        for (int j = 0; j < CLUSTERROWSMAX; ++j)
            document.cluster[i][j] = c.cells[i][j];
}

// The document as it was before the step (forward false) or after it.
int apply(const historystep& s, bool forward) {
    const mapstate& map = forward ? s.mapafter : s.mapbefore;
    // The map goes first because it is the one part that can fail: -1 then means that nothing was
    // altered, and the callers leave done where it is.
    if (s.wholemap && !putmap(map)) return -1;
    int changed = s.wholemap ? CHANGED_MAP : 0;

    const std::size_t size = static_cast<std::size_t>(geometry.tilesize);
    const std::vector<std::uint8_t>& pixels = forward ? s.tileafter : s.tilebefore;
    h.appliedtiles.reset();
    for (std::size_t k = 0; k < s.tiles.size(); ++k) {
        std::copy_n(pixels.data() + k * size, size, document.tileset[s.tiles[k]]);
        h.appliedtiles.set(s.tiles[k]);
        changed |= CHANGED_TILES;
    }
    for (const cellchange& c : s.cells) {
        document.mapblock[c.index] = forward ? c.after : c.before;
        changed |= CHANGED_MAP;
    }
    for (const colourchange& c : s.colours) {
        std::memcpy(document.colourmap[c.entry], forward ? c.after : c.before, 3);
        changed |= CHANGED_COLOURS;
    }
    if (s.hascluster) {
        putcluster(forward ? s.clusterafter : s.clusterbefore);
        changed |= CHANGED_CLUSTER;
    }
    h.appliedname = s.label;
    return changed;
}

// Notes made outside a step open one of their own.
void needopen() {
    if (h.openserial == 0) beginstep("change");
}

} // namespace

int beginstep(const char* format, int a, int b) {
    // Steps do not nest: a step still open is finished and kept before the new one starts.
    endstep();
    h.open = historystep{};
    char label[64];
    std::snprintf(label, sizeof label, format, a, b);
    h.open.label = label;
    h.notedtiles.reset();
    h.notedcolours.reset();
    // After INT_MAX the numbers start again at 1, as 0 stands for no open step.
    h.lastserial = h.lastserial == INT_MAX ? 1 : h.lastserial + 1;
    h.openserial = h.lastserial;
    return h.openserial;
}

void endstep() {
    if (h.openserial == 0) return;
    h.openserial = 0;
    historystep& s = h.open;
    finishtiles(s);
    finishcells(s);
    finishcolours(s);
    finishmap(s);
    finishcluster(s);
    // A step that changed nothing is not kept, so it also leaves the undone steps available for
    // redo.
    if (!changedanything(s)) return;
    namestep(s);
    s.tiles.shrink_to_fit();
    s.tilebefore.shrink_to_fit();
    s.cells.shrink_to_fit();
    s.colours.shrink_to_fit();
    keep(std::move(s));
}

int openstep() {
    return h.openserial;
}

int laststep() {
    return h.lastserial;
}

void notetile(int tile) {
    // This must come before the test below, because opening a step clears the marks. A number out
    // of range may thus open a step, which endstep discards if it stays empty.
    needopen();
    if (tile < 0 || tile > 255 || h.notedtiles.test(tile)) return;
    h.notedtiles.set(tile);
    h.open.tiles.push_back(static_cast<std::uint8_t>(tile));
    h.open.tilebefore.insert(h.open.tilebefore.end(), document.tileset[tile],
                             document.tileset[tile] + geometry.tilesize);
}

void notemapcell(std::int32_t index) {
    needopen();
    if (index < 0 || index >= std::int32_t(document.mapcols) * document.maprows) return;
    // The same cell may be noted repeatedly; finishcells keeps the first entry and fills in the 0
    // given here as the new value.
    h.open.cells.push_back({index, document.mapblock[index], 0});
}

void notemap() {
    needopen();
    if (h.open.wholemap) return;
    h.open.wholemap = true;
    h.open.mapbefore = currentmap();
}

void notecolours(int first, int last) {
    needopen();
    // The range is cut to the colour map: -5 to 300 notes entries 0 to 255, and a first above last
    // notes none.
    for (int e = std::max(first, 0); e <= std::min(last, 255); ++e) {
        if (h.notedcolours.test(e)) continue;
        h.notedcolours.set(e);
        colourchange c{static_cast<std::uint8_t>(e), {}, {}};
        std::memcpy(c.before, document.colourmap[e], 3);
        h.open.colours.push_back(c);
    }
}

void notecluster() {
    needopen();
    if (h.open.hascluster) return;
    h.open.hascluster = true;
    h.open.clusterbefore = currentcluster();
}

int undostep() {
    // Changes of a step still open become the newest step, and so are the ones undone here.
    endstep();
    if (h.done == 0) return 0;
    const int changed = apply(h.steps[h.done - 1], false);
    if (changed > 0) --h.done;
    return changed;
}

int redostep() {
    // If the open step holds a real change, keeping it drops the undone steps, and there is
    // nothing left to redo.
    endstep();
    if (h.done == h.steps.size()) return 0;
    const int changed = apply(h.steps[h.done], true);
    if (changed > 0) ++h.done;
    return changed;
}

const char* appliedlabel() {
    // The pointer refers to the stored string, so it holds only until the next undo or redo
    // replaces the label.
    return h.appliedname.c_str();
}

int appliedtile(int n) {
    return n >= 0 && n < 256 && h.appliedtiles.test(n) ? 1 : 0;
}

void clearhistory() {
    // The open step is thrown away without being finished. lastserial stays, so the next step does
    // not reuse its number.
    h.openserial = 0;
    h.open = historystep{};
    h.steps.clear();
    h.done = 0;
    h.bytes = 0;
    h.appliedtiles.reset();
}

int undocount() {
    return static_cast<int>(h.done);
}

int redocount() {
    return static_cast<int>(h.steps.size() - h.done);
}

std::size_t historybytes() {
    return h.bytes;
}
