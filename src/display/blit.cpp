// Rectangles to and from buffers, sprites and linear runs. Each walks the
// pixels of a row plane by plane: plane x mod 4 at byte address x div 4, and
// after plane 3 plane 0 of the next byte address.
#include "display/blit.h"

#include "display/vga.h"

#include <cassert>

namespace {

// A position in the draw target walked one pixel to the right at a time.
struct Cursor {
    int address;
    int plane;

    void advance() {
        if (++plane == 4) {
            plane = 0;
            ++address;
        }
    }
};

Cursor at(int x, int y) {
    return Cursor{vga::pixeladdress(x, y), x & 3};
}

// The register is selected once per transfer; each pixel then writes only
// the data port.
void selectregister(std::uint16_t indexport, std::uint8_t index) {
    adapter::outport(indexport, index);
}

void writereadmap(int plane) {
    adapter::outport(adapter::GRAPHICS_DATA, static_cast<std::uint8_t>(plane));
}

void writemapmask(int plane) {
    adapter::outport(adapter::SEQUENCER_DATA, static_cast<std::uint8_t>(1 << plane));
}

void assertinside(int x, int y, int w, int h) {
    assert(w <= 0 || h <= 0 || (vga::onscreen(x, y) && vga::onscreen(x + w - 1, y + h - 1)));
    (void)x, (void)y, (void)w, (void)h;
}

} // namespace

void getimage(int x, int y, int w, int h, std::uint8_t* buffer) {
    assertinside(x, y, w, h);
    selectregister(adapter::GRAPHICS_INDEX, adapter::GC_READ_MAP_SELECT);
    for (int r = 0; r < h; ++r) {
        Cursor c = at(x, y + r);
        for (int i = 0; i < w; ++i, c.advance()) {
            writereadmap(c.plane);
            *buffer++ = vga::readbyte(c.address);
        }
    }
}

void putimage(const std::uint8_t* buffer, int w, int h, int x, int y) {
    assertinside(x, y, w, h);
    selectregister(adapter::SEQUENCER_INDEX, adapter::SEQ_MAP_MASK);
    for (int r = 0; r < h; ++r) {
        Cursor c = at(x, y + r);
        for (int i = 0; i < w; ++i, c.advance()) {
            writemapmask(c.plane);
            vga::writebyte(c.address, *buffer++);
        }
    }
}

void putsprite(const std::uint8_t* buffer, int w, int h, int x, int y) {
    int n = w;
    if (y < 0) {
        h += y;
        buffer += static_cast<long>(-y) * w;
        y = 0;
    }
    if (y + h > SCREEN_HEIGHT) h = SCREEN_HEIGHT - y;
    if (h <= 0) return;
    if (x < 0) {
        n += x;
        buffer += -x;
        x = 0;
    }
    if (x + n > SCREEN_WIDTH) n = SCREEN_WIDTH - x;
    if (n <= 0) return;

    selectregister(adapter::SEQUENCER_INDEX, adapter::SEQ_MAP_MASK);
    for (int r = 0; r < h; ++r, buffer += w) {
        Cursor c = at(x, y + r);
        for (int i = 0; i < n; ++i, c.advance()) {
            const std::uint8_t value = buffer[i];
            if (value == 0) continue;
            writemapmask(c.plane);
            vga::writebyte(c.address, value);
        }
    }
}

void putlinear(const std::uint8_t* buffer, int count, int rows, int address) {
    selectregister(adapter::SEQUENCER_INDEX, adapter::SEQ_MAP_MASK);
    for (int r = 0; r < rows; ++r) {
        Cursor c{address + r * ROW_BYTES, 0};
        for (int i = 0; i < count; ++i, c.advance()) {
            writemapmask(c.plane);
            vga::writebyte(c.address, *buffer++);
        }
    }
}

void latchcopy(int source, std::uint16_t sourcesegment, int bytesperrow, int rows,
               int destination) {
    // Write mode 1: writes store the latches.
    vga::setgraphicsmode(adapter::GCMODE_SHIFT_256 | adapter::WRITE_MODE_1);
    vga::setmapmask(adapter::MAP_MASK_ALL_PLANES);
    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i < bytesperrow; ++i, ++source, ++destination) {
            adapter::readmemory(sourcesegment, static_cast<std::uint16_t>(source));
            vga::writebyte(destination, 0);
        }
        destination += ROW_BYTES - bytesperrow;
    }
    vga::setgraphicsmode(adapter::GCMODE_SHIFT_256 | adapter::WRITE_MODE_0);
}
