/*
 * Follows changed video memory from the adapter's damage record to the rectangles that the host
 * redraws. The unit is a fetch: one address across the four planes, which is four pixels, with 80
 * to a row. Most tests unchain the adapter, write chosen fetches, hand the resulting record to
 * host::changes and compare its areas with what was written. The last one checks that converting a
 * single area gives the same pixels as converting the whole frame.
 */
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"
#include "platform/host/changes.h"
#include "platform/host/frame.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using fetchat = std::pair<int, int>; // row, fetch

// The mode set comes first because it puts the chained register values back. Each word write
// carries the index in its low byte and the value in its high byte. With map mask 0x0F, one memory
// write then reaches all four pixels of a fetch.
void unchain() {
    bios::setmode(0x13);
    adapter::outportw(adapter::SEQUENCER_INDEX, 0x06 << 8 | adapter::SEQ_MEMORY_MODE);
    adapter::outportw(adapter::CRTC_INDEX, 0xE3 << 8 | adapter::CRTC_MODE_CONTROL);
    adapter::outportw(adapter::CRTC_INDEX, 0x00 << 8 | adapter::CRTC_UNDERLINE_LOCATION);
    adapter::outportw(adapter::SEQUENCER_INDEX, 0x0F << 8 | adapter::SEQ_MAP_MASK);
}

// Writes a value that is not there yet into each fetch of page 0.
adapter::damagerecord write(const std::set<fetchat>& fetches) {
    // Throws away damage left by the mode set or earlier writes, so the returned record holds
    // these fetches alone.
    adapter::takedamage();
    for (const auto& [row, fetch] : fetches) {
        // Row 9, fetch 79 gives 9 * 80 + 79 = 799.
        const auto offset = static_cast<std::uint16_t>(row * 80 + fetch);
        adapter::writememory(0xA000, offset,
                             static_cast<std::uint8_t>(adapter::planebyte(0, offset) + 1));
    }
    return adapter::takedamage();
}

// A block of fetches: rows top..bottom, fetches left..right.
std::set<fetchat> block(int top, int bottom, int left, int right) {
    // Both ends are inclusive: block(20, 23, 62, 65) holds 4 x 4 = 16 fetches.
    std::set<fetchat> s;
    for (int r = top; r <= bottom; ++r)
        for (int f = left; f <= right; ++f)
            s.insert({r, f});
    return s;
}

// Fetches in both blocks are kept once, as when the old and new places of the pointer overlap.
std::set<fetchat> join(std::set<fetchat> a, const std::set<fetchat>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The fetches the areas cover, each once.
std::multiset<fetchat> covered(const std::vector<host::screenarea>& areas) {
    // A multiset keeps duplicates, so a fetch covered by two areas is counted twice and fails the
    // comparison.
    std::multiset<fetchat> s;
    for (const host::screenarea& a : areas) {
        EXPECT_EQ(a.x % 4, 0);
        EXPECT_EQ(a.width % 4, 0);
        for (int y = a.y; y < a.y + a.height; ++y)
            for (int x = a.x; x < a.x + a.width; x += 4)
                s.insert({y, x / 4});
    }
    return s;
}

} // namespace

TEST(changes, TheDamageRecordKeepsEachChangedFetch) {
    unchain();
    // Row 8 lies between the first and last changed rows but has no change, so the row range alone
    // is not enough.
    const adapter::damagerecord d = write({{7, 3}, {9, 79}});
    EXPECT_EQ(d.firstrow, 7);
    EXPECT_EQ(d.lastrow, 9);
    for (int row = 0; row < 200; ++row)
        for (int fetch = 0; fetch < 80; ++fetch)
            EXPECT_EQ(d.changed(row, fetch), (row == 7 && fetch == 3) || (row == 9 && fetch == 79))
                << row << ", " << fetch;
    EXPECT_FALSE(adapter::takedamage().changed(7, 3)) << "taken once";
}

