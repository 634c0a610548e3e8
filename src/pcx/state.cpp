/*
 * Resets the shared PCX state by assigning a fresh record.
 */
#include "pcx/state.h"

// Both object pointers become null, so the screens need creating again.
void resetpcx() {
    pcx = pcxstate{};
}
