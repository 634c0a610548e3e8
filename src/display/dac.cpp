#include "display/dac.h"

#include "platform/adapter/bios.h"

void readcolours(int first, int count, std::uint8_t* rgb) {
    bios::readdacblock(first, count, rgb);
}

void writecolours(int first, int count, const std::uint8_t* rgb) {
    bios::setdacblock(first, count, rgb);
}

void writecolour(int n, int red, int green, int blue) {
    constexpr int LOW6 = 0x3F;
    bios::setdacregister(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(red & LOW6),
                         static_cast<std::uint8_t>(green & LOW6),
                         static_cast<std::uint8_t>(blue & LOW6));
}
