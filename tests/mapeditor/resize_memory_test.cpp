// A resize that finds no memory for the larger map: the map stays as it was,
// the frame goes, and the message says so.
#include "document/document.h"
#include "scenario/mapscreen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>

namespace {

// Blocks of this size or more are refused while the flag is set; the
// editor's own allocations at start-up are all smaller.
constexpr std::size_t REFUSED = 40000;
bool refuselarge = false;

} // namespace

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (refuselarge && size >= REFUSED) return nullptr;
    try {
        return ::operator new[](size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

TEST(ResizeWithoutMemory, KeepsTheMapAndSaysOutOfMemory) {
    const mapscreen::Tiles tiles{16};
    refuselarge = true;
    const auto run = testsupport::runscenario(
        mapscreen::enter + "key w\nwait 1\ndrag right 160 100 319 199\nkey y\nwait 1\n" +
            "move 312 190\nwait 1\n",
        mapscreen::withmap(tiles, 100, 60));
    EXPECT_EQ(run.message, "out of memory");
    EXPECT_EQ(document.mapcols, 100);
    EXPECT_EQ(document.maprows, 60);
    EXPECT_EQ(document.modified, 0);
    EXPECT_EQ(document.mapblock[59 * 100 + 99], mapfiles::pattern(99, 59));
    // The frame from the origin to the far corner is gone: the map's top row,
    // past the view's frame, and the object's border where its far sides ran.
    for (int c = tiles.viewcols(); c < 100; c += 7)
        EXPECT_EQ(run.pixel(16 + c, 16), mapfiles::pattern(c, 0)) << c;
    EXPECT_EQ(run.pixel(16 + 288, 16 + 100), 12);
    EXPECT_EQ(run.pixel(16 + 200, 16 + 168), 12);
    EXPECT_EQ(run.pixel(16 + 200, 16 + 100), 0);
}
