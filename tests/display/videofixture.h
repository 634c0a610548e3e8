// A display that answers as a VGA, with the unchained mode set, for tests
// that draw on the adapter model and look at its planes.
#pragma once

#include "display/video.h"
#include "platform/adapter/adapter.h"
#include "support/fakehost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class VideoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        display_.mouse = false;
        ASSERT_EQ(initvideo(), 1);
    }

    // Every pixel of a page to one colour, straight into the planes.
    static void paintpage(int page, std::uint8_t colour) {
        for (int k = 0; k < 4; ++k) {
            std::uint8_t* p = adapter::plane(k) + page * 0x4000;
            std::fill(p, p + 0x4000, colour);
        }
    }

    // Pixels of page 0 as the planar layout places them, row by row.
    static std::vector<std::uint8_t> screen(int page = 0) {
        std::vector<std::uint8_t> s(320 * 200);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                s[y * 320 + x] = adapter::pixel(page, x, y);
        return s;
    }

    // A pattern that differs from pixel to pixel and from page to page.
    static void paintpattern(int page) {
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                adapter::plane(x & 3)[page * 0x4000 + y * 80 + x / 4] =
                    static_cast<std::uint8_t>(x * 7 + y * 13 + page * 50 + 1);
    }

  private:
    testsupport::FakeHost display_; // installed for the test's lifetime
};
