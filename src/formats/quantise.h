// True colours into colour indices: a palette made from a picture by median
// cut, and each pixel given its nearest palette entry, with or without
// Floyd-Steinberg error diffusion.
#pragma once

#include "formats/colourimage.h"
#include "formats/indexedimage.h"

#include <vector>

// At most count colours that stand for the picture's opaque pixels (alpha
// 128 or more). Components are first cut to their top bits bits (1 to 8),
// so that colours the palette cannot tell apart count as one; the results
// are those values widened back to 8 bits with the top bits repeated below.
// A picture of no more distinct colours than count gets each of them.
std::vector<rgbcolour> mediancut(const colourimage& image, int count, int bits);

// How the error of a pixel is spread with dither set: within blocks of
// width x height pixels from the top left (0 x 0: the whole picture). With
// bits (1 to 6) set, a pixel whose colour the palette holds at bits bits a
// component (its top bits equal) takes that entry, dither or not, and no
// error goes from or to it (0: every pixel takes its nearest entry).
struct diffusion {
    int width = 0;
    int height = 0;
    int bits = 0;
};

// Each pixel as the palette entry nearest to it by squared distance in
// 8-bit red, green and blue (the lowest entry among equals); a pixel whose
// alpha is below 128 becomes transparent. With dither set, each pixel's
// error is spread over its neighbours to the right and below
// (Floyd-Steinberg), as spread says. The result has no palette of its own.
indexedimage nearestcolours(const colourimage& image, const std::vector<rgbcolour>& palette,
                            int dither, int transparent, const diffusion& spread = {});
