#include "pcx/pictureimport.h"

#include "base/geometry.h"
#include "display/blit.h"
#include "display/video.h"
#include "document/colourtransfer.h"
#include "document/document.h"
#include "document/regularfile.h"
#include "formats/colours.h"
#include "formats/picturereaders.h"
#include "formats/quantise.h"
#include "input/pointer.h"
#include "pcx/importpcx.h"
#include "pcx/state.h"
#include "pcx/texts.h"
#include "ui/message.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int fixedcolours = 16; // entries 0 to 15 never come from a picture
constexpr int colourbits = 6;    // the colour map's components

// The PCX import's refusals by size: larger than the screen, smaller than a tile.
const char* sizerefusal(int width, int height) {
    if (width > PCX_MAXWIDTH || height > PCX_MAXHEIGHT) return pcxmessage(PCX_TOOLARGE);
    if (width < geometry.tilewidth || height < geometry.tileheight) return pcxmessage(PCX_TOOSMALL);
    return nullptr;
}

// The palette into pcx.pcxpalette at 6 bits; entries it lacks keep the
// colour map's, so that a short palette changes only the colours it has.
void keeppalette(const std::vector<rgbcolour>& palette) {
    std::memcpy(pcx.pcxpalette, document.colourmap, sizeof pcx.pcxpalette);
    for (std::size_t i = 0; i < palette.size() && i < 256; ++i)
        for (std::size_t c = 0; c < 3; ++c)
            pcx.pcxpalette[3 * i + c] = sixbit(palette[i][c]);
}

// With the Colours option on: the palette's entries 16 to 255 into the
// colour map, the old colours kept for undo.
void takecolours() {
    if (!document.coloursoption) return;
    savehues();
    loadhues(pcx.pcxpalette);
    if (std::memcmp(document.colourmap, document.huebackup, sizeof document.colourmap) != 0)
        document.modified = 1;
}

// The picture's colour indices: an indexed picture's own, or each pixel's
// nearest colour-map entry, after the picture's colours are taken.
indexedimage indicesof(anypicture& picture) {
    if (picture.indexed) {
        keeppalette(picture.image.palette);
        takecolours();
        return std::move(picture.image);
    }
    if (document.coloursoption) {
        const std::vector<rgbcolour> cut =
            mediancut(picture.colours, 256 - fixedcolours, colourbits);
        std::vector<rgbcolour> made(fixedcolours + cut.size());
        std::copy(cut.begin(), cut.end(), made.begin() + fixedcolours);
        keeppalette(made);
        takecolours();
    }
    return nearestcolours(picture.colours, colourmappalette(), 0, 0);
}

void drawpicture(const indexedimage& image) {
    const int page = display.drawpage;
    setdrawpage(PCX_PAGE);
    putimage(image.pixels.data(), image.width, image.height, 0, 0);
    setdrawpage(page);
}

} // namespace

int importanypicture(const char* name) {
    const picturereader* reader = nullptr;
    std::string error;
    if (!choosepicturereader(name, reader, error)) {
        reportmessage(pcxtexts::fileopenfailed);
        return 0;
    }
    // A PCX file, and one no reader takes, as the PCX import has always taken them.
    if (reader == nullptr || std::strcmp(reader->format, "PCX") == 0) return importpcx(name);
    std::FILE* file = readregular(name);
    if (file == nullptr) {
        reportmessage(pcxtexts::fileopenfailed);
        return 0;
    }
    pictureheader header;
    const int known = reader->readheader(file, header, error);
    std::fclose(file);
    if (!known) {
        reportmessage(pcxmessage(PCX_READERROR));
        return 0;
    }
    if (const char* refusal = sizerefusal(header.width, header.height)) {
        reportmessage(refusal);
        return 0;
    }
    anypicture picture;
    std::string warning;
    if (!reader->decode(name, sizerefusal, picture, warning, error)) {
        reportmessage(pcxmessage(PCX_READERROR));
        return 0;
    }
    hidepointer();
    const indexedimage image = indicesof(picture);
    drawpicture(image);
    pcx.pcxheader = pcxfileheader{};
    pcx.pcxheader.width = static_cast<std::int16_t>(image.width);
    pcx.pcxheader.height = static_cast<std::int16_t>(image.height);
    pcx.pcxheader.xmax = static_cast<std::int16_t>(image.width - 1);
    pcx.pcxheader.ymax = static_cast<std::int16_t>(image.height - 1);
    showpointer();
    return 1;
}
