/*
 * Checks that the colour map and its backup in the shared document travel correctly to and from
 * the adapter's 256 colour registers. Each test sets mode 0x13, prepares the document's tables,
 * calls the transfer functions, then compares document and registers with known values. Filling a
 * table changes only memory, so the registers match it afterwards because the function under test
 * sent it. Document and adapter are global state, so each test sets up what it compares.
 */
#include "document/colourtransfer.h"
#include "document/document.h"
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using colourtable = std::uint8_t[256][3];

// Two colour tables that differ in every byte, all values 0..63.
void filltable(colourtable& table, int seed) {
    // The value is the flat byte index plus the seed, modulo 64: with seed 5, entry 20 starts at
    // 60 + 5 = 65, stored as 1. Two seeds differ in every byte unless they are a multiple of 64
    // apart.
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k)
            table[i][k] = static_cast<std::uint8_t>((i * 3 + k + seed) % 64);
}

// The comparison does not mask, so the table must hold values of 0..63. A failed ASSERT leaves
// only this helper; the calling test runs on.
void expectdacholds(const colourtable& table) {
    for (int i = 0; i < 256; ++i) {
        const adapter::dacentry entry = adapter::dac(i);
        ASSERT_EQ(entry.red, table[i][0]) << "entry " << i;
        ASSERT_EQ(entry.green, table[i][1]) << "entry " << i;
        ASSERT_EQ(entry.blue, table[i][2]) << "entry " << i;
    }
}

void expectequal(const colourtable& a, const colourtable& b) {
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(a[i][k], b[i][k]) << "entry " << i << " component " << k;
}

TEST(ColourTransfer, StartUpReadsTheModePaletteAndBacksItUp) {
    bios::setmode(0x13);
    readpalette();
    savehues();
    const std::uint8_t* palette = bios::defaultpalette();
    // The mode palette is flat, three bytes to an entry: byte 100 is component 1 of entry 33.
    for (int i = 0; i < 768; ++i) {
        ASSERT_EQ(document.colourmap[i / 3][i % 3], palette[i]) << "byte " << i;
        ASSERT_EQ(document.huebackup[i / 3][i % 3], palette[i]) << "byte " << i;
    }
}

TEST(ColourTransfer, SetPaletteSendsTheWholeMap) {
    bios::setmode(0x13);
    filltable(document.colourmap, 5);
    setpalette();
    expectdacholds(document.colourmap);
}

TEST(ColourTransfer, SetHueSendsOneEntryMaskedToSixBits) {
    bios::setmode(0x13);
    readpalette();
    const adapter::dacentry neighbour = adapter::dac(41);
    // Two components exceed six bits: 69 & 63 is 5 and 200 & 63 is 8, while 63 passes unchanged.
    document.colourmap[42][0] = 64 + 5;
    document.colourmap[42][1] = 200;
    document.colourmap[42][2] = 63;
    sethue(42);
    const adapter::dacentry entry = adapter::dac(42);
    EXPECT_EQ(entry.red, 5);
    EXPECT_EQ(entry.green, 200 & 63);
    EXPECT_EQ(entry.blue, 63);
    EXPECT_EQ(adapter::dac(41).red, neighbour.red);
}

TEST(ColourTransfer, LoadHuesLeavesTheFixedSixteen) {
    bios::setmode(0x13);
    colourtable before;
    colourtable table;
    filltable(document.colourmap, 0);
    filltable(before, 0);
    filltable(table, 17);
    loadhues(&table[0][0]);
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(document.colourmap[i][k], i < 16 ? before[i][k] : table[i][k])
                << "entry " << i;
    // The sixteen kept entries must reach the registers too, not only the loaded ones.
    expectdacholds(document.colourmap);
}

TEST(ColourTransfer, SwapHuesTwiceRestoresBoth) {
    bios::setmode(0x13);
    colourtable map;
    colourtable backup;
    filltable(map, 1);
    filltable(backup, 30);
    filltable(document.colourmap, 1);
    filltable(document.huebackup, 30);

    // The swap also sends the new map, so the registers now show the former backup.
    swaphues();
    expectequal(document.colourmap, backup);
    expectequal(document.huebackup, map);
    expectdacholds(backup);

    swaphues();
    expectequal(document.colourmap, map);
    expectequal(document.huebackup, backup);
    expectdacholds(map);
}

} // namespace
