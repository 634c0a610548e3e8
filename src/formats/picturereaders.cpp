/*
 * Finds out a picture file's format from its first bytes and reads it through that format's row in
 * a table of functions. readpicture takes the file through three steps, each opening it anew by
 * name: choosepicturereader compares the start, the row's header reader gives the size, and its
 * decoder fills the picture. The size goes to check before the decoder runs, so a refused picture
 * is never decoded. A failing step returns 0 with error set, and the steps share nothing but the
 * constant table.
 */
#include "formats/picturereaders.h"

#include "document/regularfile.h"
#include "formats/colours.h"
#include "formats/pcximage.h"
#ifdef MOSARIX_WITH_PNG
#include "formats/png.h"
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The file's first count bytes, fewer when it is shorter.
std::string firstbytes(std::FILE* file, std::size_t count) {
    std::string start(count, '\0');
    // fread returns how many bytes it got, so a short file leaves a shorter string. Callers test
    // its size before they index into it.
    start.resize(std::fread(start.data(), 1, count, file));
    return start;
}

#ifdef MOSARIX_WITH_PNG

constexpr std::string_view pngsignature{"\x89PNG\r\n\x1A\n", 8};

// A start shorter than the signature compares unequal, so it is refused without a length test.
int acceptspng(std::string_view start) {
    return start.substr(0, pngsignature.size()) == pngsignature;
}

std::uint32_t bigendian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The signature, then the IHDR chunk: its length 13, the width and height
// big-endian, the bit depth and the colour type.
int readpngheader(std::FILE* file, pictureheader& header, std::string& error) {
    // 26 bytes reach just past the colour type: 8 of signature, 4 of length, 4 of chunk name, 4
    // each of width and height, then the depth at 24 and the colour type at 25.
    const std::string head = firstbytes(file, 26);
    if (head.size() < 26 || !acceptspng(head) || bigendian(head, 8) != 13 ||
        head.compare(12, 4, "IHDR") != 0) {
        error = "a damaged or cut-short PNG (no header)";
        return 0;
    }
    const std::uint32_t width = bigendian(head, 16);
    const std::uint32_t height = bigendian(head, 20);
    // The upper limit is the largest int, so the casts below keep the value.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
        error = "a damaged PNG (its size is 0 or past 2^31)";
        return 0;
    }
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    header.indexed = head[25] == 3; // colour type 3: a palette
    return 1;
}

int decodepng(const char* name, const sizecheck& check, anypicture& picture, std::string&,
              std::string& error) {
    return readpng(name, picture, check, error);
}

#endif

int acceptspcx(std::string_view start) {
    return start.substr(0, PCX_SIGNATURE.size()) == PCX_SIGNATURE;
}

