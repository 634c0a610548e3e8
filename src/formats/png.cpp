#include "formats/png.h"

#include "document/regularfile.h"

#include <png.h>
#include <sys/stat.h>
#if defined(MOSARIX_WITH_LIBDEFLATE)
#include <libdeflate.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// libpng reports errors by a long jump back to the function that called
// setjmp. The functions below that call it hold nothing that needs a
// destructor: their callers own every buffer.

namespace {

constexpr int pngsignature = 8;

// Deflate gives at most 1032 bytes for one: a file of n bytes holds no more
// than 1032 n bytes of rows.
constexpr std::uint64_t deflateratio = 1032;
// The widest or tallest picture read, and the most pixels: a level picture
// of the largest map fits, and its pixels take at most 64 MiB.
constexpr png_uint_32 widestpicture = 1u << 18;
constexpr std::uint64_t mostpixels = std::uint64_t{1} << 24;

struct pngfailure {
    char text[160] = {};
};

// libpng does not allow an error handler to return, so this one ends in the jump. The text is
// copied first, cut to 159 characters if need be, because the message may not outlive the jump.
void onerror(png_structp png, png_const_charp message) {
    auto* failure = static_cast<pngfailure*>(png_get_error_ptr(png));
    std::snprintf(failure->text, sizeof failure->text, "%s", message);
    png_longjmp(png, 1);
}

// A chunk longer than the whole file only draws a warning from libpng,
// which would then give it memory: here it ends the read.
void onwarning(png_structp png, png_const_charp message) {
    if (std::strstr(message, "chunk data is too large") != nullptr) onerror(png, message);
}

// The rows already deflated, as the pixel data's one zlib stream, or none:
// libpng then deflates them itself.
struct packedrows {
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;
};

// The packed rows in chunks of at most this many bytes.
constexpr std::size_t idatbytes = std::size_t{1} << 20;

int writeindexed(png_structp png, png_infop info, std::FILE* stream, const indexedimage& image,
                 png_bytep* rows, packedrows packed) {
    if (setjmp(png_jmpbuf(png))) return 0;
    png_init_io(png, stream);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color entries[256];
    const int count = static_cast<int>(image.palette.size());
    for (int i = 0; i < count; ++i) {
        entries[i].red = image.palette[i][0];
        entries[i].green = image.palette[i][1];
        entries[i].blue = image.palette[i][2];
    }
    png_set_PLTE(png, info, entries, count);
    // Rows of colour indices do not get smaller by predicting one byte from
    // its neighbours; unfiltered rows are also the quickest.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    if (packed.bytes == nullptr) {
        png_write_image(png, rows);
        png_write_end(png, info);
        return 1;
    }
    for (std::size_t at = 0; at < packed.size; at += idatbytes) {
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), packed.bytes + at,
                        std::min(idatbytes, packed.size - at));
    }
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    return 1;
}

#if defined(MOSARIX_WITH_LIBDEFLATE)

// Each row behind its filter byte (none), deflated in one piece. Level 6
// gives the smallest files for its time here: on the largest map's render
// a file smaller than zlib's default level makes, in about half its time
// and less than a level-1 deflate of zlib takes. Empty when it fails.
std::vector<std::uint8_t> deflaterows(const indexedimage& image) {
    const auto width = static_cast<std::size_t>(image.width);
    const std::size_t size = (width + 1) * static_cast<std::size_t>(image.height);
    // Left uninitialised: every byte is written before it is read.
    const std::unique_ptr<std::uint8_t[]> filtered(new std::uint8_t[size]);
    std::uint8_t* at = filtered.get();
    for (int y = 0; y < image.height; ++y, at += width + 1) {
        at[0] = 0;
        std::memcpy(at + 1, image.row(y), width);
    }
    std::vector<std::uint8_t> packed;
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    if (compressor == nullptr) return packed;
    // Pictures of tiles pack small: a sixteenth of the bytes is tried first,
    // and the worst case only when that is too little.
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, size);
    std::size_t packedsize = 0;
    for (std::size_t room : {std::min(bound, size / 16 + 4096), bound}) {
        packed.resize(room);
        packedsize =
            libdeflate_zlib_compress(compressor, filtered.get(), size, packed.data(), room);
        if (packedsize != 0) break;
    }
    libdeflate_free_compressor(compressor);
    packed.resize(packedsize);
    return packed;
}

#else

std::vector<std::uint8_t> deflaterows(const indexedimage&) {
    return {};
}

#endif

struct readstate {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    const char* refusal = nullptr;
    std::size_t rowbytes = 0;
    std::uint64_t filebits = 0; // of a pixel, as the file stores it
};