TEST(changes, TheAreasCoverExactlyTheChangedFetches) {
    unchain();
    const std::vector<std::set<fetchat>> cases{
        block(100, 107, 25, 26),                                // the pointer at rest
        join(block(100, 107, 25, 26), block(103, 110, 25, 27)), // moved down and right
        join(block(10, 17, 2, 3), block(150, 157, 70, 71)),     // far apart
        join(block(0, 0, 0, 79), block(199, 199, 0, 0)),        // the corners
        join(block(40, 60, 10, 12), block(40, 60, 30, 31)),     // side by side
        join(block(20, 23, 62, 65), block(24, 24, 64, 64)),     // across a word of the record
    };
    for (const std::set<fetchat>& changed : cases) {
        host::changes changes;
        // A new object asks for the whole frame; without this call the areas would not reflect the
        // record.
        changes.clear();
        changes.add(write(changed));
        ASSERT_TRUE(changes.pending());
        const std::vector<host::screenarea> areas = changes.areas();
        const std::multiset<fetchat> got = covered(areas);
        // Equality rules out missing, extra and doubly covered fetches at once.
        EXPECT_EQ(got, std::multiset<fetchat>(changed.begin(), changed.end()));
        EXPECT_LE(areas.size(), 4u);
    }
}

TEST(changes, GatheredDamageAddsUpUntilCleared) {
    unchain();
    host::changes changes;
    EXPECT_TRUE(changes.wholeframe()) << "nothing shown yet";
    changes.clear();
    EXPECT_FALSE(changes.pending());
    changes.add(write(block(5, 5, 1, 1)));
    changes.add(write(block(6, 6, 1, 1)));
    // Fetch 1 starts at x = 4, and the two records, for rows 5 and 6, merge into one area 4 wide
    // and 2 high.
    EXPECT_EQ(changes.areas(), (std::vector<host::screenarea>{{4, 5, 4, 2}}));
    changes.clear();
    EXPECT_FALSE(changes.pending());
    EXPECT_TRUE(changes.areas().empty());
    changes.addwhole();
    EXPECT_EQ(changes.areas(), (std::vector<host::screenarea>{{0, 0, 320, 200}}));
}

TEST(changes, ManyScatteredChangesBecomeOneRectangle) {
    unchain();
    std::set<fetchat> dots;
    for (int k = 0; k < 20; ++k)
        dots.insert({10 + 3 * k, 5 + 2 * k});
    host::changes changes;
    changes.clear();
    changes.add(write(dots));
    // The dots span rows 10 to 67 and fetches 5 to 43: x = 5 * 4 = 20, 39 fetches wide and 58 rows
    // high.
    EXPECT_EQ(changes.areas(), (std::vector<host::screenarea>{{20, 10, 4 * 39, 58}}));
}

TEST(changes, AnAreaIsConvertedAloneAndAsTheWholeFrameWouldBe) {
    unchain();
    for (int k = 0; k < 4; ++k)
        for (std::uint32_t a = 0; a < 16000; ++a)
            adapter::plane(k)[a] = static_cast<std::uint8_t>(a * 5 + k * 3);
    const host::pixellookup colours = host::daclookup();
    constexpr int scale = 3;
    constexpr int pitch = 320 * scale;
    std::vector<std::uint32_t> whole(static_cast<std::size_t>(pitch) * 200 * scale);
    host::convertframe(whole.data(), pitch, scale, colours);
    // The filler has a nonzero top byte, unlike the 0x00RRGGBB colours from the DAC, so an
    // untouched pixel cannot pass for a converted one.
    std::vector<std::uint32_t> part(whole.size(), 0xDEADBEEF);
    // Pixels 41 to 50 widen to whole fetches, 40 to 51, which at scale 3 are output columns 120 to
    // 155.
    const host::screenarea area{41, 30, 10, 7}; // fetches 10 to 12
    host::convertarea(part.data(), pitch, scale, colours, area);
    for (int y = 0; y < 200 * scale; ++y) {
        for (int x = 0; x < pitch; ++x) {
            const bool inside =
                y >= 30 * scale && y < 37 * scale && x >= 40 * scale && x < 52 * scale;
            const std::size_t i = static_cast<std::size_t>(y) * pitch + x;
            ASSERT_EQ(part[i], inside ? whole[i] : 0xDEADBEEF) << x << ", " << y;
        }
    }
}
