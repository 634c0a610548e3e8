/*
 * Gives document tests a working program state and the means to fill, copy and compare it.
 * startdocument sets up the globals that the fill and copy helpers use, so it has to run first. A
 * test then fills tiles, map or colours from a seed, takes copies, runs the code it checks and
 * compares the copies with the new state. Files are read and written whole, and a failure is
 * reported to gtest instead of being returned.
 */
#include "support/documentfiles.h"

#include "base/geometry.h"
#include "display/video.h"
#include "document/colourtransfer.h"
#include "document/datafile.h"
#include "document/document.h"
#include "document/tileimages.h"
#include "input/input.h"
#include "support/tempfolders.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/state.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The display and keyboard the document is edited with, for the whole test.
std::unique_ptr<testsupport::HeadlessRun> machine;

} // namespace

// The tile size is set before the document is allocated and its images built. A failed ASSERT
// leaves only this function, so the calling test goes on unless it checks for fatal failures
// itself. modified is cleared last, so the test starts from an unmodified document whatever the
// setup did.
void startdocument(int size) {
    machine = std::make_unique<testsupport::HeadlessRun>("");
    settilegeometry(size);
    ASSERT_EQ(initvideo(), 1);
    ASSERT_EQ(startinput(INPUT_KEYBOARD), 1);
    initobjects();
    initmessagearea();
    readpalette();
    ASSERT_EQ(allocdocument(), 1);
    buildtileimages();
    ASSERT_EQ(allocmap(), 1);
    document.tilesoption = 1;
    document.mapoption = 1;
    document.coloursoption = 1;
    document.modified = 0;
}

std::filesystem::path testfolder() {
    return testsupport::maketempfolder("test");
}

// An unreadable file gives the same empty result as an empty one, but also marks the test as
// failed.
bytes readbytes(const std::filesystem::path& path) {
    bytes content;
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr) {
        ADD_FAILURE() << "cannot read " << path;
        return content;
    }
    unsigned char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0)
        content.insert(content.end(), chunk, chunk + got);
    std::fclose(stream);
    return content;
}

// Replaces any earlier content. The result of fclose is checked because buffered bytes may reach
// the file only then, and fail there.
void writebytes(const std::filesystem::path& path, const bytes& content) {
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    ASSERT_NE(stream, nullptr) << path;
    if (!content.empty())
        ASSERT_EQ(std::fwrite(content.data(), 1, content.size(), stream), content.size());
    ASSERT_EQ(std::fclose(stream), 0);
}

void append(bytes& to, const std::string& text) {
    to.insert(to.end(), text.begin(), text.end());
}

void append(bytes& to, const bytes& more) {
    to.insert(to.end(), more.begin(), more.end());
}

void appendzeros(bytes& to, std::size_t count) {
    to.insert(to.end(), count, 0);
}

std::string currentmessage() {
    return ui.messagetext != nullptr ? ui.messagetext : "";
}

// The answer is tied to the returned run, so the caller must keep the pointer until the question
// has been asked.
std::unique_ptr<testsupport::HeadlessRun> overwriteanswer(bool yes) {
    return std::make_unique<testsupport::HeadlessRun>(yes ? "key y\n" : "key n\n");
}

// Tile 1 with seed 7 starts 20, 27, 34. The factor 13 gives each of the 256 tiles a different
// first byte, so swapped tiles are noticed.
void filltile(int tile, int seed) {
    for (int i = 0; i < geometry.tilesize; ++i)
        document.tileset[tile][i] = static_cast<unsigned char>((i * 7 + tile * 13 + seed) % 256);
}

// The map is resized first, so that mapblock has room for cols * rows cells; if that fails nothing
// is filled.
void fillmap(int cols, int rows, int seed) {
    ASSERT_EQ(resizemap(cols, rows), 1);
    for (int i = 0; i < cols * rows; ++i)
        document.mapblock[i] = static_cast<unsigned char>((i * 31 + seed) % 256);
}

// Values stay within 0 to 63, the range of a VGA colour component. With seed 0, colour 1 is 3, 20,
// 37; the pattern repeats every 64 colours.
void fillcolours(int seed) {
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c)
            document.colourmap[i][c] = static_cast<unsigned char>((i * 3 + c * 17 + seed) % 64);
}

std::vector<bytes> tilescopy() {
    std::vector<bytes> copy;
    for (int t = 0; t < 256; ++t)
        copy.emplace_back(document.tileset[t], document.tileset[t] + geometry.tilesize);
    return copy;
}

bytes mapcopy() {
    return bytes(document.mapblock, document.mapblock + document.mapcols * document.maprows);
}

// 256 colours of three components lie next to each other, which makes 768 bytes.
bytes colourscopy() {
    const unsigned char* first = &document.colourmap[0][0];
    return bytes(first, first + 768);
}

// The first differing byte is reported before a difference in size, so the size message means that
// the shorter one is a prefix of the longer.
testing::AssertionResult samebytes(const bytes& actual, const bytes& expected) {
    std::size_t common = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (actual[i] != expected[i]) {
            return testing::AssertionFailure()
                   << "byte " << i << " is " << int(actual[i]) << ", expected " << int(expected[i]);
        }
    }
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure()
               << "size " << actual.size() << ", expected " << expected.size();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult sametiles(const std::vector<bytes>& actual,
                                   const std::vector<bytes>& expected) {
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure()
               << actual.size() << " tiles, expected " << expected.size();
    }
    for (std::size_t t = 0; t < actual.size(); ++t) {
        testing::AssertionResult same = samebytes(actual[t], expected[t]);
        if (!same) return testing::AssertionFailure() << "tile " << t << ": " << same.message();
    }
    return testing::AssertionSuccess();
}
