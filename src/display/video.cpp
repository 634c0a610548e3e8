#include "display/video.h"

#include "display/vga.h"
#include "platform/adapter/bios.h"

namespace {

constexpr std::uint8_t VGA_ANSWER = 0x1A;
constexpr std::uint8_t MODE_320X200X256 = 0x13;
constexpr std::uint8_t MODE_TEXT_80X25 = 0x03;

bool inretrace() {
    return (adapter::inport(adapter::INPUT_STATUS_1) & adapter::STATUS_VERTICAL_RETRACE) != 0;
}

// Every byte address of every plane to colour 0: all four pages.
void clearvideomemory() {
    vga::setmapmask(0x0F);
    for (long address = 0; address < static_cast<long>(adapter::PLANE_SIZE); ++address) {
        adapter::writememory(PAGE0_SEGMENT, static_cast<std::uint16_t>(address), 0);
    }
}

} // namespace

void unchainmode() {
    using namespace adapter;
    using vga::writeregister;
    // Chain-4 off, odd/even off, extended memory.
    writeregister(SEQUENCER_INDEX, SEQ_MEMORY_MODE, 0x06);
    writeregister(CRTC_INDEX, CRTC_MODE_CONTROL, 0xE3);       // byte addressing
    writeregister(CRTC_INDEX, CRTC_UNDERLINE_LOCATION, 0x00); // doubleword addressing off
    // 256-colour shift, write mode 0, read mode 0.
    vga::setgraphicsmode(0x40);
    writeregister(GRAPHICS_INDEX, GC_DATA_ROTATE, 0x00); // no rotation, no logical operation
}

int initvideo() {
    if (bios::displaycombination() != VGA_ANSWER) return 0;
    bios::setmode(MODE_320X200X256);
    unchainmode();
    clearvideomemory();
    setdrawpage(0);
    setshowpage(0, 1);
    setplotmode(PLOT_COPY);
    videoactive = 1;
    return 1;
}

void restorevideo() {
    bios::setmode(MODE_TEXT_80X25);
    videoactive = 0;
}

void setdrawpage(int page) {
    drawpage = page;
    drawtarget = pagesegment(page);
}

void setshowpage(int page, int wait) {
    showpage = page;
    showtarget = pagesegment(page);
    if (wait) {
        while (inretrace()) {
        }
        while (!inretrace()) {
        }
    }
    vga::writeregister(adapter::CRTC_INDEX, adapter::CRTC_START_ADDRESS_HIGH,
                       static_cast<std::uint8_t>(page * 0x40));
}

void setplotmode(int mode) {
    plotmode = mode;
}
