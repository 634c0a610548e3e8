/*
 * Gathers damage as one bit per fetch in each screen row and turns the bits into pixel rectangles.
 * Records are merged until clear() starts a new round; areas() leaves the gathered state alone, so
 * it can be asked repeatedly. Rectangles grow downward from row to row while a run keeps the same
 * left edge and width. A new object begins with the whole frame pending.
 */
#include "platform/host/changes.h"

#include <algorithm>
#include <bit>

namespace host {

namespace {

using adapter::ROW_FETCHES;
using adapter::SCREEN_HEIGHT;
using adapter::SCREEN_WIDTH;
constexpr int FETCH_PIXELS = SCREEN_WIDTH / ROW_FETCHES;

// The first fetch from `from` on whose bit is `set`, or ROW_FETCHES.
int nextfetch(const adapter::damagerecord::fetchbits& row, int from, bool set) {
    for (int w = from / 64; w < adapter::damagerecord::WORDS; ++w) {
        const std::uint64_t bits = set ? row[w] : ~row[w];
        // In the starting word, shifting right and back left clears the bits below `from`: for 70,
        // bits 0-5 of word 1. Later words count from bit 0.
        const std::uint64_t ahead = w == from / 64 ? bits >> (from % 64) << (from % 64) : bits;
        // Inverting a row also sets the unused bits past its end, so the result is capped at
        // ROW_FETCHES.
        if (ahead != 0) return std::min(w * 64 + std::countr_zero(ahead), ROW_FETCHES);
    }
    return ROW_FETCHES;
}

// The runs of changed fetches in one row, as [first, last] pairs.
struct fetchrun {
    int first, last;
};
// Runs have at least one unchanged fetch between them, so 5 fetches hold at most 3 runs.
constexpr int MOST_RUNS = (ROW_FETCHES + 1) / 2;
struct fetchruns {
    std::array<fetchrun, MOST_RUNS> run; // the first count are set
    int count;
};

void findruns(const adapter::damagerecord::fetchbits& row, fetchruns& found) {
    found.count = 0;
    for (int f = nextfetch(row, 0, true); f < ROW_FETCHES; f = nextfetch(row, f, true)) {
        // The first clear fetch after the run: with bits 3-5 set, f is 3 and end is 6, giving the
        // pair [3, 5].
        const int end = nextfetch(row, f, false);
        found.run[static_cast<std::size_t>(found.count++)] = fetchrun{f, end - 1};
        f = end;
    }
}

// Needs at least one area. Right and bottom are exclusive edges, so the differences are the width
// and height.
screenarea bounds(const std::vector<screenarea>& areas) {
    int left = SCREEN_WIDTH, top = SCREEN_HEIGHT, right = 0, bottom = 0;
    for (const screenarea& a : areas) {
        left = std::min(left, a.x);
        top = std::min(top, a.y);
        right = std::max(right, a.x + a.width);
        bottom = std::max(bottom, a.y + a.height);
    }
    return screenarea{left, top, right - left, bottom - top};
}

} // namespace

void changes::add(const adapter::damagerecord& damage) {
    // Once set, the flag stays until clear(), whatever later records say.
    whole = whole || damage.wholeframe;
    // An empty record has its first row below its last and must not widen the range.
    if (damage.firstrow > damage.lastrow) return;
    firstrow = std::min(firstrow, damage.firstrow);
    lastrow = std::max(lastrow, damage.lastrow);
    for (int row = damage.firstrow; row <= damage.lastrow; ++row)
        for (int w = 0; w < adapter::damagerecord::WORDS; ++w)
            fetches[row][w] |= damage.fetches[row][w];
}

std::vector<screenarea> changes::areas() const {
    std::vector<screenarea> found;
    areas(found);
    return found;
}

void changes::areas(std::vector<screenarea>& done) const {
    done.clear();
    if (whole) {
        done.push_back(screenarea{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT});
        return;
    }
    // Rectangles that reach the row above, and those that reach this row
    // (the first `opened` and `continued` of each are set).
    std::array<screenarea, MOST_RUNS> first, second;
    // Swapping these pointers after each row avoids copying the rectangles.
    std::array<screenarea, MOST_RUNS>* open = &first;
    std::array<screenarea, MOST_RUNS>* next = &second;
    int opened = 0;
    fetchruns found;
    // A row without runs is still visited, since it ends every open rectangle. With nothing
    // gathered, firstrow is past lastrow and the loop is skipped.
    for (int row = std::max(firstrow, 0); row <= lastrow; ++row) {
        findruns(fetches[row], found);
        int continued = 0;
        for (int i = 0; i < found.count; ++i) {
            const fetchrun& run = found.run[static_cast<std::size_t>(i)];
            screenarea span{run.first * FETCH_PIXELS, row,
                            (run.last - run.first + 1) * FETCH_PIXELS, 1};
            for (int k = 0; k < opened; ++k) {
                screenarea& above = (*open)[static_cast<std::size_t>(k)];
                // Both edges must match: fetches 3-5 in rows 10 and 11 make one rectangle of
                // height 2, and 3-6 in row 12 starts another.
                if (above.height > 0 && above.x == span.x && above.width == span.width) {
                    span = above;
                    ++span.height;
                    above.height = 0; // taken on
                    break;
                }
            }
            (*next)[static_cast<std::size_t>(continued++)] = span;
        }
        // What no run of this row took on can grow no further and is finished.
        for (int k = 0; k < opened; ++k)
            if ((*open)[static_cast<std::size_t>(k)].height > 0)
                done.push_back((*open)[static_cast<std::size_t>(k)]);
        std::swap(open, next);
        opened = continued;
    }
    // Rectangles reaching the last row have no later row to finish them.
    for (int k = 0; k < opened; ++k)
        done.push_back((*open)[static_cast<std::size_t>(k)]);
    // The single bounding rectangle may cover unchanged pixels, in exchange for a short list.
    if (done.size() > MOST_AREAS) {
        const screenarea all = bounds(done);
        done.assign(1, all);
    }
}

void changes::clear() {
    whole = false;
    // add() sets bits only inside the range it widens, so clearing these rows is enough. It must
    // happen before the range is reset.
    for (int row = std::max(firstrow, 0); row <= lastrow; ++row)
        fetches[row] = adapter::damagerecord::fetchbits{};
    firstrow = SCREEN_HEIGHT;
    lastrow = -1;
}

} // namespace host
