/*
 * Draws a fixed picture that exercises the palette, text, lines, rectangles, plot modes and tile
 * copying, then waits for a key or a close request. It sets up the video mode and the document
 * itself, without startup, and gives text mode back before it prints. Tiles 1 to 8 of the document
 * are overwritten with patterns on the way.
 */
#include "shell/testpicture.h"

#include <cstdio>
#include <string>

#include "display/blit.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/tileimages.h"
#include "display/video.h"
#include "document/document.h"
#include "platform/host/host.h"
#include "platform/keyboard/keyboard.h"
#include "shell/geometry.h"
#include "shell/texts.h"

namespace {

constexpr int SWATCHORIGIN = 8;
constexpr int SWATCHSTEP = 8;
constexpr int SWATCHSIDE = 7;

void drawswatches()
{
    for (int c = 0; c < 256; ++c) {
        // Sixteen colours a row: colour 37 is in column 5 of row 2, at x 48, y 24. The side is one
        // less than the step, which leaves a gap of one pixel.
        const int x = SWATCHORIGIN + (c % 16) * SWATCHSTEP;
        const int y = SWATCHORIGIN + (c / 16) * SWATCHSTEP;
        fillrect(x, y, x + SWATCHSIDE - 1, y + SWATCHSIDE - 1, c);
    }
}

void drawtexts()
{
    // "{T}est picture" and "Press a key": the T carries bit 7, the hot colour.
    drawtext("\xD4"
             "est picture",
             15, 1, 14, 152, 8);
    drawtext("Press a key", 7, 0, 14, 152, 24);
}

void drawshapes()
{
    drawhline(40, 152, 311, 12);
    drawvline(311, 40, 120, 10);
    drawline(152, 48, 303, 120, 11);
    drawline(152, 120, 303, 48, 9);
    fillrect(160, 128, 199, 151, 4);
    fillrect(208, 128, 247, 151, 2);
    fillrect(256, 128, 295, 151, 1);
    setplotmode(PLOT_XOR);
    drawframe(4, 4, 138, 138, 15);
    drawframe(150, 124, 300, 155, 15);
    // The plot mode outlasts this function, so it is set back for whatever is drawn next.
    setplotmode(PLOT_COPY);
}

// Tiles 1-8 get patterns a viewer can tell apart: gradients, a checkerboard,
// stripes, a frame and a cross.
void filltiles()
{
    for (int t = 1; t <= 8; ++t) {
        std::uint8_t* pixels = tileset[t];
        for (int y = 0; y < tileheight; ++y) {
            for (int x = 0; x < tilewidth; ++x) {
                const bool edge = x == 0 || y == 0 || x == tilewidth - 1 || y == tileheight - 1;
                int colour = 0;
                switch (t) {
                case 1: colour = 16 + x; break;
                case 2: colour = 16 + y; break;
                case 3: colour = (x + y) % 2 ? 15 : 0; break;
                case 4: colour = (x + y) % 4 < 2 ? 40 : 44; break;
                case 5: colour = edge ? 14 : 1; break;
                case 6: colour = x == y || x == tilewidth - 1 - y ? 12 : 8; break;
                // The remainder keeps the colours within 32 to 103: x 9, y 9 gives 81, then 9, so
                // colour 41. The default case stays within 104 to 127 likewise.
                case 7: colour = 32 + (x * y) % 72; break;
                default: colour = 104 + (x ^ y) % 24; break;
                }
                // Pixels lie row by row, a byte each: in a tile 16 wide, x 3, y 2 is byte 35.
                pixels[y * tilewidth + x] = static_cast<std::uint8_t>(colour);
            }
        }
    }
}

void drawtiles()
{
    filltiles();
    // The patterns must be in tileset before the images that latchcopy draws from are built.
    buildtileimages();
    for (int t = 1; t <= 8; ++t) {
        const int x = 8 + (t - 1) * (tilewidth + 4);
        const int y = 160;
        // The address counts four pixels to a byte, so x must be a multiple of 4; tile widths of 8
        // and 16 with a gap of 4 keep it so. Tile 3 at width 16 has x 48, hence byte 12 of its
        // row.
        latchcopy(t * tilebytes, TILEIMAGE_SEGMENT, imagewidth, tileheight, y * ROW_BYTES + x / 4);
    }
}

void waitkeyorclose()
{
    for (;;) {
        host::current().pump();
        if (host::takecloserequest())
            return;
        if (keyboard::keywaiting()) {
            // A first 0 announces a key without a character, whose code follows; both are read so
            // that no half of a key is left waiting.
            if (keyboard::readchar() == 0)
                keyboard::readchar();
            return;
        }
    }
}

} // namespace

int showtestpicture()
{
    if (!initvideo()) {
        std::string reason;
        host::current().displayavailable(reason);
        std::fputs(NOVGATEXT, stderr);
        std::fprintf(stderr, "%s\n", reason.c_str());
        return 2;
    }
    if (!allocdocument()) {
        restorevideo();
        std::fputs(OUTOFMEMORYTEXT, stderr);
        return 99;
    }

    setdrawpage(0);
    setshowpage(0, 0);
    fillrect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 0);
    drawswatches();
    drawtexts();
    drawshapes();
    drawtiles();

    waitkeyorclose();
    restorevideo();
    std::fputs(BANNERTEXT, stdout);
    return 0;
}
