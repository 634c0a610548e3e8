// Video services: display combination, mode set and the DAC block calls.
#include "platform/adapter/bios.h"

#include "platform/adapter/state.h"
#include "platform/bridge/host.h"

#include <string>

namespace bios {

namespace {

// The register values chosen per mode; programregisters writes the remaining ones alike for both.
struct moderegisters {
    std::uint8_t memorymode;
    std::uint8_t graphicsmode;
    std::uint8_t underlinelocation;
    std::uint8_t modecontrol;
};

using namespace adapter;

// Leaves the byte-addressing bit clear, so Underline Location alone decides between doubleword
// addressing (mode 13h) and word addressing (mode 3).
constexpr std::uint8_t MODECONTROL_STANDARD = MODECONTROL_SYNC_ENABLE | MODECONTROL_ADDRESS_WRAP |
                                              MODECONTROL_ROW_SCAN | MODECONTROL_COMPATIBILITY;

// Mode 13h: chain-4 on, 256-colour shift, doubleword addressing.
constexpr moderegisters MODE_13H{MEMORY_CHAIN4 | MEMORY_ODD_EVEN_OFF | MEMORY_EXTENDED,
                                 GCMODE_SHIFT_256, UNDERLINE_DOUBLEWORD, MODECONTROL_STANDARD};
// Mode 3: odd/even addressing of the text planes, word addressing.
constexpr moderegisters MODE_3{MEMORY_EXTENDED, GCMODE_ODD_EVEN, UNDERLINE_ROW,
                               MODECONTROL_STANDARD};

// Besides the mode's own values this resets the map mask, rotation, read plane and start address,
// so that nothing set up under the previous mode carries over.
void programregisters(const moderegisters& m) {
    using namespace adapter::detail;
    adapterstate& s = state();
    s.sequencer.write(SEQ_MAP_MASK, MAP_MASK_ALL_PLANES);
    s.sequencer.write(SEQ_MEMORY_MODE, m.memorymode);
    s.graphics.write(GC_DATA_ROTATE, 0x00);
    s.graphics.write(GC_READ_MAP_SELECT, 0x00);
    s.graphics.write(GC_MODE, m.graphicsmode);
    writecrtc(CRTC_START_ADDRESS_HIGH, 0x00);
    writecrtc(CRTC_START_ADDRESS_LOW, 0x00);
    writecrtc(CRTC_UNDERLINE_LOCATION, m.underlinelocation);
    writecrtc(CRTC_MODE_CONTROL, m.modecontrol);
}

} // namespace

// The host's reason is dropped here; the caller learns only whether a display answers, 0 meaning
// none.
std::uint8_t displaycombination() {
    std::string reason;
    return host::current().displayavailable(reason) ? VGA_ANSWER : 0x00;
}

void setmode(std::uint8_t mode) {
    adapter::detail::adapterstate& s = adapter::detail::state();
    const bool graphics = mode == MODE_320X200X256;
    // An unsupported mode returns before anything is touched, leaving the current picture and
    // registers intact.
    if (!graphics && mode != MODE_TEXT_80X25) return;
    programregisters(graphics ? MODE_13H : MODE_3);
    for (auto& p : s.planes)
        p.fill(0);
    s.graphicsmode = graphics;
    // Text mode skips this and keeps the DAC entries already loaded.
    if (graphics) setdacblock(0, 256, defaultpalette());
    // The planes were filled directly, and register or DAC writes that repeat old values report
    // nothing, so the new frame is announced here explicitly.
    adapter::detail::touchwhole();
    host::current().modechanged(graphics);
}

void setdacregister(std::uint8_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    adapter::setdac(index, red, green, blue);
}

// Entries outside 0..255 are skipped rather than wrapped, and the table still counts from first:
// with first = -2, DAC entry 0 takes table[6] to table[8].
void setdacblock(int first, int count, const std::uint8_t* table) {
    for (int i = 0; i < count && first + i < 256; ++i) {
        if (first + i < 0) continue;
        adapter::setdac(first + i, table[3 * i], table[3 * i + 1], table[3 * i + 2]);
    }
}

// Triples for entries outside the DAC are left unwritten: first = 250 with count = 10 fills six
// triples and leaves the last four as they were.
void readdacblock(int first, int count, std::uint8_t* table) {
    for (int i = 0; i < count && first + i < 256; ++i) {
        if (first + i < 0) continue;
        const adapter::dacentry e = adapter::dac(first + i);
        table[3 * i] = e.red;
        table[3 * i + 1] = e.green;
        table[3 * i + 2] = e.blue;
    }
}

} // namespace bios
