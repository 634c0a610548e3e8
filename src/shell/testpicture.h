// A picture that exercises the display until the editor's screens exist.
//
// Layout of the shown page (colour indices, default palette):
//   swatches: colour c fills x = 8 + (c % 16) * 8 .. +6, y = 8 + (c / 16) * 8 .. +6
//             (a 7 x 7 square; the grid spans x 8..134, y 8..134 on colour 0)
//
// It sets the mode, draws, waits for a key or a close request, restores the
// text mode and prints the banner. Returns the exit status: 0, or 2 without
// a display.
#pragma once

int showtestpicture();
