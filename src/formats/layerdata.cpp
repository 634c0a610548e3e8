/*
 * Turns a layer's text into exactly count cell values. decodelayer picks the path: CSV is parsed
 * straight into cells, while base64 becomes bytes, is unpacked when compressed, and is then joined
 * into 32-bit numbers. Both paths compare the amount they got with count before they succeed. On
 * failure error holds the reason, and cells may already have been changed.
 */
#include "formats/layerdata.h"

#include <zlib.h>

#include <array>
#include <cstring>

#ifdef MOSARIX_WITH_ZSTD
#include <zstd.h>
#endif

namespace {

constexpr int zlibwindow = 15;
// 15 + 16 = 31 makes inflateInit2 take a gzip stream only, 15 alone a zlib stream only.
constexpr int gzipheader = 16; // added to the window bits: a gzip wrapper

int csvcells(const std::string& text, std::size_t count, std::vector<std::uint32_t>& cells,
             std::string& error) {
    cells.clear();
    cells.reserve(count);
    std::size_t at = 0;
    // The text may end after a number or after a comma: "1,2," gives two cells, but "1,,2" is
    // refused because no digit follows the first comma.
    for (;;) {
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos) break;
        std::uint64_t value = 0;
        const std::size_t start = at;
        // Ten digits are enough for 4294967295 and cannot overflow 64 bits; an eleventh is left
        // over and refused below as a missing comma.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 10)
            value = value * 10 + static_cast<std::uint64_t>(text[at++] - '0');
        if (at == start || value > 0xFFFFFFFFu) {
            error = "the layer's CSV holds something that is not a tile id";
            return 0;
        }
        cells.push_back(static_cast<std::uint32_t>(value));
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos) break;
        if (text[at] != ',') {
            error = "the layer's CSV holds something that is not a tile id";
            return 0;
        }
        ++at;
    }
    if (cells.size() != count) {
        error = "the layer holds " + std::to_string(cells.size()) + " cells, not the " +
                std::to_string(count) + " of its size";
        return 0;
    }
    return 1;
}

int base64bytes(const std::string& text, std::string& bytes) {
    std::array<int, 256> values{};
    values.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(alphabet[i])] = i;
    unsigned bits = 0;
    int held = 0;
    int padding = 0;
    for (char c : text) {
        if (std::strchr(" \t\r\n", c) != nullptr) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = values[static_cast<unsigned char>(c)];
        // Once a '=' was seen, only more padding or white space may follow.
        if (value < 0 || padding > 0) return 0;
        // held counts the low bits of bits not yet written out; older ones shift off the top
        // harmlessly. "QU" is 16 and 20: 16 << 6 | 20 is 1044 with 12 bits held, so 1044 >> 4
        // gives byte 65 and 4 bits remain.
        bits = bits << 6 | static_cast<unsigned>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>(bits >> held & 0xFF);
        }
    }
    // Padding may be absent, and bits still held at the end are dropped.
    return padding <= 2;
}

// Inflates a zlib or gzip stream into exactly size bytes.
int inflated(const std::string& packed, int windowbits, std::size_t size, std::string& bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, windowbits) != Z_OK) return 0;
    // The spare byte exposes a stream that is too long: it produces size + 1 bytes and fails the
    // test below, instead of passing as exactly size.
    bytes.assign(size + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    // All input and output space is given at once, so one call must reach Z_STREAM_END; a
    // truncated stream or a wrong checksum does not.
    const int result = inflate(&stream, Z_FINISH);
    const std::size_t produced = bytes.size() - stream.avail_out;
    inflateEnd(&stream);
    bytes.resize(produced);
    return result == Z_STREAM_END && produced == size;
}

int zstdunpacked(const std::string& packed, std::size_t size, std::string& bytes) {
#ifdef MOSARIX_WITH_ZSTD
    bytes.assign(size + 1, '\0');
    const std::size_t produced =
        ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size());
    if (ZSTD_isError(produced) || produced != size) return 0;
    bytes.resize(size);
    return 1;
#else
    (void)packed;
    (void)size;
    (void)bytes;
    return 0;
#endif
}

} // namespace

int zstdavailable() {
#ifdef MOSARIX_WITH_ZSTD
    return 1;
#else
    return 0;
#endif
}

int decodelayer(const std::string& text, const std::string& encoding,
                const std::string& compression, std::size_t count,
                std::vector<std::uint32_t>& cells, std::string& error) {
    if (encoding == "csv") {
        if (!compression.empty()) {
            error = "a CSV layer cannot be compressed";
            return 0;
        }
        return csvcells(text, count, cells, error);
    }
    if (encoding != "base64") {
        error = "the layer's encoding \"" + encoding + "\" is neither csv nor base64";
        return 0;
    }
    std::string packed;
    if (!base64bytes(text, packed)) {
        error = "the layer's base64 text holds a character that is not base64";
        return 0;
    }
    const std::size_t size = 4 * count;
    std::string bytes;
    if (compression.empty()) {
        bytes = std::move(packed);
    } else if (compression == "zlib" || compression == "gzip") {
        const int window = compression == "zlib" ? zlibwindow : zlibwindow + gzipheader;
        if (!inflated(packed, window, size, bytes)) {
            error = "the layer's " + compression + " data is damaged or not " +
                    std::to_string(count) + " cells";
            return 0;
        }
    } else if (compression == "zstd") {
        // Asked first so that a build without zstd gets its own message; zstdunpacked would return
        // 0 there, which is reported as damaged data.
        if (!zstdavailable()) {
            error = "the layer is compressed with zstd, which this build of mosarix-tool "
                    "cannot read (it was built without libzstd)";
            return 0;
        }
        if (!zstdunpacked(packed, size, bytes)) {
            error = "the layer's zstd data is damaged or not " + std::to_string(count) + " cells";
            return 0;
        }
    } else {
        error = "the layer's compression \"" + compression + "\" is not zlib, gzip or zstd";
        return 0;
    }
    // For uncompressed data this is the only length check, and the loop below relies on it to read
    // 4 * count bytes. The division rounds down: 10 bytes are reported as 2 cells.
    if (bytes.size() != size) {
        error = "the layer holds " + std::to_string(bytes.size() / 4) + " cells, not the " +
                std::to_string(count) + " of its size";
        return 0;
    }
    cells.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Read as unsigned char, so that a byte above 127 is not sign-extended. Joining by shifts
        // works on a host of either byte order: 1, 2, 0, 0 gives 513.
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + 4 * i);
        cells[i] = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                   static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }
    return 1;
}
