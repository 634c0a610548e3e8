// Importing pictures in scenario tests: a working folder holding a picture
// written by an outside encoder, the script steps of the File menu's Import,
// and the tiles and colours of the data file saved at the end.
#pragma once

#include "support/pcxfiles.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct PcxFixture {
    std::string workdir;
    std::filesystem::path file;
    DecodedPicture picture; // Pillow's reading of the file

    // The index Pillow reads at picture pixel (x, y).
    int index(int x, int y) const {
        return picture.indices[static_cast<std::size_t>(y * picture.width + x)];
    }
};

// The encoder's test pattern as workdir/name; a new folder unless one is given.
PcxFixture pcxfixture(PcxEncoder encoder, int width, int height, int seed = 0,
                      const std::string& name = "import.pcx", const std::string& workdir = "");

// The File menu's Import with the name it offers ("import.pcx").
std::string importoffered();
// The same with the offered name replaced by another.
std::string importnamed(const std::string& name);
// Esc back to the tile editor, then Save.
std::string leaveandsave();

struct SavedDocument {
    int tilewidth = 0;
    std::vector<std::vector<std::uint8_t>> tiles; // all 256; blank past the saved count
    std::vector<std::uint8_t> colours;            // 768 bytes, 6 bits a component
};

// The tiles and colours of a data file; a test failure when it has none.
SavedDocument saveddocument(const std::string& path);

} // namespace testsupport
