// The PNG writer: whatever the picture's size and content, the file is
// signature, IHDR, PLTE, the pixel data in IDAT chunks one after another,
// IEND and nothing after, and libpng reads back the same pixels and palette.
#include "formats/png.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

std::uint32_t bigendian(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The chunk types in order, IDATs run together as one "IDAT"; the largest
// IDAT's length in largest.
std::string chunks(const std::string& file, std::uint32_t& largest) {
    std::string order;
    largest = 0;
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        const std::uint32_t length = bigendian(file, at);
        const std::string type = file.substr(at + 4, 4);
        if (type == "IDAT") largest = std::max(largest, length);
        if (!(type == "IDAT" && order.size() >= 4 && order.substr(order.size() - 4) == "IDAT"))
            order += (order.empty() ? "" : " ") + type;
        at += 12 + length;
    }
    if (at != file.size()) order += " (bytes left over)";
    return order;
}

TEST(PngWriter, EverySizeReadsBackAsWrittenInWellFormedChunks) {
    const struct {
        const char* name;
        int width, height;
        bool noise; // random pixels: the packed data is as large as the pixels
    } cases[] = {
        {"one pixel", 1, 1, false},
        {"a ramp of tiles", 320, 200, false},
        {"noise over several chunks", 1600, 1200, true},
    };
    std::mt19937 random(33);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        indexedimage image;
        image.width = c.width;
        image.height = c.height;
        image.pixels.resize(static_cast<std::size_t>(c.width) * c.height);
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            const auto x = i % static_cast<std::size_t>(c.width);
            image.pixels[i] = static_cast<std::uint8_t>(c.noise ? random() : x / 16 + i / 4096);
        }
        for (int n = 0; n < 256; ++n) {
            image.palette.push_back({static_cast<std::uint8_t>(n),
                                     static_cast<std::uint8_t>(255 - n),
                                     static_cast<std::uint8_t>(n * 7)});
        }
        const std::string path = (testfolder() / "out.png").string();
        std::FILE* stream = std::fopen(path.c_str(), "wb");
        ASSERT_NE(stream, nullptr);
        ASSERT_EQ(writepng(stream, image), 1);
        ASSERT_EQ(std::fclose(stream), 0);

        std::ifstream in(path, std::ios::binary);
        const std::string file{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        std::uint32_t largest = 0;
        EXPECT_EQ(chunks(file, largest), "IHDR PLTE IDAT IEND");
        EXPECT_LE(largest, 1u << 20);

        anypicture back;
        std::string error;
        ASSERT_EQ(readpng(
                      path.c_str(), back, [](int, int) { return nullptr; }, error),
                  1)
            << error;
        ASSERT_TRUE(back.indexed);
        EXPECT_EQ(back.image.width, c.width);
        EXPECT_EQ(back.image.height, c.height);
        EXPECT_TRUE(back.image.pixels == image.pixels);
        EXPECT_TRUE(back.image.palette == image.palette);
    }
}

} // namespace
