#include "formats/pcxdecoder.h"

#include "base/geometry.h"
#include "formats/pcxtexts.h"

namespace {

constexpr int MANUFACTURER = 10;
constexpr int RUNLENGTH = 1;
constexpr int FILLER = 70;     // offset of the header's unused end
constexpr int PIXELDATA = 128; // offset of the pixel data
constexpr int PALETTEMARKER = 12;
constexpr int RUNMARK = 0xC0; // both top bits set: a run of the next byte
constexpr int RUNLENGTHBITS = 0x3F;

// Bytes of a word past the end of the file count as 0.
int wordbyte(std::FILE* file) {
    const int b = std::fgetc(file);
    return b == EOF ? 0 : b;
}

// A little-endian word.
std::int16_t readword(std::FILE* file) {
    const int low = wordbyte(file);
    return static_cast<std::int16_t>(low | wordbyte(file) << 8);
}

void skipbytes(std::FILE* file, int count) {
    for (int i = 0; i < count; ++i)
        std::fgetc(file);
}

// Where the next decoded value goes: each row takes bytesperline values, of
// which the first width are pixels; rows from height on are dropped.
struct pixelcursor {
    const pcxfileheader& header;
    pcxpixelsink sink;
    void* context;
    int column = 0;
    int row = 0;

    void emit(std::uint8_t value) {
        if (row >= header.height) return;
        if (column < header.width) sink(context, column, row, value);
        if (++column == header.bytesperline) {
            column = 0;
            ++row;
        }
    }
};

// Runs until totalbytes values have been decoded or the file ends.
void decodepixels(std::FILE* file, const pcxfileheader& header, pcxpixelsink sink, void* context) {
    pixelcursor cursor{header, sink, context};
    std::int32_t count = header.totalbytes;
    while (count > 0) {
        const int b = std::fgetc(file);
        if (b == EOF) return;
        if ((b & RUNMARK) == RUNMARK) {
            const int length = b & RUNLENGTHBITS;
            const int value = std::fgetc(file);
            if (value == EOF) return;
            count = length < count ? count - length : 0;
            for (int i = 0; i < length; ++i)
                cursor.emit(static_cast<std::uint8_t>(value));
        } else {
            cursor.emit(static_cast<std::uint8_t>(b));
            --count;
        }
    }
}

// The 256 entries after the marker, each component shifted down to 6 bits.
// 0 when the file ends before all of them.
int readpalette(std::FILE* file, std::uint8_t* palette) {
    std::uint8_t table[PCX_PALETTEBYTES];
    if (std::fread(table, 1, sizeof table, file) != sizeof table) return 0;
    for (int i = 0; i < PCX_PALETTEBYTES; ++i)
        palette[i] = static_cast<std::uint8_t>(table[i] >> 2);
    return 1;
}

} // namespace

int decodepcx(std::FILE* file, pcxfileheader& header, std::uint8_t* palette, pcxpixelsink sink,
              void* context) {
    std::rewind(file);
    if (std::fgetc(file) != MANUFACTURER) return PCX_BADMANUFACTURER;
    header.version = static_cast<std::int16_t>(std::fgetc(file));
    if (std::fgetc(file) != RUNLENGTH) return PCX_UNSUPPORTED;
    header.bitsperpixel = static_cast<std::int16_t>(std::fgetc(file));
    header.xmin = readword(file);
    header.ymin = readword(file);
    header.xmax = readword(file);
    header.ymax = readword(file);
    header.width = static_cast<std::int16_t>(header.xmax - header.xmin + 1);
    header.height = static_cast<std::int16_t>(header.ymax - header.ymin + 1);
    skipbytes(file, 2 + 2 + 48 + 1); // resolutions, 16-colour palette, reserved
    header.planes = static_cast<std::int16_t>(std::fgetc(file));
    header.bytesperline = readword(file);
    readword(file); // palette information
    if (header.bitsperpixel != 8 || header.planes != 1) return PCX_UNSUPPORTED;
    // On to the pixel data; reading the filler works on any stream.
    skipbytes(file, PIXELDATA - FILLER);
    header.totalbytes =
        static_cast<std::int32_t>(header.planes) * header.bytesperline * header.height;
    if (header.width > PCX_MAXWIDTH || header.height > PCX_MAXHEIGHT) return PCX_TOOLARGE;
    if (header.width < geometry.tilewidth || header.height < geometry.tileheight)
        return PCX_TOOSMALL;

    decodepixels(file, header, sink, context);
    const int marker = std::fgetc(file);
    // A read that failed is not a missing palette.
    if (std::ferror(file)) return PCX_READERROR;
    if (marker != PALETTEMARKER) return PCX_NOPALETTE;
    const int whole = readpalette(file, palette);
    if (std::ferror(file)) return PCX_READERROR;
    // A file that ends inside the palette has no colour map to give.
    return whole ? PCX_OK : PCX_NOPALETTE;
}

const char* pcxmessage(int result) {
    switch (result) {
    case PCX_BADMANUFACTURER:
        return pcxtexts::fileformaterror;
    case PCX_UNSUPPORTED:
        return pcxtexts::unsupportedtype;
    case PCX_TOOLARGE:
        return pcxtexts::imagetoolarge;
    case PCX_READERROR:
        return pcxtexts::errorreadingfile;
    case PCX_NOPALETTE:
        return pcxtexts::errorreadingcolourmap;
    case PCX_TOOSMALL:
        return pcxtexts::imagetoosmall;
    default:
        return pcxtexts::errorduringimport;
    }
}
