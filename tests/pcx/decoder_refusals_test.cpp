// Files the import refuses or takes only in part: the message, the result,
// and what stays as it was.
#include "document/colourtransfer.h"
#include "document/document.h"
#include "input/pointer.h"
#include "input/state.h"
#include "pcx/importpcx.h"
#include "pcx/state.h"
#include "pcxbytes.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Differs from the 5 that picturefor writes, so a single pixel tells whether the import reached
// page 1.
constexpr int EARLIER = 0xEE; // page 1 before the import

struct Refusal {
    const char* name;
    int tilesize;
    PcxFields fields;
    const char* message;
    int result;      // of importpcx
    bool pagechange; // the pixels reach page 1
};

void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

// Starts from the defaults of PcxFields, which make an acceptable 16 x 16 file, so a row is
// refused for the fields it changes. The parameter is a plain function pointer: the lambdas passed
// here cannot capture.
PcxFields with(void (*change)(PcxFields&)) {
    PcxFields f;
    change(f);
    return f;
}

// Fills the picture (16 x 16 unless the fields say otherwise) with colour 5.
bytes picturefor(const PcxFields& f) {
    // Both ends of the window are inclusive: 0 to 15 gives 16. With xmin above xmax the result is
    // zero or negative.
    const int width = f.xmax - f.xmin + 1;
    const int height = f.ymax - f.ymin + 1;
    bytes data;
    // Each side is clamped before multiplying, as two negative sizes would give a positive count.
    // The value 5 is below 0xC0, so each byte is one pixel and not the start of a run.
    for (int i = 0; i < std::max(0, width) * std::max(0, height); ++i)
        data.push_back(5);
    return pcxfile(f, data);
}

class DecoderRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(DecoderRefusal, ReportsAndKeepsTheColourMap) {
    const Refusal r = GetParam();
    startdocument(r.tilesize);
    const auto file = testfolder() / "picture.pcx";
    writebytes(file, picturefor(r.fields));
    paintpage1(EARLIER);
    // The backup is taken before the map is refilled, so a refusal that put the saved hues back
    // would show up in the comparison with colours.
    savehues();
    fillcolours(9);
    const bytes colours = colourscopy();
    // Compared again after the import: a refusal that hid the pointer and returned without showing
    // it would leave the count changed.
    const int hidden = input.hidecount;

    EXPECT_EQ(importpcx(file.c_str()), r.result);
    EXPECT_EQ(currentmessage(), r.message);
    EXPECT_TRUE(samebytes(colourscopy(), colours));
    EXPECT_EQ(adapter::pixel(1, 0, 0), r.pagechange ? 5 : EARLIER);
    EXPECT_EQ(input.hidecount, hidden);
}

// Sizes lie one step past a limit: xmax 320 is 321 columns, ymax 200 is 201 rows, and ymax 6 is 7
// rows for tiles of 8. The tile size is the lower limit, which is why Height7 starts its document
// with 8.
INSTANTIATE_TEST_SUITE_P(
    Files, DecoderRefusal,
    testing::Values(Refusal{"NotPcx", 16, with([](PcxFields& f) { f.manufacturer = 11; }),
                            "file format error", 0, false},
                    Refusal{"Unencoded", 16, with([](PcxFields& f) { f.encoding = 0; }),
                            "unsupported image type", 0, false},
                    Refusal{"FourPlanes", 16, with([](PcxFields& f) { f.planes = 4; }),
                            "unsupported image type", 0, false},
                    Refusal{"OneBit", 16, with([](PcxFields& f) { f.bitsperpixel = 1; }),
                            "unsupported image type", 0, false},
                    Refusal{"Width321", 16, with([](PcxFields& f) { f.xmax = 320; }),
                            "image exceeds 320x200", 0, false},
                    Refusal{"Height201", 16, with([](PcxFields& f) { f.ymax = 200; }),
                            "image exceeds 320x200", 0, false},
                    Refusal{"WideWindowNotAtZero", 16, with([](PcxFields& f) {
                                // 360 - 40 + 1 = 321 columns, one too many although the window
                                // does not start at 0.
                                f.xmin = 40;
                                f.xmax = 360;
                            }),
                            "image exceeds 320x200", 0, false},
                    Refusal{"Width15", 16, with([](PcxFields& f) {
                                // 15 columns are one fewer than a tile of 16, while 200 rows are
                                // still allowed, so only the width can cause the refusal.
                                f.xmax = 14;
                                f.ymax = 199;
                            }),
                            "image too small", 0, false},
                    Refusal{"Height7", 8, with([](PcxFields& f) { f.ymax = 6; }), "image too small",
                            0, false},
                    Refusal{"WindowTurnedRound", 16, with([](PcxFields& f) {
                                // 20 - 50 + 1 = -29. The size has to stay signed: taken as an
                                // unsigned number it would be huge and give the message for a
                                // picture that is too large.
                                f.xmin = 50;
                                f.xmax = 20;
                            }),
                            "image too small", 0, false}),
    [](const auto& param) { return std::string(param.param.name); });

// An unencoded file is refused from its third byte: nothing after it matters.
TEST(DecoderRefusal, UnencodedFileIsRefusedFromItsThirdByte) {
    startdocument(16);
    const auto file = testfolder() / "short.pcx";
    // Manufacturer 10 passes the first check, which has a message of its own; version 5 and
    // encoding 0 follow, and the file ends there.
    writebytes(file, {10, 5, 0});
    EXPECT_EQ(importpcx(file.c_str()), 0);
    EXPECT_EQ(currentmessage(), "unsupported image type");
}

