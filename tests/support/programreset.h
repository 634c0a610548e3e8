// Putting the whole program back as a fresh process has it, so that the cases
// of a table of whole-program runs can share one process.
#pragma once

namespace testsupport {

// Stops the input (giving the keyboard and the mouse back), forgets what the
// host bridge holds for the program (a close request, dropped files, idle
// passes), empties the key buffer and the history, and resets every layer's
// record, freeing what the records own.
void resetprogram();

} // namespace testsupport
