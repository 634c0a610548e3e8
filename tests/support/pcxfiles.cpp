/*
 * Test pictures are made and read back by running command-line programs: a Python script for the
 * pattern and one of the decoders, ImageMagick's convert and netpbm's tools for the rest. Each run
 * goes through one helper that turns a failed program into a test failure, so callers only return
 * early. An encoder gets the pattern in a format it reads, and its PCX lands in the caller's
 * folder. The decoders parse a short text header from standard output, then cut the binary
 * remainder by offsets.
 */
#include "support/pcxfiles.h"

#include "support/subprocess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace testsupport {

namespace {

const std::string python = "/usr/bin/python3";
const std::string script = std::string(MOSARIX_SOURCE_DIR) + "/tests/support/pcxpictures.py";

// The result is copied out before the status is checked, so the caller has it on failure too. A
// program ended by a signal has status -1 and counts as failed.
bool runs(const std::vector<std::string>& command, ProcessResult* result = nullptr) {
    ProcessResult r = runprocess(command);
    if (result != nullptr) *result = r;
    if (r.status != 0) {
        ADD_FAILURE() << command[0] << " failed (" << r.status << "): " << r.err;
        return false;
    }
    return true;
}

// An empty string means the script failed and the test failure is already recorded.
std::string pattern(const char* kind, const std::filesystem::path& out, int width, int height,
                    int seed) {
    return runs({python, script, kind, out.string(), std::to_string(width), std::to_string(height),
                 std::to_string(seed)})
               ? out.string()
               : "";
}

bool writefile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    return static_cast<bool>(out);
}

// "W H" followed by one whitespace byte; the rest of text from there on.
bool readsize(const std::string& text, std::size_t& at, int& width, int& height) {
    std::istringstream in(text);
    if (!(in >> width >> height)) return false;
    // tellg stands just after the last digit of the height, so one more skips the whitespace byte:
    // for "16 8\n" it is 4 and the data starts at 5.
    at = static_cast<std::size_t>(in.tellg()) + 1;
    return true;
}

} // namespace

const char* encodername(PcxEncoder encoder) {
    switch (encoder) {
    case PcxEncoder::pillow:
        return "Pillow";
    case PcxEncoder::imagemagick:
        return "ImageMagick";
    case PcxEncoder::netpbm:
        return "netpbm";
    }
    return "?";
}

std::filesystem::path makepcx(PcxEncoder encoder, const std::filesystem::path& folder, int width,
                              int height, int seed) {
    // Encoder, size and seed are all in the name, so pictures differing in any of them can share a
    // folder: "Pillow-16x8-0.pcx".
    const std::string stem = std::string(encodername(encoder)) + "-" + std::to_string(width) + "x" +
                             std::to_string(height) + "-" + std::to_string(seed);
    const std::filesystem::path pcx = folder / (stem + ".pcx");
    switch (encoder) {
    case PcxEncoder::pillow:
        if (pattern("pcx", pcx, width, height, seed).empty()) return {};
        return pcx;
    case PcxEncoder::imagemagick: {
        const std::string png = pattern("png", folder / (stem + ".png"), width, height, seed);
        if (png.empty() ||
            !runs({"/usr/bin/convert", png, "-type", "Palette", "PCX:" + pcx.string()}))
            return {};
        return pcx;
    }
    case PcxEncoder::netpbm: {
        const std::string ppm = pattern("ppm", folder / (stem + ".ppm"), width, height, seed);
        ProcessResult r;
        // ppmtopcx writes to standard output, so the captured bytes become the file here. The
        // chain stops at the first failure, so a failed run writes no file.
        if (ppm.empty() || !runs({"/usr/bin/ppmtopcx", ppm}, &r) || !writefile(pcx, r.out))
            return {};
        return pcx;
    }
    }
    return {};
}

DecodedPicture pillowdecode(const std::filesystem::path& pcx) {
    DecodedPicture picture;
    ProcessResult r;
    std::size_t at = 0;
    if (!runs({python, script, "decode", pcx.string()}, &r)) return picture;
    if (!readsize(r.out, at, picture.width, picture.height)) {
        ADD_FAILURE() << "Pillow gave no size for " << pcx;
        return picture;
    }
    const std::size_t count = static_cast<std::size_t>(picture.width * picture.height);
    // The sizes must add up exactly before anything is sliced: a 16 x 8 picture after "16 8\n"
    // takes 5 + 128 + 768 = 901 bytes.
    if (r.out.size() != at + count + 768) {
        ADD_FAILURE() << "Pillow's reading of " << pcx << " has " << r.out.size() << " bytes";
        return picture;
    }
    picture.indices.assign(r.out.begin() + static_cast<long>(at),
                           r.out.begin() + static_cast<long>(at + count));
    picture.palette.assign(r.out.begin() + static_cast<long>(at + count), r.out.end());
    return picture;
}

DecodedPicture netpbmdecode(const std::filesystem::path& pcx) {
    DecodedPicture picture;
    ProcessResult r;
    if (!runs({"/usr/bin/pcxtoppm", pcx.string()}, &r)) return picture;
    // P6, width, height, maxval 255, one whitespace byte, then the pixels.
    std::istringstream in(r.out);
    std::string magic;
    int maxval = 0;
    // Only a maxval up to 255 means one byte a component; a larger one would take two and upset
    // the three bytes a pixel expected below.
    if (!(in >> magic >> picture.width >> picture.height >> maxval) || magic != "P6" ||
        maxval != 255) {
        ADD_FAILURE() << "pcxtoppm gave no plain P6 picture for " << pcx;
        return picture;
    }
    const std::size_t at = static_cast<std::size_t>(in.tellg()) + 1;
    picture.rgb.assign(r.out.begin() + static_cast<long>(at), r.out.end());
    EXPECT_EQ(picture.rgb.size(), static_cast<std::size_t>(picture.width * picture.height * 3));
    return picture;
}

// Reads through the stream buffer, so whitespace bytes are kept. A file that cannot be opened
// gives an empty vector.
bytevector filebytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return bytevector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace testsupport
