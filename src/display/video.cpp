#include "display/video.h"

#include "display/vga.h"
#include "platform/adapter/bios.h"

namespace {

constexpr std::uint8_t VGA_ANSWER = 0x1A;
constexpr std::uint8_t MODE_320X200X256 = 0x13;
constexpr std::uint8_t MODE_TEXT_80X25 = 0x03;

void sequencer(std::uint8_t index, std::uint8_t value) {
    adapter::outportw(adapter::SEQUENCER_INDEX, static_cast<std::uint16_t>(value << 8 | index));
}

void graphics(std::uint8_t index, std::uint8_t value) {
    adapter::outportw(adapter::GRAPHICS_INDEX, static_cast<std::uint16_t>(value << 8 | index));
}

void crtc(std::uint8_t index, std::uint8_t value) {
    adapter::outportw(adapter::CRTC_INDEX, static_cast<std::uint16_t>(value << 8 | index));
}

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
    sequencer(adapter::SEQ_MEMORY_MODE, 0x06);    // chain-4 off, odd/even off, extended memory
    crtc(adapter::CRTC_MODE_CONTROL, 0xE3);       // byte addressing
    crtc(adapter::CRTC_UNDERLINE_LOCATION, 0x00); // doubleword addressing off
    graphics(adapter::GC_MODE, 0x40);             // 256-colour shift, write mode 0, read mode 0
    graphics(adapter::GC_DATA_ROTATE, 0x00);      // no rotation, no logical operation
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
    crtc(adapter::CRTC_START_ADDRESS_HIGH, static_cast<std::uint8_t>(page * 0x40));
}

void setplotmode(int mode) {
    plotmode = mode;
}
