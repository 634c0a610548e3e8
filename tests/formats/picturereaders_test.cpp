/*
 * Checks that the leading bytes of a picture decide which reader handles it, and that content
 * matching no reader is refused with a message naming both formats. The first test asks for the
 * reader directly, the second goes through readpicture with files on disk.
 */
#include "formats/picturereaders.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PictureReaders, TheFilesFirstBytesChooseTheReader) {
    // The PNG start needs its explicit length of 16: built from the bare literal, the string would
    // end at the first zero byte, after 8.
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
        // This callback returns null whatever numbers it gets, so the expected error text cannot
        // come from it.
        const auto any = [](int, int) -> const char* { return nullptr; };
        EXPECT_EQ(readpicture(file.c_str(), any, image, warning, error), 0) << c.name;
        EXPECT_EQ(error, "neither a PNG nor a PCX picture") << c.name;
    }
}

} // namespace
