// Running mosarix-tool as a user would, on data files built from the file
// format, and reading what it wrote with outside programs.
#pragma once

#include "support/documentfiles.h"
#include "support/subprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tooltest {

using testsupport::ProcessResult;

// The system's Python, the one that has Pillow.
inline const std::string pythonbinary = "/usr/bin/python3";

// A data file as the format lays it out: the 16-byte header, then the
// sections that are present.
struct datafile {
    int size = 16; // tile width and height
    bool hastiles = true;
    bool hasmap = true;
    bool hascolours = true;
    std::vector<bytes> tiles; // tile n's size x size pixels, row by row
    int cols = 0;
    int rows = 0;
    bytes cells;   // row by row
    bytes palette; // 768 bytes, 0..63

    bytes build() const {
        bytes out;
        append(out, "MOSARIX");
        out.push_back(1);
        out.push_back(1);
        out.push_back(0);
        out.push_back(hastiles ? 'T' : 'X');
        out.push_back(hasmap ? 'M' : 'X');
        out.push_back(hascolours ? 'C' : 'X');
        append(out, "***");
        char head[32];
        if (hastiles) {
            std::snprintf(head, sizeof head, "TILES%-3d%-3d%-3d*", size, size,
                          static_cast<int>(tiles.size()));
            append(out, head);
            for (const bytes& tile : tiles)
                append(out, tile);
        }
        if (hasmap) {
            std::snprintf(head, sizeof head, "MAP%-4d%-4d*", cols, rows);
            append(out, head);
            append(out, cells);
        }
        if (hascolours) {
            append(out, "COLS256 *");
            append(out, palette);
        }
        return out;
    }

    // Pixel (x, y) of the map drawn with its tiles.
    int mappixel(int x, int y) const {
        const int cell = cells[static_cast<std::size_t>(y / size * cols + x / size)];
        return tiles[static_cast<std::size_t>(cell)]
                    [static_cast<std::size_t>(y % size * size + x % size)];
    }
};

// count tiles whose pixels differ from tile to tile and use high and low
// indices, a cols x rows map using them all unevenly, and a palette with
// every 6-bit value.
inline datafile sample(int size, int count, int cols, int rows) {
    datafile file;
    file.size = size;
    for (int t = 0; t < count; ++t) {
        bytes tile(static_cast<std::size_t>(size * size));
        for (int i = 0; i < size * size; ++i) {
            tile[static_cast<std::size_t>(i)] =
                static_cast<unsigned char>((i * 7 + t * 31 + (i / size) * 3) % 256);
        }
        file.tiles.push_back(tile);
    }
    file.cols = cols;
    file.rows = rows;
    for (int i = 0; i < cols * rows; ++i) {
        file.cells.push_back(
            static_cast<unsigned char>((static_cast<long long>(i) * i + i / 3) % count));
    }
    for (int i = 0; i < 768; ++i)
        file.palette.push_back(static_cast<unsigned char>((i * 5 + i / 3) % 64));
    return file;
}

inline std::string readtext(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

inline std::string toolbinary() {
    return std::string(MOSARIX_BINARY_DIR) + "/mosarix-tool";
}

inline ProcessResult tool(const std::vector<std::string>& args, const std::string& workdir = "") {
    std::vector<std::string> command{toolbinary()};
    command.insert(command.end(), args.begin(), args.end());
    return testsupport::runprocess(command, {}, workdir);
}

// The editor itself, started on workdir/tiles.dat (with /8 for 8 x 8 tiles),
// exporting through its File menu to workdir/export.h with the items keys
// (t, m, c) toggled off first. The editor's bytes, or "" when it wrote none.
inline std::string editorexport(const std::string& workdir, int size, const std::string& toggles) {
    std::string steps = "key x\nwait 1\nkey f\n";
    for (char item : toggles)
        steps += std::string("key ") + item + "\n";
    steps += "key e\nkey Enter\nwait 2\nkey f\nkey q\n";
    const std::string script = workdir + "/export-steps.txt";
    std::ofstream(script) << steps;
    std::vector<std::string> command{std::string(MOSARIX_BINARY_DIR) + "/mosarix-script", script};
    if (size == 8) command.push_back("/8");
    command.push_back("tiles.dat");
    const ProcessResult run = testsupport::runprocess(command, {}, workdir);
    EXPECT_EQ(run.status, 0) << run.err;
    return readtext(workdir + "/export.h");
}

inline ProcessResult python(const std::string& script, const std::vector<std::string>& args = {},
                            const std::string& workdir = "") {
    std::vector<std::string> command{pythonbinary, "-c", script};
    command.insert(command.end(), args.begin(), args.end());
    return testsupport::runprocess(command, {}, workdir);
}

inline void writefile(const std::filesystem::path& path, const datafile& file) {
    writebytes(path, file.build());
}

// The 6-bit component as 8 bits: the top bits repeated below.
inline int eightbit(int c) {
    return (c << 2) | (c >> 4);
}

// A PNG as Pillow reads it.
struct pillowimage {
    std::string mode;
    int width = 0;
    int height = 0;
    std::vector<int> palette; // red, green, blue of each entry
    std::vector<int> pixels;  // row by row

    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline pillowimage pillowread(const std::string& path) {
    const char* script = R"(import sys
from PIL import Image
im = Image.open(sys.argv[1])
print(im.mode, im.size[0], im.size[1])
print(' '.join(map(str, im.getpalette() or [])))
print(' '.join(map(str, im.getdata())))
)";
    const ProcessResult run = python(script, {path});
    EXPECT_EQ(run.status, 0) << run.err;
    pillowimage image;
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    std::istringstream(line) >> image.mode >> image.width >> image.height;
    std::getline(lines, line);
    std::istringstream entries(line);
    for (int v; entries >> v;)
        image.palette.push_back(v);
    std::getline(lines, line);
    std::istringstream values(line);
    for (int v; values >> v;)
        image.pixels.push_back(v);
    return image;
}

} // namespace tooltest
