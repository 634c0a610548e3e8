// The drawn pointer: its shape, whether it is on the screen, and the block of
// the screen it covers are in the input's record.
#pragma once

#include "input/pointer.h"
#include "input/state.h"
