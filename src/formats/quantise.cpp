/*
 * Reduces a true-colour picture to a palette and to indices into one. mediancut counts the
 * distinct opaque colours in one array and splits runs of it, called boxes, until there are enough
 * or none holds two colours; each box's mean becomes an entry. nearestcolours gives each opaque
 * pixel an entry, by a match at reduced bits or by least squared distance, and can spread the
 * error over nearby pixels of the same block. The two share no state: the caller hands the palette
 * over.
 */
#include "formats/quantise.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int opaque = 128; // the least alpha of a pixel that shows

struct weightedcolour {
    std::uint32_t key; // red << 16 | green << 8 | blue, cut to the top bits
    std::uint32_t count;

    // Component 0 is red, 1 green and 2 blue, at shifts 16, 8 and 0. The values are still cut to
    // the top bits, so at 6 bits they run from 0 to 63.
    int component(int c) const { return static_cast<int>(key >> (16 - 8 * c) & 0xFF); }
};

// The opaque pixels' distinct colours, cut to bits, with their counts.
std::vector<weightedcolour> distinctcolours(const colourimage& image, int bits) {
    const int shift = 8 - bits;
    std::vector<std::uint32_t> keys;
    keys.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const std::uint8_t* p = &image.pixels[i];
        if (p[3] >= opaque) {
            keys.push_back(static_cast<std::uint32_t>(p[0] >> shift) << 16 |
                           static_cast<std::uint32_t>(p[1] >> shift) << 8 |
                           static_cast<std::uint32_t>(p[2] >> shift));
        }
    }
    // Sorting puts equal keys side by side, so the loop below counts each colour as the length of
    // its run.
    std::sort(keys.begin(), keys.end());
    std::vector<weightedcolour> colours;
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t j = i;
        while (j < keys.size() && keys[j] == keys[i])
            ++j;
        colours.push_back({keys[i], static_cast<std::uint32_t>(j - i)});
        i = j;
    }
    return colours;
}

// A box of the colour space: a run of the colours.
struct colourbox {
    std::size_t first;
    std::size_t last; // one past
    int widest;       // the component of the largest range
    int range;
};

colourbox measured(const std::vector<weightedcolour>& colours, std::size_t first,
                   std::size_t last) {
    // The range starts at -1 so that the first component always replaces it, even when a box of
    // one colour has range 0. On a tie the earlier component stays.
    colourbox box{first, last, 0, -1};
    for (int c = 0; c < 3; ++c) {
        int low = 255;
        int high = 0;
        for (std::size_t i = first; i < last; ++i) {
            low = std::min(low, colours[i].component(c));
            high = std::max(high, colours[i].component(c));
        }
        if (high - low > box.range) {
            box.range = high - low;
            box.widest = c;
        }
    }
    return box;
}

// Splits the box at the median of its pixels along its widest component;
// the second half goes to second.
void split(std::vector<weightedcolour>& colours, colourbox& box, colourbox& second) {
    const int c = box.widest;
    // Only this box's run is reordered, so the index ranges of the other boxes still hold the same
    // colours.
    std::sort(colours.begin() + static_cast<std::ptrdiff_t>(box.first),
              colours.begin() + static_cast<std::ptrdiff_t>(box.last),
              [c](const weightedcolour& a, const weightedcolour& b) {
                  return a.component(c) < b.component(c);
              });
    std::uint64_t total = 0;
    for (std::size_t i = box.first; i < box.last; ++i)
        total += colours[i].count;
    std::uint64_t below = 0;
    std::size_t cut = box.first + 1;
    // Needs a box of at least two colours. Stopping before the last one leaves something in both
    // halves: counts 5, 1, 1, 1 cut after the first, counts 1, 1, 1, 5 before the last.
    for (std::size_t i = box.first; i + 1 < box.last; ++i) {
        below += colours[i].count;
        cut = i + 1;
        if (2 * below >= total) break;
    }
    // The second half is measured first, because the next line overwrites box.last.
    second = measured(colours, cut, box.last);
    box = measured(colours, box.first, cut);
}

// A value of bits bits widened to 8, its top bits repeated below.
std::uint8_t widened(int value, int bits) {
    int wide = value << (8 - bits);
    // Each pass doubles the bits already filled: 5 at 3 bits is 10100000, then 10110100, then
    // 10110110. This way the largest value widens to 255 and 0 stays 0. It needs bits of at least
    // 1, as filled would never grow from 0.
    for (int filled = bits; filled < 8; filled *= 2)
        wide |= wide >> filled;
    return static_cast<std::uint8_t>(wide);
}

