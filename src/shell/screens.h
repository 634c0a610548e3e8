// The program's screens, made known to the screen framework.
#pragma once

struct screen;

// Registers every screen's record under its name: nullptr, or the screen
// that could not be (no name, or a name taken), which ends start-up.
const screen* registerscreens();
