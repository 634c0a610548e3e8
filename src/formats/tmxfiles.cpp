// What the TMX and the JSON readers share: the files' text, paths beside
// a file, colour keys, and the checks of a map's and a tileset's fields.
#include "formats/tmxfiles.h"

#include "document/regularfile.h"
#include "formats/boundedread.h"

#include <cstdio>

// Maps and tilesets of the largest map are a few megabytes.
constexpr std::size_t largestmaptext = std::size_t{64} << 20;

namespace {

// The slash is kept so that a name can be added directly: "maps/a.tmx" gives "maps/", and "a.tmx"
// gives an empty text, which leaves the name relative to the working folder.
std::string folderof(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

} // namespace

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

int readmaptext(const std::string& path, std::string& text, std::string& error) {
    std::FILE* file = readregular(path.c_str());
    if (file == nullptr) {
        error = "cannot be opened";
        return 0;
    }
    const int read = readbounded(file, largestmaptext, text);
    // Closed before the result is looked at, so that the failing ways out below need no close of
    // their own.
    std::fclose(file);
    if (read != BOUNDED_READ) {
        error = read == BOUNDED_TOOLONG
                    ? toolongmessage(largestmaptext, "a map or tileset may have")
                    : "read error";
        return 0;
    }
    // The mark has to go before isjsontext looks at the text: it is not a blank, so JSON behind it
    // would be taken for XML. On a text shorter than three bytes compare just finds a difference.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return 1;
}

int layersfit(const tmxlevel& level, std::size_t layers, std::string& error) {
    const std::size_t cells = static_cast<std::size_t>(level.columns) * level.rows;
    // Dividing the limit avoids a product that could overflow. A map of 1000 x 1000 cells may have
    // 4194304 / 1000000 = 4 layers, and a fifth is refused. The test for 0 guards the division.
    if (cells == 0 || layers <= mostlayercells / cells) return 1;
    error = "the map's " + std::to_string(layers) + " tile layers hold more than the " +
            std::to_string(mostlayercells) + " cells this reader takes";
    return 0;
}

// Everything else, an empty text included, goes to the XML reader, which then has to report what
// is wrong with it.
int isjsontext(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '{';
}

// The parts are joined without being tidied: "maps/a.tmx" and "../t.tsx" give "maps/../t.tsx". An
// empty relative would give the folder itself, so callers with a name that may be empty test it
// first.
std::string besides(const std::string& path, const std::string& relative) {
    return !relative.empty() && relative[0] == '/' ? relative : folderof(path) + relative;
}

long colourkey(const std::string& text) {
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    // Six hexadecimal digits exactly, so std::stol can neither throw nor overflow, and the result
    // is never negative: "#ff0000" gives 16711680. A form with eight digits gives -1.
    if (digits.size() != 6 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return -1;
    return std::stol(digits, nullptr, 16);
}

int checktileset(const maptileset& set, std::string& error) {
    // A malformed field arrives here as -1. The tile sizes must be above 0, while 0 is let through
    // for the other four, as it is their value when the file leaves them out.
    if (set.tilewidth <= 0 || set.tileheight <= 0 || set.tilecount < 0 || set.columns < 0 ||
        set.spacing < 0 || set.margin < 0) {
        error = "the tileset " + quoted(set.name) +
                "'s tilewidth, tileheight, tilecount, columns, spacing or margin is not a whole "
                "number";
        return 0;
    }
    if (set.image.empty()) {
        error = "the tileset " + quoted(set.name) + " names no picture";
        return 0;
    }
    return 1;
}

int readmaphead(const std::string& orientation, bool infinite, const numberfield& number,
                const sizecheck& check, tmxlevel& level, std::string& error) {
    if (orientation != "orthogonal") {
        error = "the map's orientation is \"" + orientation + "\", not orthogonal";
        return 0;
    }
    if (infinite) {
        error = "the map is infinite";
        return 0;
    }
    // With -1 as fallback, a missing size is refused below just like a malformed one. The casts
    // lose nothing, as a numberfield gives at most 999999999.
    level.columns = static_cast<int>(number("width", -1));
    level.rows = static_cast<int>(number("height", -1));
    level.tilewidth = static_cast<int>(number("tilewidth", -1));
    level.tileheight = static_cast<int>(number("tileheight", -1));
    if (level.columns <= 0 || level.rows <= 0 || level.tilewidth <= 0 || level.tileheight <= 0) {
        error = "the map's width, height, tilewidth or tileheight is not a whole number above 0";
        return 0;
    }
    // Asked last, so that check sees only sizes above 0. It returns null to accept the map, or the
    // text of its refusal.
    if (const char* refusal = check(level.columns, level.rows)) {
        error = refusal;
        return 0;
    }
    return 1;
}

int readfirstgid(const numberfield& number, maptileset& set, std::string& error) {
    const long firstgid = number("firstgid", 1);
    // 0 is refused because gid 0 means an empty cell: with each firstgid at 1 or more, tilesetof
    // finds no tileset for it.
    if (firstgid < 1) {
        error = "a tileset's firstgid is not a number from 1 on";
        return 0;
    }
    set.firstgid = static_cast<std::uint32_t>(firstgid);
    return 1;
}

// The caller sets set.name beforehand, since the messages here and in checktileset quote it. The
// fields are stored unchecked at first; checktileset judges them together at the end.
int readtilesetfields(const std::string& path, const numberfield& number, const std::string* image,
                      const std::string* key, maptileset& set, std::string& error) {
    if (image == nullptr) {
        error = "the tileset " + quoted(set.name) +
                " is a collection of separate pictures, not one picture of tiles";
        return 0;
    }
    set.tilewidth = static_cast<int>(number("tilewidth", -1));
    set.tileheight = static_cast<int>(number("tileheight", -1));
    set.tilecount = static_cast<int>(number("tilecount", 0));
    set.columns = static_cast<int>(number("columns", 0));
    set.spacing = static_cast<int>(number("spacing", 0));
    set.margin = static_cast<int>(number("margin", 0));
    // An empty name stays empty so that checktileset can refuse it; besides would turn it into the
    // folder's path, which looks like a picture's name.
    set.image = image->empty() ? "" : besides(path, *image);
    // Without a key, set.transparent keeps the value it came with.
    if (key != nullptr) {
        set.transparent = colourkey(*key);
        if (set.transparent < 0) {
            error = "the tileset " + quoted(set.name) + "'s colour key \"" + *key +
                    "\" is not six hexadecimal digits";
            return 0;
        }
    }
    return checktileset(set, error);
}

int layerismapsize(const numberfield& number, const tmxlevel& level, const std::string& name,
                   std::string& error) {
    // The map's own size is the fallback, so a layer that gives no size passes. A malformed one
    // reads as -1, which cannot equal a map's size above 0.
    if (number("width", level.columns) == level.columns &&
        number("height", level.rows) == level.rows)
        return 1;
    error = "the layer " + name + " is not the map's size";
    return 0;
}

// The cells have no positions of their own, only their order, so one too few or too many would
// shift or cut the rows.
int layerholds(const std::vector<std::uint32_t>& gids, std::size_t count, std::string& error) {
    if (gids.size() == count) return 1;
    error = "the layer holds " + std::to_string(gids.size()) + " cells, not the " +
            std::to_string(count) + " of its size";
    return 0;
}

// One warning names them together: the names "a" and "b", already quoted, end it as "a", "b". With
// nothing left out, no warning is added.
void warnleftout(const std::vector<std::string>& left, tmxlevel& level) {
    if (left.empty()) return;
    std::string names;
    for (std::size_t i = 0; i < left.size(); ++i)
        names += (i > 0 ? ", " : "") + left[i];
    level.warnings.push_back("only tile layers are taken; left out: " + names);
}
