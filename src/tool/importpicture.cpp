#include "tool/importpicture.h"

#include "document/document.h"
#include "formats/colours.h"
#include "formats/picturereaders.h"
#include "formats/quantise.h"

#include <algorithm>

namespace {

constexpr int fixedcolours = 16; // entries 0 to 15 never come from a picture
constexpr int madecolours = 256 - fixedcolours;
constexpr int colourbits = 6; // the colour map's components

void takepalette(const std::vector<rgbcolour>& palette) {
    const int count = std::min<int>(static_cast<int>(palette.size()), 256);
    for (int i = fixedcolours; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            document.colourmap[i][c] =
                sixbit(palette[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]);
        }
    }
}

} // namespace

colourchoice colourchoiceof(const invocation& call) {
    return {call.has("--colours"), call.has("--dither")};
}

int readimportpicture(const std::string& name, const colourchoice& colours, const sizecheck& check,
                      indexedimage& image, std::string& warning, std::string& error) {
    anypicture picture;
    if (!readpicture(name.c_str(), check, picture, warning, error)) return 0;
    if (picture.indexed) {
        // A picture without its palette gives none.
        if (!warning.empty() && colours.take)
            warning += "; its colours were not taken";
        else if (colours.take)
            takepalette(picture.image.palette);
        image = std::move(picture.image);
        return 1;
    }
    if (colours.take) {
        const std::vector<rgbcolour> made = mediancut(picture.colours, madecolours, colourbits);
        std::vector<rgbcolour> entries(fixedcolours);
        entries.insert(entries.end(), made.begin(), made.end());
        takepalette(entries);
    }
    image = nearestcolours(picture.colours, colourmappalette(), colours.dither, 0);
    return 1;
}
