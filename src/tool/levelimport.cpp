/*
 * Turns a whole level picture into tiles and a map. importlevel loads the data file, has the
 * picture read and its size checked, and hands it to placetiles, which looks up each cell's pixels
 * in a hash table that starts with the tiles already held. Matches keep their numbers, and the
 * rest get free numbers once all the cells have been seen. The tiles and the map change only in
 * memory until storedocument writes them, so a refusal before that leaves the stored file's tiles
 * and map alone.
 */
#include "tool/levelimport.h"

#include "base/geometry.h"
#include "document/document.h"
#include "tool/documentio.h"
#include "tool/importsteps.h"
#include "tool/verbs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int alltiles = 256;

std::string sizetext(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// A tile where it lies: its top row and the distance from row to row.
struct tileview {
    // The pixels are borrowed: a view is good only while its picture or the document's tileset
    // stays in place, and it shows whatever is written there later.
    const std::uint8_t* pixels = nullptr;
    std::size_t stride = 0;
};

// x and y are in pixels, not cells. The stride is the picture's width, so the view steps over the
// neighbouring tiles.
tileview pictureview(const indexedimage& image, int x, int y) {
    return {image.row(y) + x, static_cast<std::size_t>(image.width)};
}

// A held tile's rows lie end to end, so its stride is just the tile's width.
tileview heldview(int n) {
    return {document.tileset[n], static_cast<std::size_t>(geometry.tilewidth)};
}

void storetile(int n, tileview tile) {
    // Rows are copied one at a time because a tile in a picture is not contiguous, while the
    // tileset's is.
    for (int ty = 0; ty < geometry.tileheight; ++ty) {
        std::memcpy(document.tileset[n] + static_cast<std::size_t>(ty) * geometry.tilewidth,
                    tile.pixels + ty * tile.stride, static_cast<std::size_t>(geometry.tilewidth));
    }
}

bool sametile(tileview a, tileview b) {
    for (int ty = 0; ty < geometry.tileheight; ++ty) {
        const std::uint8_t* p = a.pixels + ty * a.stride;
        const std::uint8_t* q = b.pixels + ty * b.stride;
        for (int x = 0; x < geometry.tilewidth; x += 8) {
            std::uint64_t u = 0;
            std::uint64_t v = 0;
            // memcpy lets the words be read from any address; a tile within a picture need not
            // start on an 8-byte boundary.
            std::memcpy(&u, p + x, sizeof u);
            std::memcpy(&v, q + x, sizeof v);
            if (u != v) return false;
        }
    }
    return true;
}

// A tile's pixels mixed into 64 bits, each row on its own (the rows' products
// do not wait for one another) and then folded in; equal hashes are still
// compared in full. Tiles are 8 or 16 pixels wide: whole 8-byte words.
std::uint64_t tilehash(tileview tile) {
    // Multiplying by an odd number modulo 2^64 can be undone, so the products here lose no bits.
    constexpr std::uint64_t odd = 0x9E3779B97F4A7C15u;
    std::uint64_t h = 0x243F6A8885A308D3u;
    for (int ty = 0; ty < geometry.tileheight; ++ty) {
        const std::uint8_t* row = tile.pixels + ty * tile.stride;
        // The row's number goes into its starting value, so equal rows at different heights give
        // different sums; adding 1 keeps the first row from starting at zero.
        std::uint64_t sum = static_cast<std::uint64_t>(ty + 1) * odd;
        for (int x = 0; x < geometry.tilewidth; x += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, row + x, sizeof word);
            sum = (sum ^ word) * odd;
            // A product carries changes only towards the higher bits, so the upper half is folded
            // back down.
            sum ^= sum >> 32;
        }
        h = (h ^ sum) * odd;
    }
    // find takes the slot from the low bits and the tag from the top 32, so the low bits need a
    // share of the high ones.
    return h ^ (h >> 29);
}

