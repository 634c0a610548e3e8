// The display adapter: four 64 KB planes behind one 64 KB memory window,
// the register groups the display code programs, and the 256-entry DAC.
//
// The display code reaches it the way a program reaches real hardware:
// index/data writes to the register ports, and byte reads and writes in the
// memory window at segment A000h. Hosts and tests may look at the planes,
// the DAC and the scan directly.
#pragma once

#include "platform/adapter/crtc.h"
#include "platform/adapter/dac.h"
#include "platform/adapter/damage.h"
#include "platform/adapter/graphics.h"
#include "platform/adapter/memory.h"
#include "platform/adapter/ports.h"
#include "platform/adapter/sequencer.h"
#include "platform/adapter/status.h"

namespace adapter {

bool graphicsmode(); // true while mode 13h (unchained or not) is set

} // namespace adapter