TEST(DecoderRefusal, MissingFileIsReported) {
    startdocument(16);
    EXPECT_EQ(importpcx((testfolder() / "absent.pcx").c_str()), 0);
    EXPECT_EQ(currentmessage(), "file open failed");
}

// Without the marker after the pixel data, or with the palette cut short, the
// picture is taken and the colour map is not, whatever the Colours option.
TEST(DecoderRefusal, PictureWithoutWholePaletteIsTakenAlone) {
    startdocument(16);
    const PcxFields f;
    const bytes whole = picturefor(f);
    // The tail is one marker byte and 256 * 3 palette bytes. Here the file has 128 + 256 + 769 =
    // 1153 bytes, so the marker is at offset 384.
    const std::size_t marker = whole.size() - 769;
    struct {
        const char* name;
        bytes content;
    } cases[] = {
        {"no marker", bytes(whole.begin(), whole.begin() + static_cast<long>(marker))},
        {"other marker",
         [&] {
             bytes b = whole;
             b[marker] = 13;
             return b;
         }()},
        {"palette cut short", bytes(whole.begin(), whole.end() - 1)},
    };
    const auto file = testfolder() / "picture.pcx";
    for (const auto& c : cases) {
        // Page and map are set anew for each case, so pixels left by the case before cannot pass
        // for imported ones.
        paintpage1(EARLIER);
        fillcolours(9);
        const bytes colours = colourscopy();
        // A sentinel for the last palette byte, which none of the cases supplies. A whole palette
        // would leave 253 >> 2 = 63 there, and shifting the buffer after a failed read would leave
        // 0x2A >> 2 = 10.
        std::memset(pcx.pcxpalette, 0x2A, sizeof pcx.pcxpalette);
        writebytes(file, c.content);
        EXPECT_EQ(importpcx(file.c_str()), 1) << c.name;
        EXPECT_EQ(currentmessage(), "warning: error reading colour map") << c.name;
        EXPECT_TRUE(samebytes(colourscopy(), colours)) << c.name;
        EXPECT_EQ(pcx.pcxpalette[767], 0x2A) << c.name;
        // The last pixel of the picture, so the data was decoded to its end before the palette was
        // given up.
        EXPECT_EQ(adapter::pixel(1, 15, 15), 5) << c.name;
        EXPECT_EQ(pcx.pcxheader.width, 16);
    }
}

// A stream that fails after a given number of bytes, and says when it is closed.
struct FailingStream {
    bytes content;
    std::size_t at = 0;
    // Offset of the first byte that cannot be read; it must not exceed the size of content, since
    // the read copies up to it.
    std::size_t failat = 0;
    bool closed = false;
};

// The returned FILE keeps the address of stream, which must therefore stay in place until the file
// is closed.
std::FILE* openfailing(FailingStream& stream) {
    cookie_io_functions_t io{};
    io.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
        auto& s = *static_cast<FailingStream*>(cookie);
        // -1 makes stdio set its error flag; 0 would mean end of file, which the import treats as
        // a picture cut short. Bytes before failat are still delivered, by a shorter read.
        if (s.at >= s.failat) return -1;
        const std::size_t n = std::min(size, s.failat - s.at);
        std::memcpy(buffer, s.content.data() + s.at, n);
        s.at += n;
        return static_cast<ssize_t>(n);
    };
    // The callback gets the wanted offset through the pointer and must store the resulting
    // absolute position in it.
    io.seek = [](void* cookie, off64_t* offset, int whence) -> int {
        auto& s = *static_cast<FailingStream*>(cookie);
        const off64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<off64_t>(s.at)
                                                  : static_cast<off64_t>(s.content.size());
        s.at = static_cast<std::size_t>(base + *offset);
        *offset = static_cast<off64_t>(s.at);
        return 0;
    };
    io.close = [](void* cookie) -> int {
        static_cast<FailingStream*>(cookie)->closed = true;
        return 0;
    };
    return fopencookie(&stream, "rb", io);
}

// A read that fails is an error, in the pixels as in the palette; the file
// is closed and the colour map stays.
TEST(DecoderRefusal, FailedReadIsAnErrorAndClosesTheFile) {
    startdocument(16);
    const bytes whole = picturefor(PcxFields{});
    // Offset 200 is 72 bytes into the pixel data, which starts at 128; 1153 - 100 = 1053 lies in
    // the palette, which starts at 385.
    for (std::size_t failat : {std::size_t{200}, whole.size() - 100}) {
        fillcolours(9);
        const bytes colours = colourscopy();
        FailingStream stream{whole, 0, failat};
        std::FILE* file = openfailing(stream);
        ASSERT_NE(file, nullptr);
        // Even with the picture complete, a read error in the palette gives 0, where a palette
        // that merely ends early gives 1 and a warning.
        EXPECT_EQ(importpcxfile(file), 0) << "failing at " << failat;
        EXPECT_EQ(currentmessage(), "error reading file") << "failing at " << failat;
        // The test never calls fclose, so the flag can only come from importpcxfile, which owns
        // the file even when it fails.
        EXPECT_TRUE(stream.closed);
        EXPECT_TRUE(samebytes(colourscopy(), colours));
    }
}

} // namespace
