#include "display/primitives.h"
#include "display/vga.h"
#include "display/video.h"
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"
#include "platform/host/frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct RegisterWrite {
    const char* name;
    std::uint16_t indexport;
    std::uint8_t index;
    std::uint8_t value;
    bool needed; // false where mode 13h already holds the value
};

// The five unchaining writes, with the values the display set-up writes.
const RegisterWrite UNCHAINING[] = {
    {"MemoryMode", adapter::SEQUENCER_INDEX, adapter::SEQ_MEMORY_MODE, 0x06, true},
    {"ModeControl", adapter::CRTC_INDEX, adapter::CRTC_MODE_CONTROL, 0xE3, true},
    {"UnderlineLocation", adapter::CRTC_INDEX, adapter::CRTC_UNDERLINE_LOCATION, 0x00, true},
    {"GraphicsMode", adapter::GRAPHICS_INDEX, adapter::GC_MODE, 0x40, false},
    {"DataRotate", adapter::GRAPHICS_INDEX, adapter::GC_DATA_ROTATE, 0x00, false},
};

// Mode 13h, then every unchaining write but the one named, then a drawing.
void drawwithout(const char* skipped) {
    bios::setmode(bios::MODE_320X200X256);
    for (const RegisterWrite& w : UNCHAINING)
        if (w.name != skipped) vga::writeregister(w.indexport, w.index, w.value);
    fillrect(0, 0, 319, 199, 1);
    fillrect(41, 30, 98, 69, 4);
    drawline(0, 199, 319, 0, 14);
}

// What the two rectangles ask for at (x, y).
int intended(int x, int y) {
    return (x >= 41 && x <= 98 && y >= 30 && y <= 69) ? 4 : 1;
}

// Shown pixels whose colour is neither the rectangles' nor the line's.
int wrongpixels(const std::vector<std::uint32_t>& frame, const host::pixellookup& colours) {
    int wrong = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            const std::uint32_t shown = frame[static_cast<std::size_t>(y) * SCREEN_WIDTH + x];
            if (shown == colours[14]) continue;
            if (shown != colours[static_cast<std::size_t>(intended(x, y))]) ++wrong;
        }
    }
    return wrong;
}

// The line from (0, 199) to (319, 0) walks x-major: one pixel per column.
int linepixels(const std::vector<std::uint32_t>& frame, const host::pixellookup& colours) {
    int count = 0;
    for (std::uint32_t p : frame)
        count += p == colours[14];
    return count;
}

} // namespace

TEST(Unchaining, AMissingUnchainingWriteGivesAWrongPicture) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
    drawwithout("");
    host::pixellookup colours = host::daclookup();
    host::convertframe(frame.data(), SCREEN_WIDTH, 1, colours);
    ASSERT_EQ(wrongpixels(frame, colours), 0) << "all five writes: the intended picture";
    ASSERT_EQ(linepixels(frame, colours), SCREEN_WIDTH);

    for (const RegisterWrite& w : UNCHAINING) {
        drawwithout(w.name);
        colours = host::daclookup();
        host::convertframe(frame.data(), SCREEN_WIDTH, 1, colours);
        const bool right =
            wrongpixels(frame, colours) == 0 && linepixels(frame, colours) == SCREEN_WIDTH;
        EXPECT_EQ(right, !w.needed) << "without the " << w.name << " write";
    }
}