// The mean colour of a box, weighted by the counts, widened to 8 bits.
rgbcolour meancolour(const std::vector<weightedcolour>& colours, const colourbox& box, int bits) {
    std::array<std::uint64_t, 3> sums{};
    std::uint64_t total = 0;
    for (std::size_t i = box.first; i < box.last; ++i) {
        for (int c = 0; c < 3; ++c) {
            sums[static_cast<std::size_t>(c)] +=
                static_cast<std::uint64_t>(colours[i].component(c)) * colours[i].count;
        }
        total += colours[i].count;
    }
    rgbcolour mean{};
    for (int c = 0; c < 3; ++c) {
        const auto value =
            static_cast<int>((sums[static_cast<std::size_t>(c)] + total / 2) / total);
        mean[static_cast<std::size_t>(c)] = widened(value, bits);
    }
    return mean;
}

// A small cache of colours already looked up: pictures repeat their colours.
class nearestcache {
  public:
    // The cache keeps a reference to the entries, so they must outlive it and stay unchanged, or
    // found would hold stale answers.
    explicit nearestcache(const std::vector<rgbcolour>& entries) : palette(entries) {
        keys.fill(0);
    }

    int lookup(int r, int g, int b) {
        // The + 1 keeps black from having key 0, which marks an empty slot. The components must
        // lie in 0..255, or they would run into each other's bits.
        const std::uint32_t key = static_cast<std::uint32_t>(r << 16 | g << 8 | b) + 1;
        // The product wraps at 32 bits and its top 14 bits choose one of 16384 slots. Two colours
        // that share a slot replace each other, which costs a new search but never gives a wrong
        // entry, as the full key is compared.
        const std::uint32_t slot = (key * 2654435761u) >> (32 - cachebits);
        if (keys[slot] != key) {
            keys[slot] = key;
            found[slot] = static_cast<std::uint8_t>(search(r, g, b));
        }
        return found[slot];
    }

  private:
    static constexpr int cachebits = 14;

    int search(int r, int g, int b) const {
        int best = 0;
        // Above any possible distance, which is at most 3 * 255 * 255 = 195075. Equal distances
        // keep the lower index.
        int bestdistance = 1 << 30;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const int dr = r - palette[i][0];
            const int dg = g - palette[i][1];
            const int db = b - palette[i][2];
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestdistance) {
                bestdistance = distance;
                best = static_cast<int>(i);
            }
        }
        return best;
    }

    const std::vector<rgbcolour>& palette;
    std::array<std::uint32_t, 1 << cachebits> keys;
    std::array<std::uint8_t, 1 << cachebits> found{};
};

// Packs the top bits of each component into one table index: with shift 2, the colour (255, 0, 4)
// gives 63 << 12 | 0 << 6 | 1 = 258049.
std::size_t heldkey(int r, int g, int b, int shift) {
    const int bits = 8 - shift;
    return static_cast<std::size_t>((r >> shift) << (2 * bits) | (g >> shift) << bits |
                                    (b >> shift));
}

int clamped(int value) {
    return std::clamp(value, 0, 255);
}

} // namespace

std::vector<rgbcolour> mediancut(const colourimage& image, int count, int bits) {
    std::vector<weightedcolour> colours = distinctcolours(image, bits);
    std::vector<colourbox> boxes;
    if (!colours.empty() && count > 0) boxes.push_back(measured(colours, 0, colours.size()));
    while (static_cast<int>(boxes.size()) < count) {
        // The box of the widest range that still holds two colours.
        auto widest = std::max_element(
            boxes.begin(), boxes.end(),
            [](const colourbox& a, const colourbox& b) { return a.range < b.range; });
        // With no opaque pixel or a count of 0 there are no boxes. A range of 0 means that every
        // box holds a single colour, so the palette can come out shorter than count.
        if (widest == boxes.end() || widest->range <= 0) break;
        colourbox second{};
        split(colours, *widest, second);
        // Added only after the split, since push_back may move the boxes and leave widest pointing
        // at freed memory.
        boxes.push_back(second);
    }
    std::vector<rgbcolour> palette;
    for (const colourbox& box : boxes)
        palette.push_back(meancolour(colours, box, bits));
    // Orders the entries by red, then green, then blue, in place of the order in which the boxes
    // were split.
    std::sort(palette.begin(), palette.end());
    return palette;
}

