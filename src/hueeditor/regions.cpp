/*
 * Changes the selected entries of the colour map as a group: a blend between two corners, or a
 * table lookup for dimming and brightening. Each edit refuses fixed corner colours first, then
 * opens a step, rewrites the entries, closes the step and sets the palette once for all of them.
 * selection() and eachselected() turn curhue and endhue into the cells to visit.
 */
#include "hueeditor/regions.h"

#include "document/colourtransfer.h"
#include "document/document.h"
#include "document/history.h"
#include "hueeditor/composition.h"
#include "hueeditor/refusal.h"
#include "hueeditor/state.h"
#include "hueeditor/texts.h"
#include "ui/draw.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int COMPONENTMASK = 0x3F; // what the adapter takes of a component

// The selected cells' rectangle, corners included.
struct huerect {
    int c1, r1, c2, r2;
};

// A single hue becomes a rectangle of one cell. The rows need no sorting as long as curhue is not
// above endhue, which selecthues() ensures.
huerect selection() {
    const int last = hueeditor.endhue < 0 ? hueeditor.curhue : hueeditor.endhue;
    return {std::min(hueeditor.curhue % HUEMAP_COLS, last % HUEMAP_COLS),
            hueeditor.curhue / HUEMAP_COLS,
            std::max(hueeditor.curhue % HUEMAP_COLS, last % HUEMAP_COLS), last / HUEMAP_COLS};
}

// Every entry of the selection, row by row, each row from the left.
template <typename F> void eachselected(F f) {
    const huerect s = selection();
    for (int r = s.r1; r <= s.r2; ++r)
        for (int c = s.c1; c <= s.c2; ++c)
            f(r * HUEMAP_COLS + c);
}

// Opens the step of an edit of the selection and notes its entries.
void beginselectionstep(const char* single, const char* region) {
    if (hueeditor.endhue < 0)
        beginstep(single, hueeditor.curhue);
    else
        beginstep(region, hueeditor.curhue, hueeditor.endhue);
    notecolours(hueeditor.curhue, hueeditor.endhue < 0 ? hueeditor.curhue : hueeditor.endhue);
}

// The tables have 64 entries and the mask keeps the index within 0 to 63. A component of 40
// becomes 36 through dimtable and 44 through brighttable.
void applytable(const huetable& table, const char* single, const char* region) {
    if (hueeditor.curhue < 0) return;
    if (fixedhue(hueeditor.curhue) || (hueeditor.endhue >= 0 && fixedhue(hueeditor.endhue))) {
        refusefixed();
        return;
    }
    beginselectionstep(single, region);
    eachselected([&](int entry) {
        for (std::uint8_t& component : document.colourmap[entry])
            component = table[component & COMPONENTMASK];
    });
    endstep();
    setpalette();
    drawobject(hueeditor.huecomposition);
    huemessage();
    document.modified = 1;
}

} // namespace

void blendhues() {
    if (hueeditor.curhue < 0 || hueeditor.endhue < 0) return;
    if (fixedhue(hueeditor.curhue) || fixedhue(hueeditor.endhue)) {
        refusefixed();
        return;
    }
    const huerect s = selection();
    const int n = (s.c2 - s.c1 + 1) * (s.r2 - s.r1 + 1);
    // Start and step are worked out before the loop, which overwrites entries of the region.
    int start[3];
    float step[3];
    for (int i = 0; i < 3; ++i) {
        start[i] = document.colourmap[hueeditor.curhue][i];
        step[i] = static_cast<float>(document.colourmap[hueeditor.endhue][i] - start[i]) /
                  static_cast<float>(n);
    }
    beginselectionstep(blendstep, blendstep);
    int k = 0;
    eachselected([&](int entry) {
        // The last cell is left as it is, since the steps stop short of it. From 20 to 10 over
        // four cells the step is -2.5, and the values are 20, 18, 15 and the untouched 10.
        if (k < n - 1)
            for (int i = 0; i < 3; ++i) {
                // Exact: a float's 24 bits times k fit a double.
                const double product = static_cast<double>(k) * static_cast<double>(step[i]);
                // Truncation is towards zero, so falling and rising runs both round towards the
                // start value.
                document.colourmap[entry][i] =
                    static_cast<std::uint8_t>(start[i] + static_cast<int>(std::trunc(product)));
            }
        ++k;
    });
    endstep();
    setpalette();
    document.modified = 1;
}

void dimhues() {
    applytable(dimtable, dimstep, dimregionstep);
}

void brighthues() {
    applytable(brighttable, brightstep, brightregionstep);
}

void undohues() {
    // Comes first because the bars and the message read the colour map.
    swaphues();
    drawobject(hueeditor.huecomposition);
    huemessage();
}
