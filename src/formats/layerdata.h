// The cells of a map layer as other programs store them: comma-separated
// numbers, or little-endian 32-bit numbers in base64, plain or compressed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 1 when this build can undo zstd compression.
int zstdavailable();

// Reads count cell values from text in encoding ("csv" or "base64") with
// compression ("" none, "zlib", "gzip" or "zstd"). 1, or 0 with the reason
// in error.
int decodelayer(const std::string& text, const std::string& encoding,
                const std::string& compression, std::size_t count,
                std::vector<std::uint32_t>& cells, std::string& error);
