#include "platform/host/changes.h"

#include <algorithm>

namespace host {

namespace {

using adapter::ROW_FETCHES;
using adapter::SCREEN_HEIGHT;
using adapter::SCREEN_WIDTH;
constexpr int FETCH_PIXELS = SCREEN_WIDTH / ROW_FETCHES;

bool fetchchanged(const adapter::Damage::Row& row, int fetch) {
    return (row[fetch / 64] >> (fetch % 64)) & 1;
}

// The runs of changed fetches in one row, as [first, last] pairs.
struct Run {
    int first, last;
};

std::vector<Run> runs(const adapter::Damage::Row& row) {
    std::vector<Run> found;
    for (int f = 0; f < ROW_FETCHES; ++f) {
        if (!fetchchanged(row, f)) continue;
        int last = f;
        while (last + 1 < ROW_FETCHES && fetchchanged(row, last + 1))
            ++last;
        found.push_back(Run{f, last});
        f = last;
    }
    return found;
}

Area bounds(const std::vector<Area>& areas) {
    int left = SCREEN_WIDTH, top = SCREEN_HEIGHT, right = 0, bottom = 0;
    for (const Area& a : areas) {
        left = std::min(left, a.x);
        top = std::min(top, a.y);
        right = std::max(right, a.x + a.width);
        bottom = std::max(bottom, a.y + a.height);
    }
    return Area{left, top, right - left, bottom - top};
}

} // namespace

void Changes::add(const adapter::Damage& damage) {
    whole = whole || damage.wholeframe;
    if (damage.firstrow > damage.lastrow) return;
    firstrow = std::min(firstrow, damage.firstrow);
    lastrow = std::max(lastrow, damage.lastrow);
    for (int row = damage.firstrow; row <= damage.lastrow; ++row) {
        for (int w = 0; w < adapter::Damage::WORDS; ++w)
            fetches[row][w] |= damage.fetches[row][w];
    }
}

std::vector<Area> Changes::areas() const {
    if (whole) return {Area{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}};
    std::vector<Area> done;
    std::vector<Area> open; // rectangles that reach the row above
    for (int row = std::max(firstrow, 0); row <= lastrow; ++row) {
        std::vector<Area> next;
        for (const Run& run : runs(fetches[row])) {
            const Area span{run.first * FETCH_PIXELS, row,
                            (run.last - run.first + 1) * FETCH_PIXELS, 1};
            auto above = std::find_if(open.begin(), open.end(), [&](const Area& a) {
                return a.x == span.x && a.width == span.width;
            });
            if (above != open.end()) {
                ++above->height;
                next.push_back(*above);
                open.erase(above);
            } else {
                next.push_back(span);
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    if (done.size() > MOST_AREAS) return {bounds(done)};
    return done;
}

void Changes::clear() {
    whole = false;
    for (int row = std::max(firstrow, 0); row <= lastrow; ++row)
        fetches[row] = adapter::Damage::Row{};
    firstrow = SCREEN_HEIGHT;
    lastrow = -1;
}

} // namespace host
