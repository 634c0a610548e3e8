// import PICTURE FILE [--at TILE] [--colours]: a picture cut into tiles and
// stored in the data file.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "base/geometry.h"
#include "document/datastore.h"
#include "document/document.h"
#include "formats/colours.h"
#include "formats/pcximage.h"
#include "formats/pictures.h"
#include "formats/png.h"
#include "tool/documentio.h"
#include "tool/verbs.h"

namespace {

constexpr int fixedcolours = 16; // entries 0 to 15 never come from a picture
constexpr unsigned char pngsignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A picture to import: its indices, and its palette in the colour map's
// 6 bits when it has one.
struct importpicture {
    indexedimage image;
    std::vector<std::array<std::uint8_t, 3>> palette;
    std::string warning;
};

// A tile number from 0 to 255, or -1.
int tilenumber(const std::string& text) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    const int value = std::stoi(text);
    return value <= 255 ? value : -1;
}

// Null when the picture's whole tiles fit from tile first on; otherwise the
// reason, kept in refusal.
const char* checkfit(int width, int height, int first, std::string& refusal) {
    const int across = tilesacross(width);
    const int down = tilesdown(height);
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (across == 0 || down == 0) {
        refusal = "the picture (" + size + ") is smaller than a tile (" +
                  std::to_string(tilewidth) + " x " + std::to_string(tileheight) + ")";
        return refusal.c_str();
    }
    const long tiles = static_cast<long>(across) * down;
    if (tiles > 256 - first) {
        refusal = "the picture (" + size + ") holds " + std::to_string(tiles) +
                  " whole tiles, more than the " + std::to_string(256 - first) + " from tile " +
                  std::to_string(first) + " to 255";
        return refusal.c_str();
    }
    return nullptr;
}

// 1 when the file starts as a PNG does; -1 when it does not open.
int ispng(const std::string& name) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
        return -1;
    }
    unsigned char start[sizeof pngsignature] = {};
    const bool png = std::fread(start, 1, sizeof start, file) == sizeof start &&
                     std::memcmp(start, pngsignature, sizeof start) == 0;
    std::fclose(file);
    return png ? 1 : 0;
}

int readpngpicture(const std::string& name, int first, importpicture& picture, std::string& error) {
    std::string refusal;
    const auto fits = [&](int width, int height) {
        return checkfit(width, height, first, refusal);
    };
    if (!readpng(name.c_str(), picture.image, fits, error)) {
        return 0;
    }
    for (const rgbcolour& entry : picture.image.palette) {
        picture.palette.push_back({sixbit(entry[0]), sixbit(entry[1]), sixbit(entry[2])});
    }
    return 1;
}

// A PCX picture through the editor's own decoder, with its messages.
int readpcxpicture(const std::string& name, int first, importpicture& picture, std::string& error) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return 0;
    }
    pcximage pcx;
    const int result = decodepcximage(file, pcx);
    std::fclose(file);
    if (result == PCX_BADMANUFACTURER) {
        error = "neither a PNG nor a PCX picture";
        return 0;
    }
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
    std::string refusal;
    if (checkfit(pcx.width, pcx.height, first, refusal) != nullptr) {
        error = refusal;
        return 0;
    }
    picture.image.width = pcx.width;
    picture.image.height = pcx.height;
    picture.image.pixels = pcx.indices;
    if (result == PCX_OK) {
        for (int i = 0; i < 256; ++i) {
            picture.palette.push_back(
                {pcx.palette[3 * i], pcx.palette[3 * i + 1], pcx.palette[3 * i + 2]});
        }
    } else {
        picture.warning = pcxmessage(result);
    }
    return 1;
}

void takecolours(const importpicture& picture) {
    for (int i = fixedcolours; i < static_cast<int>(picture.palette.size()); ++i) {
        for (int c = 0; c < 3; ++c) {
            colourmap[i][c] = picture.palette[i][c];
        }
    }
}

} // namespace

int importverb(const invocation& call) {
    const std::string& name = call.operands[0];
    const std::string& file = call.operands[1];
    int first = 0;
    if (call.has("--at")) {
        first = tilenumber(call.options.at("--at"));
        if (first < 0) {
            return usageerror(call.verb, "--at takes a tile number from 0 to 255");
        }
    }
    datafilehead head;
    if (!lockdocument(file) || !opendocument(file, call.eight, head)) {
        return TOOL_FAILED;
    }

    importpicture picture;
    std::string error;
    if (!readablefile(name)) {
        return TOOL_FAILED;
    }
    const int png = ispng(name);
    if (png < 0) {
        return failed(name, std::strerror(errno));
    }
    const int read = png ? readpngpicture(name, first, picture, error)
                         : readpcxpicture(name, first, picture, error);
    if (!read) {
        return failed(name, error);
    }
    if (!picture.warning.empty()) {
        std::fprintf(stderr, "mosarix-tool: %s: %s%s\n", name.c_str(), picture.warning.c_str(),
                     call.has("--colours") ? "; its colours were not taken" : "");
    }
    cuttiles(picture.image, first);
    if (call.has("--colours")) {
        takecolours(picture);
    }

    // The file keeps the sections it had, and gains the tiles and the colours
    // taken.
    tilesoption = 1;
    mapoption = head.map;
    coloursoption = head.colours || call.has("--colours");
    const auto write = [&] { return writedatafile(file.c_str()); };
    return writedocumentback(file, write) ? TOOL_DONE : TOOL_FAILED;
}
