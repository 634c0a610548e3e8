/*
 * Sets up a VGA graphics mode with separately addressed planes and keeps the shared display record
 * in step with it. initvideo runs the whole sequence: mode set, unchaining, clearing, then page
 * and plot state. Choosing a draw page or plot mode touches the record alone, while showing a page
 * also programs the adapter.
 */
#include "display/video.h"

#include "display/vga.h"
#include "platform/adapter/bios.h"

namespace {

bool inretrace() {
    return (adapter::inport(adapter::INPUT_STATUS_1) & adapter::STATUS_VERTICAL_RETRACE) != 0;
}

// Every byte address of every plane to colour 0: all four pages.
void clearvideomemory() {
    vga::setmapmask(adapter::MAP_MASK_ALL_PLANES);
    // One write reaches all four planes, so each address clears four pixels. The long counter can
    // pass 65535, where a 16-bit one would wrap.
    for (long address = 0; address < static_cast<long>(adapter::PLANE_SIZE); ++address)
        adapter::writememory(PAGE0_SEGMENT, static_cast<std::uint16_t>(address), 0);
}

} // namespace

void unchainmode() {
    using namespace adapter;
    using vga::writeregister;
    // 06h: chain-4 off, odd/even off, extended memory.
    writeregister(SEQUENCER_INDEX, SEQ_MEMORY_MODE, MEMORY_ODD_EVEN_OFF | MEMORY_EXTENDED);
    // E3h: byte addressing.
    writeregister(CRTC_INDEX, CRTC_MODE_CONTROL,
                  MODECONTROL_SYNC_ENABLE | MODECONTROL_BYTE | MODECONTROL_ADDRESS_WRAP |
                      MODECONTROL_ROW_SCAN | MODECONTROL_COMPATIBILITY);
    // 00h: doubleword addressing off.
    writeregister(CRTC_INDEX, CRTC_UNDERLINE_LOCATION, 0x00);
    // 40h: 256-colour shift, write mode 0, read mode 0.
    vga::setgraphicsmode(GCMODE_SHIFT_256 | WRITE_MODE_0);
    // 00h: no rotation, no logical operation.
    writeregister(GRAPHICS_INDEX, GC_DATA_ROTATE, 0x00);
}

int initvideo() {
    if (bios::displaycombination() != bios::VGA_ANSWER) return 0;
    bios::setmode(bios::MODE_320X200X256);
    // Has to follow the mode set, which reloads the registers changed here.
    unchainmode();
    clearvideomemory();
    setdrawpage(0);
    setshowpage(0, 1);
    setplotmode(PLOT_COPY);
    display.videoactive = 1;
    return 1;
}

void restorevideo() {
    bios::setmode(bios::MODE_TEXT_80X25);
    display.videoactive = 0;
}

void setdrawpage(int page) {
    display.drawpage = page;
    display.drawtarget = pagesegment(page);
}

void setshowpage(int page, int wait) {
    display.showpage = page;
    display.showtarget = pagesegment(page);
    if (wait) {
        // A retrace already under way is waited out first, so that the switch gets a whole one.
        while (inretrace()) {
        }
        while (!inretrace()) {
        }
    }
    // Only the high byte is written, so a page has to begin at a multiple of 256.
    vga::writeregister(adapter::CRTC_INDEX, adapter::CRTC_START_ADDRESS_HIGH,
                       static_cast<std::uint8_t>(page * PAGE_BYTES >> 8));
}

void setplotmode(int mode) {
    display.plotmode = mode;
}

void resetdisplay() {
    display = displaystate{};
}
