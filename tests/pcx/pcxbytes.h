// Hand-made PCX files for the cases no encoder writes: a header with chosen
// fields, pixel data as given, then the marker and the palette.
#pragma once

#include "display/video.h"
#include "platform/adapter/adapter.h"
#include "support/documentfiles.h"

#include <cstdint>
#include <vector>

struct PcxFields {
    int manufacturer = 10;
    int version = 5;
    int encoding = 1;
    int bitsperpixel = 8;
    int xmin = 0, ymin = 0, xmax = 15, ymax = 15;
    int planes = 1;
    int bytesperline = 16;
};

inline void appendword(bytes& to, int value) {
    to.push_back(static_cast<unsigned char>(value & 0xFF));
    to.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

// The 128-byte header.
inline bytes pcxheaderbytes(const PcxFields& f) {
    bytes out = {static_cast<unsigned char>(f.manufacturer), static_cast<unsigned char>(f.version),
                 static_cast<unsigned char>(f.encoding),
                 static_cast<unsigned char>(f.bitsperpixel)};
    appendword(out, f.xmin);
    appendword(out, f.ymin);
    appendword(out, f.xmax);
    appendword(out, f.ymax);
    appendword(out, 72);
    appendword(out, 72);
    appendzeros(out, 48 + 1);
    out.push_back(static_cast<unsigned char>(f.planes));
    appendword(out, f.bytesperline);
    appendword(out, 1);
    appendzeros(out, 58);
    return out;
}

// Palette entry k: red k, green 255 - k, blue 3 k, 8 bits each.
inline bytes pcxpalettebytes() {
    bytes out;
    for (int k = 0; k < 256; ++k) {
        out.push_back(static_cast<unsigned char>(k));
        out.push_back(static_cast<unsigned char>(255 - k));
        out.push_back(static_cast<unsigned char>(k * 3));
    }
    return out;
}

// Each value stored the one way a value of 192 or more can be: a run of 1.
inline bytes literalpixels(const std::vector<int>& values) {
    bytes out;
    for (int v : values) {
        if (v >= 0xC0) out.push_back(0xC1);
        out.push_back(static_cast<unsigned char>(v));
    }
    return out;
}

// The whole file: header, data, marker 12 and the palette.
inline bytes pcxfile(const PcxFields& f, const bytes& data) {
    bytes out = pcxheaderbytes(f);
    append(out, data);
    out.push_back(12);
    append(out, pcxpalettebytes());
    return out;
}

// Every pixel of display page 1 to one colour.
inline void paintpage1(std::uint8_t colour) {
    for (int k = 0; k < 4; ++k) {
        std::uint8_t* p = adapter::plane(k) + PAGE_BYTES; // page 1 follows page 0
        std::fill(p, p + PAGE_BYTES, colour);
    }
}

inline std::vector<std::uint8_t> page1() {
    std::vector<std::uint8_t> out(320 * 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            out[static_cast<std::size_t>(y * 320 + x)] = adapter::pixel(1, x, y);
    return out;
}
