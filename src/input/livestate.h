// State shared by the input sources, the poll and the pointer drawing: the
// live pointer position and buttons are in the input's record.
#pragma once

#include "input/state.h"
