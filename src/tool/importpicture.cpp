/*
 * Turns pictures into indexed images for the document's colour map, with a mask of the pixels
 * shown. All pictures are read first; then each either keeps its own indices, when they already
 * give the right colours, or has its true colours mapped to the nearest entries. If colours are to
 * be taken, the colour map is changed between those two stages, so that the mapping works with the
 * new colours.
 */
#include "tool/importpicture.h"

#include "base/geometry.h"
#include "document/document.h"
#include "formats/colours.h"
#include "formats/picturereaders.h"
#include "formats/quantise.h"

#include <algorithm>
#include <array>

namespace {

constexpr int fixedcolours = 16; // entries 0 to 15 never come from a picture
constexpr int madecolours = 256 - fixedcolours;
constexpr int colourbits = 6; // the colour map's components

void takepalette(const std::vector<rgbcolour>& palette) {
    // A palette of 16 entries or fewer changes nothing, and one past 256 is cut off. Map entries
    // beyond its end keep their colours.
    const int count = std::min<int>(static_cast<int>(palette.size()), 256);
    for (int i = fixedcolours; i < count; ++i) {
        for (int c = 0; c < 3; ++c) {
            document.colourmap[i][c] =
                sixbit(palette[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]);
        }
    }
}

// 1 when every index the picture uses is in its palette and, below entry
// upto, gives the colour map's colour at its 6 bits.
int agrees(const indexedimage& image, int upto) {
    // The indices that would disagree; the pixels are looked at only when
    // there are any, and only until one uses such an index.
    std::array<std::uint8_t, 256> disagrees{};
    bool any = false;
    for (int i = 0; i < 256; ++i) {
        // An index past the palette disagrees whatever upto is. Otherwise, with upto 16, index 40
        // may have any colour, while index 3 must match entry 3 of the map.
        bool differs = static_cast<std::size_t>(i) >= image.palette.size();
        for (int c = 0; c < 3 && !differs && i < upto; ++c)
            differs =
                sixbit(image.palette[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]) !=
                (document.colourmap[i][c] & 63);
        disagrees[static_cast<std::size_t>(i)] = differs ? 1 : 0;
        any = any || differs;
    }
    if (!any) return 1;
    for (std::uint8_t index : image.pixels)
        if (disagrees[index]) return 0;
    return 1;
}

long rgbof(const rgbcolour& colour) {
    // Packs the colour as red, green, blue from the top byte down: (1, 2, 3) gives 65536 + 512 + 3
    // = 66051. The result is never negative, which leaves negative keys free to mean no key.
    return static_cast<long>(colour[0]) << 16 | colour[1] << 8 | colour[2];
}

// An indexed picture's colours, an index past its palette black.
colourimage truecolours(const indexedimage& image) {
    colourimage colours;
    colours.width = image.width;
    colours.height = image.height;
    colours.pixels.reserve(image.pixels.size() * 4);
    for (std::uint8_t index : image.pixels) {
        const rgbcolour colour = index < image.palette.size() ? image.palette[index] : rgbcolour{};
        colours.pixels.insert(colours.pixels.end(), {colour[0], colour[1], colour[2], 255});
    }
    return colours;
}

// Keyed-out pixels made transparent.
void keyout(colourimage& colours, long key) {
    if (key < 0) return;
    // Pixels are groups of four bytes, and only the fourth, the alpha, is cleared; the colour
    // stays readable.
    for (std::size_t i = 0; i + 3 < colours.pixels.size(); i += 4) {
        const std::uint8_t* p = &colours.pixels[i];
        if ((static_cast<long>(p[0]) << 16 | p[1] << 8 | p[2]) == key) colours.pixels[i + 3] = 0;
    }
}

// How a picture read is taken: its indices kept, or its true colours mapped.
struct pictureread {
    anypicture picture;
    // 1 when the picture's indices go to the output as they are.
    int keep = 0;
    // 1 for an indexed picture that was read with a warning, which is taken to mean that its
    // palette is missing.
    int nopalette = 0;
};

} // namespace

colourchoice colourchoiceof(const invocation& call) {
    // A level's tiles are compared whole: error carried over a tile's edge
    // would make equal tiles differ.
    return {call.has("--colours"), call.has("--dither"), call.has("--map")};
}

