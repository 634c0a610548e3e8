/*
 * Carries out undo and redo from the keyboard. historykey looks the key up in the table, whose
 * rows lead to undolaststep or redolaststep; both hand their history function and texts to step,
 * which applies the change, redraws, sets the modified flag and reports.
 */
#include "document/undoredo.h"

#include "document/colourtransfer.h"
#include "document/document.h"
#include "document/history.h"
#include "document/historytexts.h"
#include "document/savedcopy.h"
#include "document/tileimages.h"
#include "input/keys.h"
#include "ui/keytable.h"
#include "ui/message.h"
#include "ui/screen.h"

#include <cstdio>

namespace {

char outcome[64];

// The display in step with what the step changed, then the screen's own views.
void showchanges(int changed) {
    // changed is a set of bits, so one step may refresh both tiles and palette; appliedtile limits
    // the redraw to the tiles the step touched.
    if (changed & CHANGED_TILES)
        for (int t = 0; t < 256; ++t)
            if (appliedtile(t)) updatetileimage(t);
    if (changed & CHANGED_COLOURS) setpalette();
    screendocumentchanged(changed);
}

// apply returns 0 when there is no step to take, a negative number when memory ran out, else the
// CHANGED_ bits. The first two only report, leaving display and modified flag alone.
void step(int (*apply)(), const char* done, const char* nothing) {
    const int changed = apply();
    if (changed == 0) {
        reportmessage(nothing);
        return;
    }
    if (changed < 0) {
        reportmessage(historyoutofmemory);
        return;
    }
    showchanges(changed);
    // The redraws mark the document changed; whether it is, the copy saved last tells.
    document.modified = differsfromsaved();
    // A text longer than 63 characters is cut to fit outcome.
    std::snprintf(outcome, sizeof outcome, done, appliedlabel());
    reportmessage(outcome);
}

} // namespace

void undolaststep() {
    step(undostep, undoneformat, nothingtoundo);
}

void redolaststep() {
    step(redostep, redoneformat, nothingtoredo);
}

namespace {

// KEY_CTRLZ has two rows, told apart by the shift state.
constexpr keyrow rows[] = {
    {KEY_CTRLZ, does<undolaststep>,
     "undo the last change to the tiles, the cluster, the map or the colours", nullptr, UNSHIFTED},
    {KEY_CTRLY, does<redolaststep>, "redo the last change undone"},
    {KEY_CTRLZ, does<redolaststep>, "redo the last change undone", nullptr, SHIFTED},
};

} // namespace

const keytable historykeytable = rows;

int historykey(int key, int shift) {
    return runkey(historykeytable, key, shift);
}
