// Pictures brought into the document: read by their first bytes (a PNG of
// any colour type, or a PCX picture as the editor reads it) and given the
// colour map's indices.
#pragma once

#include "formats/indexedimage.h"
#include "tool/invocation.h"

#include <string>

// What the import's options say about colours.
struct colourchoice {
    int take;   // --colours: entries 16 to 255 from the picture
    int dither; // --dither: Floyd-Steinberg for true-colour pictures
};

colourchoice colourchoiceof(const invocation& call);

// Reads the picture as colour-map indices. An indexed picture keeps its
// indices, and with take set gives its palette's entries 16 to 255. A
// true-colour picture has each pixel mapped to the nearest entry of the
// colour map (alpha below half giving colour 0), after, with take set, a
// palette of at most 240 colours made from it by median cut has been put in
// entries 16 to 255. check is asked with the size before the pixels are
// read. 1, or 0 with the reason in error; a warning for the user may be set
// either way.
int readimportpicture(const std::string& name, const colourchoice& colours, const sizecheck& check,
                      indexedimage& image, std::string& warning, std::string& error);
