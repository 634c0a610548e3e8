// The window's icon, as the desktop reads it from the window: the packaged
// 16-pixel icon, pixel for pixel.
#include "support/pngfile.h"
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Reads the icon property with xprop and compares it with the packaged PNG, size first and then
// pixel by pixel, so a scaled or recoloured icon fails.
TEST(WindowIcon, IsThePackagedIconsTile) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    testsupport::RgbImage packaged;
    ASSERT_TRUE(testsupport::readpng(
        std::string(MOSARIX_SOURCE_DIR) + "/packaging/icons/mosarix-16.png", packaged));
    windowtest::EditorWindow editor;
    ASSERT_TRUE(editor.ok()) << editor.problem();

    // "_NET_WM_ICON(CARDINAL)=16, 16, pixel, ...": width, height, 0xAARRGGBB.
    std::string property = editor.display().run("xprop -id " + std::to_string(editor.id()) +
                                                " -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON");
    const std::size_t equals = property.find('=');
    ASSERT_NE(equals, std::string::npos) << property;
    // After the first '=' there are only numbers separated by commas; stoul skips the space in
    // front of each.
    std::istringstream values(property.substr(equals + 1));
    std::vector<unsigned long> numbers;
    for (std::string item; std::getline(values, item, ',');)
        numbers.push_back(std::stoul(item));
    ASSERT_GE(numbers.size(), 2u);
    ASSERT_EQ(numbers[0], packaged.width);
    ASSERT_EQ(numbers[1], packaged.height);
    // Two sizes and one value per pixel: 2 + 16 * 16 = 258 for a 16 x 16 icon. It is fatal because
    // the loop indexes on the strength of it.
    ASSERT_EQ(numbers.size(), 2 + packaged.width * packaged.height);
    for (unsigned y = 0; y < packaged.height; ++y)
        for (unsigned x = 0; x < packaged.width; ++x) {
            // Rows follow one another after the two sizes: at width 16, pixel (3, 2) is number 2 +
            // 32 + 3 = 37.
            const unsigned long argb = numbers[2 + y * packaged.width + x];
            const std::vector<int> rgb = packaged.at(static_cast<int>(x), static_cast<int>(y));
            // The top byte is alpha, and every pixel must be fully opaque.
            EXPECT_EQ(argb >> 24, 0xFFu) << x << ", " << y;
            EXPECT_EQ(static_cast<int>((argb >> 16) & 0xFF), rgb[0]) << x << ", " << y;
            EXPECT_EQ(static_cast<int>((argb >> 8) & 0xFF), rgb[1]) << x << ", " << y;
            EXPECT_EQ(static_cast<int>(argb & 0xFF), rgb[2]) << x << ", " << y;
        }
}
