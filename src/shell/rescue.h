// Ending the program when it is stopped from outside: a signal (TERM, HUP,
// QUIT) or the loss of the display. A modified document is first written
// whole as a rescue copy beside the data file (document/rescue.h); then the
// input and the display are given back, the error output says where the copy
// went, and the program ends with 128 + the signal's number, or 1 for a lost
// display. Without unsaved changes it just ends.
#pragma once

// Makes the above the host's stop hook.
void installrescue();
