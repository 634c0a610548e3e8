/*
 * Works on the one global document in a fixed order: openimport locks the data file and loads it,
 * readimport turns a picture into colour-map indices, setmap replaces the map where the import
 * makes one, and storedocument sets the section flags and writes the file back. A step that fails
 * gives 0, and the caller is to stop there, so that a half-changed document does not reach the
 * file.
 */
#include "tool/importsteps.h"

#include "base/geometry.h"
#include "document/datasections.h"
#include "document/document.h"
#include "tool/documentio.h"
#include "tool/importpicture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int widestside = 9999; // four digits in the map section's head

} // namespace

int tilenumber(const std::string& text) {
    // At most three digits reach std::stoi, so it can neither throw nor overflow: "007" gives 7,
    // while "256" passes here and is turned down by the range check.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int value = std::stoi(text);
    return value <= 255 ? value : -1;
}

// status is written only on failure, so the caller sets it beforehand and tests the result for a
// negative number.
int tileoption(const invocation& call, const char* option, int fallback, int& status) {
    if (!call.has(option)) return fallback;
    const int value = tilenumber(call.options.at(option));
    if (value < 0)
        status = usageerror(call.verb, std::string(option) + " takes a tile number from 0 to 255");
    return value;
}

const char* maprefusal(int cols, int rows, std::string& refusal) {
    const std::string size = std::to_string(cols) + " x " + std::to_string(rows);
    if (cols < 1 || rows < 1 || cols > widestside || rows > widestside) {
        refusal = "a map of " + size + " cells; a data file's map has 1 to " +
                  std::to_string(widestside) + " cells a side";
        // The pointer leads into refusal and holds only while that string is alive and unchanged.
        return refusal.c_str();
    }
    if (static_cast<long>(cols) * rows > maxmapcells) {
        refusal = "a map of " + size + " cells is " +
                  std::to_string(static_cast<long>(cols) * rows) + " cells, more than the " +
                  std::to_string(maxmapcells) + " a data file's map may have";
        return refusal.c_str();
    }
    return nullptr;
}

int setmap(int cols, int rows, const std::vector<std::uint8_t>& cells) {
    // The map view reads a view's worth of cells whatever the map's size.
    const std::int32_t block =
        std::max(cols, geometry.mapviewcols) * std::max(rows, geometry.mapviewrows);
    // The new size is recorded only after the block has been obtained. Clearing the whole block
    // first leaves the cells past the map's own at 0.
    if (!setmapblocksize(block)) return 0;
    std::memset(document.mapblock, 0, static_cast<std::size_t>(block));
    std::memcpy(document.mapblock, cells.data(), cells.size());
    document.mapcols = cols;
    document.maprows = rows;
    return 1;
}

// Without the lock the file is not read at all.
int openimport(const std::string& file, int eight, datafilehead& head) {
    return lockdocument(file) && opendocument(file, eight, head);
}

int readimport(const invocation& call, const std::string& name, const sizecheck& check,
               indexedimage& image) {
    if (!readablefile(name)) return 0;
    std::string warning;
    std::string error;
    const int read = readimportpicture(name, colourchoiceof(call), check, image, warning, error);
    // A warning can come with a failed read too, so it is printed before the result is looked at.
    if (!warning.empty()) warn(name, warning);
    if (!read) failed(name, error);
    return read;
}

int storedocument(const std::string& file, const datafilehead& head, int withmap, int tookcolours) {
    document.tilesoption = 1;
    document.mapoption = head.map || withmap;
    document.coloursoption = head.colours || tookcolours;
    const auto write = [&] { return writedatafile(file.c_str()); };
    return writedocumentback(file, write);
}

void warn(const std::string& subject, const std::string& warning) {
    std::fprintf(stderr, "mosarix-tool: %s: %s\n", subject.c_str(), warning.c_str());
}
