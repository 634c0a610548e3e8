/*
 * Checks how a picture file finds its reader and how the caller can turn a picture down by its
 * size. The reader is chosen from the first bytes, not from the file's name, and a file that fits
 * none is refused with an error that names the known formats. The size callback passed to
 * readpicture is asked once the header is read; null lets reading go on, and a text stops it and
 * becomes the error.
 */
#include "formats/picturereaders.h"
#include "formats/png.h"
#include "support/documentfiles.h"
#include "support/pcxfiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PictureReaders, TheFilesFirstBytesChooseTheReader) {
    // The PNG start holds zero bytes, so its length of 16 is given; built from the bare literal,
    // the string would end before the first of them.
    const struct {
        const char* name;
        std::string start;
        const char* format; // null: no reader
    } cases[] = {
        {"PNG signature", std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16), "PNG"},
        {"PCX manufacturer byte", std::string("\x0A\x05\x01\x08", 4), "PCX"},
        {"PNG signature cut short", "\x89PNG\r\n", nullptr},
        {"another picture format", "GIF89a", nullptr},
        {"nothing", "", nullptr},
    };
    for (const auto& c : cases) {
        const picturereader* reader = findpicturereader(c.start);
        if (c.format == nullptr) {
            EXPECT_EQ(reader, nullptr) << c.name;
        } else {
            ASSERT_NE(reader, nullptr) << c.name;
            EXPECT_STREQ(reader->format, c.format) << c.name;
        }
    }
}

TEST(PictureReaders, AFileOfNoKnownFormatIsRefusedNamingTheFormats) {
    const std::filesystem::path folder = testfolder();
    const struct {
        const char* name;
        bytes content;
    } cases[] = {
        {"text", {'t', 'i', 'l', 'e', 's', '\n'}},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = folder / c.name;
        writebytes(file, c.content);
        anypicture image;
        std::string warning;
        std::string error;
        // Accepts every size, so a failure here can come only from the content.
        const auto any = [](int, int) -> const char* { return nullptr; };
        EXPECT_EQ(readpicture(file.c_str(), any, image, warning, error), 0) << c.name;
        EXPECT_EQ(error, "neither a PNG nor a PCX picture") << c.name;
    }
}

TEST(PictureReaders, TheHeaderGivesTheSizeBeforeAnyPixelIsDecoded) {
    const std::filesystem::path folder = testfolder();
    indexedimage png;
    // Width and height differ in both pictures, so swapping them would show. Pixel value 3 is the
    // last entry of the palette of four.
    png.width = 37;
    png.height = 21;
    png.pixels.assign(37 * 21, 3);
    png.palette.assign(4, {1, 2, 3});
    const std::filesystem::path pngpath = folder / "picture.png";
    std::FILE* stream = std::fopen(pngpath.c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(writepng(stream, png), 1);
    // Closing writes out what the stream still buffers; the file is read by its path below.
    std::fclose(stream);
    const std::filesystem::path pcxpath =
        testsupport::makepcx(testsupport::PcxEncoder::pillow, folder, 45, 19, 2);
    const struct {
        const std::filesystem::path* path;
        int width, height;
    } cases[] = {{&pngpath, 37, 21}, {&pcxpath, 45, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path->string());
        int seenwidth = 0;
        int seenheight = 0;
        int asked = 0;
        // Notes what it was asked before refusing, so the test can check both the size passed in
        // and the number of calls.
        const auto refuse = [&](int width, int height) -> const char* {
            seenwidth = width;
            seenheight = height;
            ++asked;
            return "not wanted";
        };
        anypicture picture;
        std::string warning;
        std::string error;
        EXPECT_EQ(readpicture(c.path->c_str(), refuse, picture, warning, error), 0);
        EXPECT_EQ(error, "not wanted");
        EXPECT_EQ(asked, 1) << "refused on the header alone";
        EXPECT_EQ(seenwidth, c.width);
        EXPECT_EQ(seenheight, c.height);
        // Neither the indexed picture nor the colour one may have received pixels.
        EXPECT_TRUE(picture.image.pixels.empty() && picture.colours.pixels.empty());
    }
}

} // namespace
