#include "document/colourtransfer.h"

#include <algorithm>
#include <utility>

#include "display/dac.h"
#include "document/document.h"

void readpalette() {
    readcolours(0, 256, &colourmap[0][0]);
}

void setpalette() {
    writecolours(0, 256, &colourmap[0][0]);
}

void sethue(int n) {
    writecolour(n, colourmap[n][0], colourmap[n][1], colourmap[n][2]);
}

void savehues() {
    std::copy_n(&colourmap[0][0], 768, &huebackup[0][0]);
}

void swaphues() {
    std::swap_ranges(&colourmap[0][0], &colourmap[0][0] + 768, &huebackup[0][0]);
    setpalette();
}

void loadhues(const std::uint8_t* table) {
    std::copy(table + 16 * 3, table + 256 * 3, &colourmap[16][0]);
    setpalette();
}
