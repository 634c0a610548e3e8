/*
 * Moves the 256 three-byte hues between colourmap, the display adapter and the copy in huebackup.
 * Changing colourmap alone shows nothing until sethue or setpalette sends it out.
 */
#include "hueeditor/colourtransfer.h"

#include <algorithm>
#include <utility>

#include "document/document.h"
#include "platform/adapter/bios.h"

void readpalette() {
    bios::readdacblock(0, 256, &colourmap[0][0]);
}

void setpalette() {
    bios::setdacblock(0, 256, &colourmap[0][0]);
}

void sethue(int n) {
    constexpr std::uint8_t LOW6 = 0x3F;
    bios::setdacregister(static_cast<std::uint8_t>(n), colourmap[n][0] & LOW6,
                         colourmap[n][1] & LOW6, colourmap[n][2] & LOW6);
}

void savehues() {
    std::copy_n(&colourmap[0][0], 768, &huebackup[0][0]);
}

void swaphues() {
    std::swap_ranges(&colourmap[0][0], &colourmap[0][0] + 768, &huebackup[0][0]);
    setpalette();
}

// Copying starts at byte 48, so entries 0 to 15 keep their present colours.
void loadhues(const std::uint8_t* table) {
    std::copy(table + 16 * 3, table + 256 * 3, &colourmap[16][0]);
    setpalette();
}