// Distinct tiles by content. The table of slots, a power of two never more
// than half full, holds a part of each hash and the tile's place in the list
// of distinct tiles, which stays as short as the picture's distinct tiles.
class tiletable {
  public:
    struct entry {
        tileview tile;
        // New tiles count down from -1, which keeps them apart from tile 0: the third new tile has
        // k = 2 and code -3, and -1 - code gives 2 back.
        int code = 0;     // a kept tile's number, or -1 - k for the k-th new tile
        bool met = false; // a cell of the picture holds it
    };

    // most is the largest number of entries that will be added, and the table does not grow later.
    // For 1200 cells and 256 held tiles it is 1456, so the size doubles from 16 until it reaches
    // 2912 or more, at 4096.
    explicit tiletable(std::size_t most) {
        std::size_t size = 16;
        while (size < 2 * most)
            size *= 2;
        slots.assign(size, {0, empty});
        entries.reserve(2 * alltiles);
    }

    // The entry of a tile equal to this one, or null, with the slot for it.
    entry* find(tileview tile, std::uint64_t hash, std::size_t& slot) {
        const std::size_t mask = slots.size() - 1;
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        // The search steps to the next slot and wraps at the end. It stops at an empty slot, which
        // is sure to exist because the table is at most half full and entries are not removed.
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const place& p = slots[i];
            if (p.index == empty) {
                slot = i;
                return nullptr;
            }
            entry& e = entries[p.index];
            // The tag turns away most unequal tiles cheaply; only the full comparison decides.
            if (p.tag == tag && sametile(e.tile, tile)) return &e;
        }
    }

    // slot must come from a find for this hash that returned null, with no add in between. The
    // reference returned, like a pointer from find, may dangle after the next add, as the list can
    // move.
    entry& add(std::size_t slot, std::uint64_t hash, const entry& e) {
        slots[slot] = {static_cast<std::uint32_t>(hash >> 32),
                       static_cast<std::uint32_t>(entries.size())};
        entries.push_back(e);
        return entries.back();
    }

  private:
    static constexpr std::uint32_t empty = 0xFFFFFFFFu;
    struct place {
        std::uint32_t tag;
        std::uint32_t index;
    };
    std::vector<place> slots;
    std::vector<entry> entries;
};

} // namespace

