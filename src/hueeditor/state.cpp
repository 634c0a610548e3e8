/*
 * Assigns a fresh record over the old one, so the object pointers become null and nothing they
 * pointed to is freed here.
 */
#include "hueeditor/state.h"

void resethueeditor() {
    hueeditor = hueeditorstate{};
}
