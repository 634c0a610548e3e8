/*
 * Opens a history step and notes the state it covers, so call it before the edit changes anything.
 */
#include "tileeditor/steps.h"

#include "document/history.h"
#include "tileeditor/distinct.h"

void beginedit(int kind, int tile, const char* format, int a, int b) {
    beginstep(format, a, b);
    if (kind == UNDO_LAYOUT)
        notecluster();
    else if (kind == UNDO_CLUSTERTILES)
        eachdistinctclustertile([](int t, int) { notetile(t); });
    else
        notetile(tile);
}
