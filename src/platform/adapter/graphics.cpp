#include "platform/adapter/registers.h"
#include "platform/adapter/state.h"

namespace adapter::detail {

void writegraphics(std::uint8_t index, std::uint8_t value) {
    Graphics& r = state().graphics;
    switch (index) {
    case GC_DATA_ROTATE:
        r.datarotate = value & 0x1F;
        break;
    case GC_READ_MAP_SELECT:
        r.readmapselect = value & 0x03;
        break;
    case GC_MODE:
        r.mode = value & 0x7B;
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

} // namespace adapter::detail
