// The program's screens, made known to the screen framework.
#pragma once

// Registers every screen's record under its name.
void registerscreens();