int readimportpictures(const std::vector<picturesource>& sources, const colourchoice& colours,
                       const sizecheck& check, std::vector<importedpicture>& pictures,
                       std::vector<std::pair<std::string, std::string>>& warnings,
                       std::string& failed, std::string& error) {
    std::vector<pictureread> read(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        std::string warning;
        const int done =
            readpicture(sources[i].name.c_str(), check, read[i].picture, warning, error);
        // Stored before the result is looked at, since a warning may come with a failure as well
        // as with a success.
        if (!warning.empty()) warnings.push_back({sources[i].name, warning});
        if (!done) {
            // The first failure ends the reading, before pictures or the colour map has been
            // touched.
            failed = sources[i].name;
            return 0;
        }
        read[i].nopalette = read[i].picture.indexed && !warning.empty();
    }
    const int lone = sources.size() == 1;
    // When a lone picture's colours are taken, only entries 0 to 15 have to agree, because its own
    // palette is about to fill the rest. In the other cases all 256 must agree with the map as it
    // stands.
    for (pictureread& r : read) {
        // A picture without its palette gives none: its indices are all it has.
        r.keep =
            r.picture.indexed &&
            (r.nopalette || agrees(r.picture.image, colours.take && lone ? fixedcolours : 256));
    }
    if (colours.take) {
        // Its indices are kept but there are no colours to give, so the map stays as it was.
        if (lone && read[0].keep && read[0].nopalette) {
            warnings.push_back({sources[0].name, "its colours were not taken"});
        } else if (lone && read[0].keep) {
            // Palette entries go to the same places in the map, so the kept indices from 16 up
            // still mean the picture's own colours.
            takepalette(read[0].picture.image.palette);
        } else {
            // One palette for every picture that gives true colours.
            colourimage all;
            for (std::size_t i = 0; i < read.size(); ++i) {
                if (read[i].keep && read[i].nopalette) continue;
                // Even a picture that agreed with the map gives up its indices, because the
                // entries it agreed with are about to be replaced.
                read[i].keep = 0;
                colourimage one = read[i].picture.indexed ? truecolours(read[i].picture.image)
                                                          : read[i].picture.colours;
                // Done before the pixels are pooled, so that the keyed colour reaches mediancut as
                // transparent.
                keyout(one, sources[i].key);
                all.pixels.insert(all.pixels.end(), one.pixels.begin(), one.pixels.end());
            }
            // The pooled pixels pass as a picture one row high: 100 from one and 50 from another
            // make 150 x 1, and none at all makes 0 x 0.
            all.width = static_cast<int>(all.pixels.size() / 4);
            all.height = all.width > 0 ? 1 : 0;
            const std::vector<rgbcolour> made = mediancut(all, madecolours, colourbits);
            // The first 16 entries are only padding that takepalette skips; made colour 0 lands in
            // entry 16.
            std::vector<rgbcolour> entries(fixedcolours + made.size());
            for (std::size_t i = 0; i < made.size(); ++i)
                entries[fixedcolours + i] = made[i];
            takepalette(entries);
        }
    }
    // Fetched only now, after the map may have changed, so the pictures below are matched to the
    // colours the document ends up with.
    const std::vector<rgbcolour> palette = colourmappalette();
    pictures.assign(sources.size(), {});
    for (std::size_t i = 0; i < read.size(); ++i) {
        anypicture& picture = read[i].picture;
        importedpicture& out = pictures[i];
        const long key = sources[i].key;
        if (read[i].keep) {
            out.image = std::move(picture.image);
            // Without a key the mask of a kept picture stays empty, so its size has to be checked
            // before it is indexed.
            if (key >= 0) {
                out.shown.assign(out.image.pixels.size(), 1);
                for (std::size_t p = 0; p < out.image.pixels.size(); ++p) {
                    const std::uint8_t index = out.image.pixels[p];
                    // The key is compared with the picture's own palette, not the map. An index
                    // past the palette has no colour to match and stays shown.
                    if (index < out.image.palette.size() && rgbof(out.image.palette[index]) == key)
                        out.shown[p] = 0;
                }
            }
            continue;
        }
        colourimage truecolour =
            picture.indexed ? truecolours(picture.image) : std::move(picture.colours);
        keyout(truecolour, key);
        diffusion spread;
        spread.bits = colourbits;
        // Gives the diffusion the tile's size so that error stays within a tile; otherwise its
        // width and height keep their defaults.
        if (colours.tiles) {
            spread.width = geometry.tilewidth;
            spread.height = geometry.tileheight;
        }
        out.image = nearestcolours(truecolour, palette, colours.dither, 0, spread);
        out.shown.resize(out.image.pixels.size());
        // An alpha of 128 is shown and 127 is not. Keyed-out pixels, now at alpha 0, drop out by
        // the same test.
        for (std::size_t p = 0; p < out.shown.size(); ++p)
            out.shown[p] = truecolour.pixels[4 * p + 3] >= 128;
    }
    return 1;
}

int readimportpicture(const std::string& name, const colourchoice& colours, const sizecheck& check,
                      indexedimage& image, std::string& warning, std::string& error) {
    std::vector<importedpicture> pictures;
    std::vector<std::pair<std::string, std::string>> warnings;
    std::string failed;
    // The key of -1 keys nothing out. The mask is not handed on, so transparency in the picture is
    // lost to this caller.
    const int read =
        readimportpictures({{name, -1}}, colours, check, pictures, warnings, failed, error);
    // Several warnings are joined as "first; second", after whatever warning already held. They
    // are passed on even when the read failed, while image is set only on success.
    for (const auto& [picture, text] : warnings)
        warning += (warning.empty() ? "" : "; ") + text;
    if (read) image = std::move(pictures[0].image);
    return read;
}
