/*
 * Passes colour register reads and writes to the adapter's BIOS: the block calls hand over the
 * caller's buffer as it is, while the single write first cuts each component to its low six bits.
 */
#include "display/dac.h"

#include "platform/adapter/bios.h"
#include "platform/adapter/dac.h"

void readcolours(int first, int count, std::uint8_t* rgb) {
    bios::readdacblock(first, count, rgb);
}

void writecolours(int first, int count, const std::uint8_t* rgb) {
    bios::setdacblock(first, count, rgb);
}

void writecolour(int n, int red, int green, int blue) {
    using adapter::DAC_COMPONENT;
    bios::setdacregister(static_cast<std::uint8_t>(n),
                         static_cast<std::uint8_t>(red & DAC_COMPONENT),
                         static_cast<std::uint8_t>(green & DAC_COMPONENT),
                         static_cast<std::uint8_t>(blue & DAC_COMPONENT));
}
