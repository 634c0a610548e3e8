/*
 * Keeps the palette in the adapter state, wrapping indexes to 0..255, and marks the whole frame as
 * changed when an entry changes.
 */
#include "platform/adapter/dac.h"

#include "platform/adapter/damage.h"
#include "platform/adapter/state.h"

namespace adapter {

void setdac(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    dacentry& e = detail::state().dac[index & 0xFF];
    // Reduced to 6 bits before comparing, so 0x7F over a stored 0x3F is no change.
    const dacentry now{static_cast<std::uint8_t>(red & DAC_COMPONENT),
                       static_cast<std::uint8_t>(green & DAC_COMPONENT),
                       static_cast<std::uint8_t>(blue & DAC_COMPONENT)};
    if (now.red == e.red && now.green == e.green && now.blue == e.blue) return;
    e = now;
    detail::touchwhole();
}

dacentry dac(int index) {
    return detail::state().dac[index & 0xFF];
}

const dacentry* dactable() {
    return detail::state().dac.data();
}

} // namespace adapter
