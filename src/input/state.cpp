/*
 * Assigns a fresh record, which frees both pointer buffers and removes the hooks.
 */
#include "input/state.h"

void resetinput() {
    input = inputstate{};
}
