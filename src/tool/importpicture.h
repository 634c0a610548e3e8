// Pictures brought into the document: read by their first bytes (a PNG of
// any colour type, or a PCX picture as the editor reads it) and given the
// colour map's indices.
#pragma once

#include "formats/indexedimage.h"
#include "tool/invocation.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the import's options say about colours.
struct colourchoice {
    int take;      // --colours: entries 16 to 255 from the picture
    int dither;    // --dither: Floyd-Steinberg for true-colour pictures
    int tiles = 0; // 1: the error spread within each tile-sized block only
};

colourchoice colourchoiceof(const invocation& call);

// One picture to read: its name and the colour that stands for nothing in
// it (0xRRGGBB), or -1.
struct picturesource {
    std::string name;
    long key = -1;
};

// A picture in colour-map indices, and which of its pixels show.
struct importedpicture {
    indexedimage image;
    // 1 a pixel, row by row; 0 where transparent or keyed out; empty when every pixel shows.
    std::vector<std::uint8_t> shown;
};

// Reads the pictures as colour-map indices. An indexed picture keeps its
// indices when its palette agrees with the colour map (at the map's 6 bits)
// for every index it uses; with take set, a lone indexed picture whose
// entries 0 to 15 agree gives its entries 16 to 255 and keeps its indices.
// Every other picture has each pixel mapped to the nearest entry of the
// colour map (alpha below half and the key giving colour 0), after, with
// take set, a palette of at most 240 colours made from all of them by median
// cut has been put in entries 16 to 255. check is asked with each size
// before the pixels are read. 1, or 0 with the reason in error and the
// picture it is about in failed; warnings for the user, by picture, either
// way.
int readimportpictures(const std::vector<picturesource>& sources, const colourchoice& colours,
                       const sizecheck& check, std::vector<importedpicture>& pictures,
                       std::vector<std::pair<std::string, std::string>>& warnings,
                       std::string& failed, std::string& error);

// The same for one picture without a key.
int readimportpicture(const std::string& name, const colourchoice& colours, const sizecheck& check,
                      indexedimage& image, std::string& warning, std::string& error);