int littleendian(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// The window from the 128-byte header: width and height from its corners.
int readpcxheader(std::FILE* file, pictureheader& header, std::string& error) {
    const std::string head = firstbytes(file, 128);
    if (head.size() < 128 || !acceptspcx(head)) {
        error = pcxmessage(PCX_BADMANUFACTURER);
        return 0;
    }
    // The corners are signed 16-bit words, so the joined bytes go through int16_t: FF FF is -1,
    // not 65535.
    const auto signedword = [&](std::size_t at) {
        return static_cast<std::int16_t>(littleendian(head, at));
    };
    // Both corners belong to the window, hence the + 1: a left edge of 0 and a right edge of 319
    // make a width of 320.
    header.width = signedword(8) - signedword(4) + 1;
    header.height = signedword(10) - signedword(6) + 1;
    header.indexed = 1;
    return 1;
}

// Through the editor's own decoder, with its messages; the palette comes in
// 6 bits and is given in 8.
int decodepcx(const char* name, const sizecheck& check, anypicture& picture, std::string& warning,
              std::string& error) {
    picture.indexed = 1;
    indexedimage& image = picture.image;
    std::FILE* file = readregular(name);
    if (file == nullptr) {
        error = std::strerror(errno);
        return 0;
    }
    pcximage pcx;
    const int result = decodepcximage(file, pcx);
    std::fclose(file);
    // PCX_NOPALETTE goes on, since the indices were decoded; PCX_READERROR fills them too but
    // counts as a failure here.
    if (result != PCX_OK && result != PCX_NOPALETTE) {
        error = pcxmessage(result);
        return 0;
    }
    // Each row holds bytesperline values, of which the first width are pixels.
    const int rowpixels = std::max(0, std::min<int>(pcx.width, pcx.header.bytesperline));
    if (pcx.decoded < static_cast<long>(rowpixels) * pcx.height) {
        error = "the picture ends inside its pixel data";
        return 0;
    }
    // Asked again on the decoded size, because decode can be called without readpicture and opens
    // the file itself.
    if (const char* refusal = check(pcx.width, pcx.height)) {
        error = refusal;
        return 0;
    }
    image.width = pcx.width;
    image.height = pcx.height;
    image.pixels = pcx.indices;
    if (result == PCX_OK) {
        for (int i = 0; i < 256; ++i) {
            image.palette.push_back({eightbit(pcx.palette[3 * i]), eightbit(pcx.palette[3 * i + 1]),
                                     eightbit(pcx.palette[3 * i + 2])});
        }
    } else {
        // No palette entries are added here. The picture still counts as read, and the warning is
        // how the caller learns that its colours are missing.
        warning = pcxmessage(result);
    }
    return 1;
}

// "neither a PNG nor a PCX picture", or the like for another number of formats.
std::string unknownformat() {
    const std::vector<picturereader>& readers = picturereaders();
    if (readers.size() == 2) {
        return std::string("neither a ") + readers[0].format + " nor a " + readers[1].format +
               " picture";
    }
    std::string names;
    for (std::size_t i = 0; i < readers.size(); ++i) {
        // The separator goes before each name: none before the first, "or" before the last, a
        // comma otherwise. A single format gives "not a PCX picture".
        names += i == 0 ? "" : i + 1 == readers.size() ? " or " : ", ";
        names += readers[i].format;
    }
    return "not a " + names + " picture";
}

} // namespace

const std::vector<picturereader>& picturereaders() {
    // Built at the first call and kept until the program ends, so the row pointers that
    // findpicturereader hands out stay valid.
    static const std::vector<picturereader> table = {
#ifdef MOSARIX_WITH_PNG
        {"PNG", pngsignature.size(), acceptspng, readpngheader, decodepng},
#endif
        {"PCX", PCX_SIGNATURE.size(), acceptspcx, readpcxheader, decodepcx},
    };
    return table;
}

const picturereader* findpicturereader(std::string_view start) {
    // The first row that accepts wins, so the table's order decides between formats whose
    // signatures overlap.
    for (const picturereader& reader : picturereaders())
        if (start.size() >= reader.startlength && reader.accepts(start)) return &reader;
    return nullptr;
}

int choosepicturereader(const char* name, const picturereader*& reader, std::string& error) {
    reader = nullptr;
    std::FILE* file = readregular(name);
    if (file == nullptr) {
        error = std::strerror(errno);
        return 0;
    }
    // One read of the longest start serves every row; a shorter file just fails the startlength
    // test of the rows that need more.
    std::size_t longest = 0;
    for (const picturereader& each : picturereaders())
        longest = std::max(longest, each.startlength);
    const std::string start = firstbytes(file, longest);
    std::fclose(file);
    reader = findpicturereader(start);
    // An unknown format is still a success here, with reader left null; readpicture turns that
    // into an error.
    return 1;
}

int readpicture(const char* name, const sizecheck& check, anypicture& picture, std::string& warning,
                std::string& error) {
    const picturereader* reader = nullptr;
    if (!choosepicturereader(name, reader, error)) return 0;
    if (reader == nullptr) {
        error = unknownformat();
        return 0;
    }
    std::FILE* file = readregular(name);
    if (file == nullptr) {
        error = std::strerror(errno);
        return 0;
    }
    pictureheader header;
    const int read = reader->readheader(file, header, error);
    std::fclose(file);
    if (!read) return 0;
    if (const char* refusal = check(header.width, header.height)) {
        error = refusal;
        return 0;
    }
    return reader->decode(name, check, picture, warning, error);
}
