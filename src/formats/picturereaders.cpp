/*
 * Recognises a picture file by its first bytes and reads it with the matching format's reader.
 * readpicture reads only as many bytes as the longest signature in the table, closes the file and
 * passes the name on, so the reader opens the file again and starts from the beginning. The two
 * adapters bring the PNG and PCX readers to the one function type the table holds.
 */
#include "formats/picturereaders.h"

#include "document/regularfile.h"
#include "formats/colours.h"
#include "formats/pcximage.h"
#include "formats/png.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int readpngfile(const char* name, const sizecheck& check, anypicture& picture, std::string&,
                std::string& error) {
    return readpng(name, picture, check, error);
}

// Through the editor's own decoder, with its messages; the palette comes in
// 6 bits and is given in 8.
int readpcxfile(const char* name, const sizecheck& check, anypicture& picture, std::string& warning,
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
    // A missing palette is let through: the pixels are whole, and the message becomes a warning
    // further down.
    if (result != PCX_OK && result != PCX_NOPALETTE) {
        error = pcxmessage(result);
        return 0;
    }
    // Each row holds bytesperline values, of which the first width are pixels.
    const int rowpixels = std::max(0, std::min<int>(pcx.width, pcx.header.bytesperline));
    // decoded counts only pixels inside the picture. With width 100, bytesperline 98 and height 50
    // a complete file gives 98 * 50 = 4900 of them, so a test against 100 * 50 would call it cut
    // short.
    if (pcx.decoded < static_cast<long>(rowpixels) * pcx.height) {
        error = "the picture ends inside its pixel data";
        return 0;
    }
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
        // Three formats A, B and C come out as "A, B or C".
        names += i == 0 ? "" : i + 1 == readers.size() ? " or " : ", ";
        names += readers[i].format;
    }
    return "not a " + names + " picture";
}

} // namespace

const std::vector<picturereader>& picturereaders() {
    // The rows are tried in this order and the first match wins, so a signature that begins
    // another one belongs after it.
    static const std::vector<picturereader> table = {
        {"PNG", "\x89PNG\r\n\x1A\n", readpngfile},
        {"PCX", PCX_SIGNATURE, readpcxfile},
    };
    return table;
}

const picturereader* findpicturereader(std::string_view start) {
    // substr stops at the end of start, so a file shorter than a signature compares unequal to it.
    for (const picturereader& reader : picturereaders())
        if (start.substr(0, reader.signature.size()) == reader.signature) return &reader;
    return nullptr;
}

int readpicture(const char* name, const sizecheck& check, anypicture& picture, std::string& warning,
                std::string& error) {
    std::FILE* file = readregular(name);
    if (file == nullptr) {
        error = std::strerror(errno);
        return 0;
    }
    std::size_t longest = 0;
    for (const picturereader& reader : picturereaders())
        longest = std::max(longest, reader.signature.size());
    std::string start(longest, '\0');
    // Cut to the bytes really read; otherwise the zero padding of a short file would take part in
    // the comparison.
    start.resize(std::fread(start.data(), 1, longest, file));
    std::fclose(file);
    const picturereader* reader = findpicturereader(start);
    if (reader == nullptr) {
        error = unknownformat();
        return 0;
    }
    return reader->read(name, check, picture, warning, error);
}
