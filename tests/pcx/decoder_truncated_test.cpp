// A picture file cut short at every byte: each length gets the message its
// last whole field calls for, never more of the picture than the file holds,
// and never a colour map.
#include "document/document.h"
#include "pcx/importpcx.h"
#include "pcxbytes.h"
#include "support/documentfiles.h"
#include "support/pcxfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr int EARLIER = 0xEE; // page 1 before the import

TEST(DecoderTruncated, EveryShorterFileIsHandled) {
    startdocument(8);
    const auto folder = testfolder();
    const auto whole = testsupport::makepcx(testsupport::PcxEncoder::pillow, folder, 40, 20, 11);
    const auto full = testsupport::pillowdecode(whole);
    const bytes content = readbytes(whole);
    ASSERT_GT(content.size(), 128u + 769u);
    const std::size_t planes = 65; // the last header byte that is checked

    struct Range {
        std::size_t from, to; // lengths from .. to - 1
        const char* message;
        int result;
    };
    const Range table[] = {
        {0, 1, "file format error", 0},
        {1, planes + 1, "unsupported image type", 0},
        {planes + 1, content.size(), "warning: error reading colour map", 1},
    };
    int taken = 0; // pixels of the picture that reached page 1
    for (const Range& range : table) {
        for (std::size_t length = range.from; length < range.to; ++length) {
            // The cut file read from memory: the same stream reads as from a disk file.
            bytes cut(content.begin(), content.begin() + static_cast<long>(length));
            cut.push_back(0);
            std::FILE* file = ::fmemopen(cut.data(), length, "rb");
            ASSERT_NE(file, nullptr);
            paintpage1(EARLIER);
            fillcolours(3);
            const bytes colours = colourscopy();
            ASSERT_EQ(importpcxfile(file), range.result) << "cut at " << length;
            ASSERT_EQ(currentmessage(), range.message) << "cut at " << length;
            ASSERT_TRUE(samebytes(colourscopy(), colours)) << "cut at " << length;
            int now = 0;
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const int shown = adapter::pixel(1, x, y);
                    const int value = full.indices[static_cast<std::size_t>(y * 40 + x)];
                    ASSERT_TRUE(shown == value || shown == EARLIER)
                        << "pixel " << x << ", " << y << " cut at " << length;
                    now += shown == value && value != EARLIER;
                }
            }
            ASSERT_GE(now, taken) << "cut at " << length;
            taken = now;
        }
    }
    EXPECT_EQ(importpcx(whole.c_str()), 1);
    EXPECT_EQ(currentmessage(), "warning: error reading colour map") << "the last message stays";
}

} // namespace
