/*
 * Masks each value on the way into the three registers it knows, so reads can hand back the stored
 * bytes as they are. Other indexes are ignored on write and read as 0.
 */
#include "platform/adapter/graphics.h"

#include "platform/adapter/state.h"

namespace adapter::detail {

void writegraphics(std::uint8_t index, std::uint8_t value) {
    Graphics& r = state().graphics;
    switch (index) {
    case GC_DATA_ROTATE:
        r.datarotate = value & DATA_ROTATE_BITS;
        break;
    case GC_READ_MAP_SELECT:
        r.readmapselect = value & READ_MAP_PLANE;
        break;
    case GC_MODE:
        r.mode = value & GCMODE_BITS;
        break;
    default:
        break;
    }
}

std::uint8_t readgraphics(std::uint8_t index) {
    const Graphics& r = state().graphics;
    switch (index) {
    case GC_DATA_ROTATE:
        return r.datarotate;
    case GC_READ_MAP_SELECT:
        return r.readmapselect;
    case GC_MODE:
        return r.mode;
    default:
        return 0;
    }
}

bool latchwrites() {
    // Compares the whole two-bit field: mode 41h gives 1 and so uses the latches, 42h gives 2 and
    // does not.
    return (state().graphics.mode & GCMODE_WRITE_MODE) == WRITE_MODE_1;
}

} // namespace adapter::detail