indexedimage nearestcolours(const colourimage& image, const std::vector<rgbcolour>& palette,
                            int dither, int transparent, const diffusion& spread) {
    indexedimage result;
    result.width = image.width;
    result.height = image.height;
    // Every pixel starts as transparent, so the loop can simply pass over those below the opaque
    // limit.
    result.pixels.assign(static_cast<std::size_t>(image.width) * image.height,
                         static_cast<std::uint8_t>(transparent));
    nearestcache cache(palette);
    // A block size of 0 means one block for the whole picture: one more than the width is never
    // reached by x + 1, so no block edge falls inside a row.
    const int blockwidth = spread.width > 0 ? spread.width : image.width + 1;
    const int blockheight = spread.height > 0 ? spread.height : image.height + 1;
    const int shift = 8 - spread.bits;
    // The lowest entry of each colour at bits bits, -1 where none is.
    std::vector<std::int16_t> held;
    // The table has 2 to the power 3 * bits places, 262144 at 6 bits, which is why more bits go
    // without it.
    if (spread.bits > 0 && spread.bits <= 6) {
        held.assign(std::size_t{1} << (3 * spread.bits), -1);
        // Runs from the last entry to the first, so that the lowest index is written last and
        // stays.
        for (std::size_t i = palette.size(); i-- > 0;)
            held[heldkey(palette[i][0], palette[i][1], palette[i][2], shift)] =
                static_cast<std::int16_t>(i);
    }
    // The errors carried into this row and the next, three components a
    // pixel, with a pixel of room at either end.
    const std::size_t span = 3 * (static_cast<std::size_t>(image.width) + 2);
    std::vector<int> here(span, 0);
    std::vector<int> below(span, 0);
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* out = result.row(y);
        const int down = (y + 1) % blockheight != 0; // the row below is in the same blocks
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            // Such a pixel neither uses the error carried to it nor passes any on.
            if (p[3] < opaque) continue;
            if (!held.empty()) {
                // A colour the palette holds keeps its entry, and its error stops here.
                const int exact = held[heldkey(p[0], p[1], p[2], shift)];
                if (exact >= 0) {
                    out[x] = static_cast<std::uint8_t>(exact);
                    continue;
                }
            }
            int* error = &here[3 * static_cast<std::size_t>(x + 1)];
            // Errors are stored in sixteenths and divided only when used: 56 gives (56 + 8) / 16 =
            // 4. Clamping keeps the sum a valid component for the cache key and bounds the error
            // passed on.
            const int r = clamped(p[0] + (error[0] + 8) / 16);
            const int g = clamped(p[1] + (error[1] + 8) / 16);
            const int b = clamped(p[2] + (error[2] + 8) / 16);
            const int index = cache.lookup(dither ? r : p[0], dither ? g : p[1], dither ? b : p[2]);
            out[x] = static_cast<std::uint8_t>(index);
            if (!dither) continue;
            const int wanted[3] = {r, g, b};
            // Errors stop at block edges, so a block's indices depend on its own pixels and the
            // palette, not on its neighbours. A share that would cross an edge is dropped, not
            // given to the other pixels.
            const int right = (x + 1) % blockwidth != 0 && x + 1 < image.width;
            const int left = x % blockwidth != 0;
            int* next = &below[3 * static_cast<std::size_t>(x + 1)];
            for (int c = 0; c < 3; ++c) {
                const int e = wanted[c] -
                              palette[static_cast<std::size_t>(index)][static_cast<std::size_t>(c)];
                // The weights 7, 3, 5 and 1 add up to 16, the divisor used above. An error of 8
                // sends 56 to the right, 24 below left, 40 below and 8 below right, 128 in all.
                if (right) error[3 + c] += 7 * e;
                if (!down) continue;
                if (left) next[c - 3] += 3 * e;
                next[c] += 5 * e;
                if (right) next[c + 3] += e;
            }
        }
        // The row below becomes the current one, and the used buffer is cleared to collect the
        // errors for the row after it.
        here.swap(below);
        std::fill(below.begin(), below.end(), 0);
    }
    return result;
}