int placetiles(const indexedimage& image, int cols, int rows, const tileplacing& how,
               std::vector<std::uint8_t>& cells, std::vector<int>& stored, std::string& error) {
    const int first = how.first;
    const std::size_t count = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    // The most entries there can be: each cell a new tile, besides all the held ones.
    tiletable table(count + alltiles);
    std::size_t slot = 0;
    // Going upwards and skipping tiles already in the table makes the lowest of equal tiles the
    // one found. The higher duplicates are not marked as kept, so new tiles may take their
    // numbers.
    for (int n = 0; n < alltiles; ++n) {
        const tileview held = heldview(n);
        const std::uint64_t hash = tilehash(held);
        if (table.find(held, hash, slot) == nullptr) table.add(slot, hash, {held, n, false});
    }
    std::vector<tileview> fresh;
    std::vector<int> kept(alltiles, 0);
    std::vector<int> cellcodes(count);
    std::size_t distinct = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::size_t cell = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                                     static_cast<std::size_t>(c);
            if (how.leaveout != nullptr && (*how.leaveout)[cell]) continue;
            const tileview tile =
                pictureview(image, c * geometry.tilewidth, r * geometry.tileheight);
            const std::uint64_t hash = tilehash(tile);
            tiletable::entry* e = table.find(tile, hash, slot);
            if (e == nullptr) {
                e = &table.add(slot, hash, {tile, -1 - static_cast<int>(fresh.size()), false});
                fresh.push_back(tile);
            } else if (e->code >= 0) {
                kept[static_cast<std::size_t>(e->code)] = 1;
            }
            // Held and new tiles alike are counted once, at the first cell that shows them; the
            // count serves the refusal's text.
            if (!e->met) {
                e->met = true;
                ++distinct;
            }
            cellcodes[cell] = e->code;
        }
    }
    if (how.reserved >= 0) kept[static_cast<std::size_t>(how.reserved)] = 1;
    std::vector<int> newnumber;
    // Numbers are given out only now because a later cell may still have kept a tile. With first
    // 10, tiles 10 and 12 kept and three new ones, the numbers are 11, 13 and 14.
    for (int n = first; n < alltiles && newnumber.size() < fresh.size(); ++n)
        if (!kept[static_cast<std::size_t>(n)]) newnumber.push_back(n);
    if (newnumber.size() < fresh.size()) {
        std::size_t free = 0;
        for (int n = first; n < alltiles; ++n)
            free += kept[static_cast<std::size_t>(n)] ? 0 : 1;
        error = std::string(how.what) + " holds " + std::to_string(distinct) + " distinct tiles, " +
                std::to_string(fresh.size()) + " of them not in the file, but only " +
                std::to_string(free) + " tiles from tile " + std::to_string(first) +
                " to 255 are free for them";
        // No tile has been written yet, so the document's tileset is unchanged on refusal.
        return 0;
    }
    // The held tiles' views are not read again: the new tiles may now overwrite them.
    for (std::size_t k = 0; k < fresh.size(); ++k)
        storetile(newnumber[k], fresh[k]);
    stored = newnumber;
    cells.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (how.leaveout != nullptr && (*how.leaveout)[i]) continue;
        const int code = cellcodes[i];
        // A code of zero or more is already a tile number; code -3 stands for the third new tile
        // and takes newnumber[2].
        const int n = code >= 0 ? code : newnumber[static_cast<std::size_t>(-1 - code)];
        cells[i] = static_cast<std::uint8_t>(n);
    }
    return 1;
}

namespace {

// The picture's whole-tile size and the map it gives, checked.
const char* levelrefusal(int width, int height, std::string& refusal) {
    // Unlike checkfit, which counts whole tiles, this refuses any remainder: 200 pixels across
    // leave 8 over with tiles 16 wide. A size of zero passes here and is refused by maprefusal.
    if (width % geometry.tilewidth != 0 || height % geometry.tileheight != 0) {
        refusal = "the picture (" + sizetext(width, height) + ") is not made of whole " +
                  sizetext(geometry.tilewidth, geometry.tileheight) + " tiles";
        return refusal.c_str();
    }
    std::string reason;
    if (maprefusal(width / geometry.tilewidth, height / geometry.tileheight, reason) != nullptr) {
        refusal = "the picture (" + sizetext(width, height) + ") would be " + reason;
        return refusal.c_str();
    }
    return nullptr;
}

} // namespace

int importlevel(const invocation& call, int first) {
    const std::string& name = call.operands[0];
    const std::string& file = call.operands[1];
    datafilehead head;
    if (!openimport(file, call.eight, head)) return TOOL_FAILED;
    std::string refusal;
    // The reason handed back points into refusal, so that string is declared here, where it
    // outlives the reading.
    const auto fits = [&](int width, int height) { return levelrefusal(width, height, refusal); };
    indexedimage image;
    if (!readimport(call, name, fits, image)) return TOOL_FAILED;
    const int cols = image.width / geometry.tilewidth;
    const int rows = image.height / geometry.tileheight;
    std::vector<std::uint8_t> cells;
    std::string error;
    std::vector<int> stored;
    // Only first is given: no tile is reserved and no cell left out.
    if (!placetiles(image, cols, rows, {first}, cells, stored, error)) return failed(name, error);
    // The map is set only after the tiles have found room.
    if (!setmap(cols, rows, cells)) return failed(file, "out of memory");
    return storedocument(file, head, 1, call.has("--colours")) ? TOOL_DONE : TOOL_FAILED;
}