// Up to the pixels: the size, the colour type and the palette, and the
// transformations that give a byte an index or four bytes a colour.
int readhead(png_structp png, png_infop info, std::FILE* stream, readstate& state,
             anypicture& picture) {
    if (setjmp(png_jmpbuf(png))) return 0;
    png_init_io(png, stream);
    png_set_sig_bytes(png, pngsignature);
    png_read_info(png, info);
    int depth = 0;
    int colourtype = 0;
    png_get_IHDR(png, info, &state.width, &state.height, &depth, &colourtype, nullptr, nullptr,
                 nullptr);
    state.filebits =
        static_cast<std::uint64_t>(png_get_channels(png, info)) * static_cast<std::uint64_t>(depth);
    picture.indexed = colourtype == PNG_COLOR_TYPE_PALETTE;
    if (picture.indexed) {
        png_colorp entries = nullptr;
        int count = 0;
        if (png_get_PLTE(png, info, &entries, &count) != PNG_INFO_PLTE) count = 0;
        picture.image.palette.clear();
        for (int i = 0; i < count && i < 256; ++i)
            picture.image.palette.push_back({entries[i].red, entries[i].green, entries[i].blue});
        if (depth < 8) png_set_packing(png);
    } else {
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        if (!(colourtype & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
            png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    state.rowbytes = png_get_rowbytes(png, info);
    return 1;
}

int readrows(png_structp png, png_infop info, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return 0;
    png_read_image(png, rows);
    // Reads on to the end of the PNG, so a file cut off after its last row is refused too.
    png_read_end(png, info);
    return 1;
}

// The pointers lead into pixels, which must not be resized while they are in use.
std::vector<png_bytep> rowpointers(std::uint8_t* pixels, int height, std::size_t rowbytes) {
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] = pixels + static_cast<std::size_t>(y) * rowbytes;
    return rows;
}

struct readers {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Frees whatever has been created by the time readpng returns, on each of its paths.
    ~readers() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

// The bytes of rows (each with its filter byte) that the file declares.
std::uint64_t declaredrows(const readstate& state) {
    const std::uint64_t rowbytes = (state.width * state.filebits + 7) / 8 + 1;
    return rowbytes * state.height;
}

// The reason a picture this file declares is refused before its pixels are
// given memory, or "".
std::string sizerefusal(const readstate& state, std::uint64_t filebytes) {
    const std::string size = std::to_string(state.width) + " x " + std::to_string(state.height);
    if (declaredrows(state) > deflateratio * filebytes) {
        return "a damaged PNG: it declares " + size + " pixels, more than its " +
               std::to_string(filebytes) + " bytes can hold";
    }
    if (static_cast<std::uint64_t>(state.width) * state.height > mostpixels) {
        return "a picture of " + size + " pixels, more than the " + std::to_string(mostpixels) +
               " this reader takes";
    }
    return "";
}

struct openfile {
    std::FILE* stream = nullptr;
    ~openfile() {
        if (stream != nullptr) std::fclose(stream);
    }
};

} // namespace

int writepng(std::FILE* stream, const indexedimage& image) {
    pngfailure failure;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onerror, onwarning);
    if (png == nullptr) return 0;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return 0;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(image.row(y));
    const std::vector<std::uint8_t> packed = deflaterows(image);
    const packedrows ready{packed.empty() ? nullptr : packed.data(), packed.size()};
    int written = writeindexed(png, info, stream, image, rows.data(), ready);
    png_destroy_write_struct(&png, &info);
    return written;
}

int readpng(const char* name, anypicture& picture, const sizecheck& check, std::string& error) {
    openfile file;
    file.stream = readregular(name);
    if (file.stream == nullptr) {
        error = std::strerror(errno);
        return 0;
    }
    png_byte signature[pngsignature] = {};
    if (std::fread(signature, 1, pngsignature, file.stream) != pngsignature ||
        png_sig_cmp(signature, 0, pngsignature) != 0) {
        error = "not a PNG picture";
        return 0;
    }

    pngfailure failure;
    readers reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onerror, onwarning);
    if (reader.png != nullptr) reader.info = png_create_info_struct(reader.png);
    if (reader.info == nullptr) {
        error = "out of memory";
        return 0;
    }
    // No chunk is longer than the file, and a picture wider or taller than
    // the limit is refused as soon as its header is read.
    struct stat status {};
    if (fstat(fileno(file.stream), &status) != 0) {
        error = std::strerror(errno);
        return 0;
    }
    const auto filebytes = static_cast<std::uint64_t>(status.st_size);
    png_set_chunk_malloc_max(reader.png, static_cast<png_alloc_size_t>(filebytes));
    // libpng only warns of a chunk longer than that and then gives it memory:
    // the chunks it would hold whole are passed over unread, none is needed.
    static const png_byte passedover[] = "iCCP\0iTXt\0pCAL\0sCAL\0sPLT\0tEXt\0zTXt\0eXIf";
    png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_NEVER, passedover,
                                static_cast<int>(sizeof passedover / 5));
    png_set_user_limits(reader.png, widestpicture, widestpicture);
#if defined(MOSARIX_FUZZING)
    png_set_crc_action(reader.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#if defined(PNG_IGNORE_ADLER32)
    png_set_option(reader.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
#endif
    readstate state;
    if (!readhead(reader.png, reader.info, file.stream, state, picture)) {
        error = state.refusal != nullptr
                    ? state.refusal
                    : std::string("a damaged or cut-short PNG (") + failure.text + ")";
        return 0;
    }
    const int width = static_cast<int>(state.width);
    const int height = static_cast<int>(state.height);
    if (const char* refusal = check(width, height)) {
        error = refusal;
        return 0;
    }
    error = sizerefusal(state, filebytes);
    if (!error.empty()) return 0;
    const std::size_t pixelbytes = picture.indexed ? 1 : 4;
    if (state.rowbytes != pixelbytes * static_cast<std::size_t>(width)) {
        error = "a PNG whose rows this reader cannot lay out";
        return 0;
    }
    std::vector<std::uint8_t>& pixels =
        picture.indexed ? picture.image.pixels : picture.colours.pixels;
    pixels.assign(state.rowbytes * static_cast<std::size_t>(height), 0);
    picture.image.width = picture.colours.width = width;
    picture.image.height = picture.colours.height = height;
    std::vector<png_bytep> rows = rowpointers(pixels.data(), height, state.rowbytes);
    if (!readrows(reader.png, reader.info, rows.data())) {
        error = std::string("a damaged or cut-short PNG (") + failure.text + ")";
        return 0;
    }
    return 1;
}
