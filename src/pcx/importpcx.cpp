/*
 * Decodes a PCX file pixel by pixel onto its own page and, if the option is on, moves the palette
 * into the colour map. importpcx opens the file by name and hands it to importpcxfile, which reads
 * it through readpcx and closes it on every path.
 */
#include "pcx/importpcx.h"

#include "display/primitives.h"
#include "display/video.h"
#include "document/colourtransfer.h"
#include "document/document.h"
#include "document/regularfile.h"
#include "input/pointer.h"
#include "pcx/state.h"
#include "pcx/texts.h"
#include "ui/message.h"

#include <cstring>

namespace {

void drawonpage(void*, int x, int y, std::uint8_t value) {
    drawpixel(x, y, value);
}

} // namespace

int readpcx(std::FILE* file, pcxfileheader& header) {
    // drawpixel follows the current draw page, so the caller's page is put back whatever the
    // result.
    const int page = display.drawpage;
    setdrawpage(PCX_PAGE);
    const int result = decodepcx(file, header, pcx.pcxpalette, drawonpage, nullptr);
    setdrawpage(page);
    return result;
}

int importpcxfile(std::FILE* file) {
    hidepointer();
    const int code = readpcx(file, pcx.pcxheader);
    int result = 0;
    if (code == PCX_OK) {
        if (document.coloursoption) {
            // Must come before loadhues, or the comparison below would have no old colours to find
            // a change against.
            savehues();
            loadhues(pcx.pcxpalette);
            // New colours are a change like any other to the colour map.
            if (std::memcmp(document.colourmap, document.huebackup, sizeof document.colourmap) != 0)
                document.modified = 1;
        }
        result = 1;
    } else if (code == PCX_NOPALETTE) {
        // A missing palette is reported but still counts as imported; the colour map stays as it
        // was.
        reportmessage(pcxmessage(code));
        result = 1;
    } else {
        reportmessage(pcxmessage(code));
    }
    showpointer();
    std::fclose(file);
    return result;
}

int importpcx(const char* name) {
    std::FILE* file = readregular(name);
    if (file == nullptr) {
        reportmessage(pcxtexts::fileopenfailed);
        return 0;
    }
    return importpcxfile(file);
}
