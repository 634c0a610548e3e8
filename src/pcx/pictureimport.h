// The editor's Import of any picture the picture readers' table takes: a
// PCX file exactly as importpcx takes it, any other picture (a PNG) decoded
// onto display page 1 for the same PCX screens.
#pragma once

// 1 when the picture is on page 1 with its size in pcx.pcxheader; 0 when
// it was refused or the file did not open. Indexed pictures keep their
// indices and give their palette, true colours become the colour map's
// nearest entries; with the Colours option on, entries 16 to 255 are taken
// from the palette (or, for true colours, made from the picture) after the
// colour map is kept for undo, as for PCX. Reports every outcome but
// success, in the PCX import's words.
int importanypicture(const char* name);
