// The parts of the picture that changed since the last frame was shown,
// gathered from the adapter's damage until a host presents, and handed out
// as a few rectangles of screen pixels.
#pragma once

#include "platform/adapter/damage.h"

#include <vector>

namespace host {

// Screen pixels x .. x + width - 1, y .. y + height - 1.
struct screenarea {
    int x, y, width, height;
    bool operator==(const screenarea&) const = default;
};

class changes {
  public:
    // More rectangles than this are shown as the one that holds them all.
    static constexpr std::size_t MOST_AREAS = 16;

    void add(const adapter::damagerecord& damage);
    void addwhole() { whole = true; }
    bool pending() const { return whole || firstrow <= lastrow; }
    bool wholeframe() const { return whole; }
    // The rows from the first changed to the last (all of them for the whole frame).
    int toprow() const { return whole ? 0 : firstrow; }
    int bottomrow() const { return whole ? adapter::SCREEN_HEIGHT - 1 : lastrow; }
    // Rows with the same changed runs of fetches, one above the other, make one rectangle.
    std::vector<screenarea> areas() const;
    void areas(std::vector<screenarea>& into) const; // the same into a vector kept for it
    void clear();

  private:
    bool whole = true;
    int firstrow = adapter::SCREEN_HEIGHT;
    int lastrow = -1;
    std::array<adapter::damagerecord::fetchbits, adapter::SCREEN_HEIGHT> fetches{};
};

} // namespace host
