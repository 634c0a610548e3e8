/*
 * Passes the 768-byte colour map between the document and the display. swaphues and loadhues
 * change it inside a history step and send it once the step is closed.
 */
#include "document/colourtransfer.h"

#include "display/dac.h"
#include "document/document.h"
#include "document/history.h"
#include "document/historytexts.h"

#include <algorithm>
#include <utility>

void readpalette() {
    readcolours(0, 256, &document.colourmap[0][0]);
}

void setpalette() {
    writecolours(0, 256, &document.colourmap[0][0]);
}

void sethue(int n) {
    writecolour(n, document.colourmap[n][0], document.colourmap[n][1], document.colourmap[n][2]);
}

void savehues() {
    std::copy_n(&document.colourmap[0][0], 768, &document.huebackup[0][0]);
}

void swaphues() {
    beginstep(swaphuesstep);
    // Noted before the swap, while the map still holds the old colours.
    notecolours(0, 255);
    std::swap_ranges(&document.colourmap[0][0], &document.colourmap[0][0] + 768,
                     &document.huebackup[0][0]);
    endstep();
    setpalette();
}

void loadhues(const std::uint8_t* table) {
    beginstep(loadhuesstep);
    notecolours(16, 255);
    // Skips 48 bytes and copies 720, so entries 0 to 15 keep their colours.
    std::copy(table + 16 * 3, table + 256 * 3, &document.colourmap[16][0]);
    endstep();
    setpalette();
}
