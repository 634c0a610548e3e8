// docs/layers.md followed for a new picture format: the table of
// formats/picturereaders.cpp with the recipe's row added (followrecipes.py
// writes that copy, which this binary links in place of the library's one)
// and a throwaway reader behind the row.
#include "formats/picturereaders.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The functions the row names: files that start with "BM", each a header
// of 2 x 1 pixels and a picture of two pixels, whatever the file holds,
// once the size check lets it.
int acceptsbmp(std::string_view start) {
    return start.substr(0, 2) == "BM";
}

int readbmpheader(std::FILE*, pictureheader& header, std::string&) {
    header.width = 2;
    header.height = 1;
    header.indexed = 1;
    return 1;
}

int decodebmp(const char*, const sizecheck& check, anypicture& picture, std::string&,
              std::string& error) {
    if (const char* refusal = check(2, 1)) {
        error = refusal;
        return 0;
    }
    picture.indexed = 1;
    picture.image.width = 2;
    picture.image.height = 1;
    picture.image.pixels = {7, 9};
    return 1;
}

namespace {

const auto anysize = [](int, int) -> const char* { return nullptr; };

TEST(ReaderRecipe, TheRowsBytesChooseItsReaderAndTheOthersStay) {
    const struct {
        std::string start;
        const char* format; // null: no reader
    } cases[] = {
        {"BM\x36\x00", "BMP"},
        {std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16), "PNG"},
        {std::string("\x0A\x05\x01\x08", 4), "PCX"},
        {"B", nullptr},
        {"GIF89a", nullptr},
    };
    for (const auto& c : cases) {
        const picturereader* reader = findpicturereader(c.start);
        if (c.format == nullptr) {
            EXPECT_EQ(reader, nullptr) << c.start;
        } else {
            ASSERT_NE(reader, nullptr) << c.start;
            EXPECT_STREQ(reader->format, c.format);
        }
    }
}

TEST(ReaderRecipe, AFileThatStartsWithItsBytesIsReadByIt) {
    const std::filesystem::path file = testfolder() / "level.bmp";
    writebytes(file, {'B', 'M', 0, 0, 0, 0});
    anypicture picture;
    std::string warning;
    std::string error;
    ASSERT_EQ(readpicture(file.c_str(), anysize, picture, warning, error), 1) << error;
    EXPECT_EQ(picture.image.width, 2);
    EXPECT_EQ(picture.image.pixels, (std::vector<std::uint8_t>{7, 9}));
}

TEST(ReaderRecipe, AFileNoRowTakesIsRefusedNamingEveryFormatInOrder) {
    const std::filesystem::path file = testfolder() / "notes.txt";
    writebytes(file, {'t', 'i', 'l', 'e', 's'});
    anypicture picture;
    std::string warning;
    std::string error;
    EXPECT_EQ(readpicture(file.c_str(), anysize, picture, warning, error), 0);
    const std::vector<picturereader>& readers = picturereaders();
    ASSERT_EQ(readers.size(), 3u);
    EXPECT_EQ(error, std::string("not a ") + readers[0].format + ", " + readers[1].format +
                         " or BMP picture");
}

} // namespace
