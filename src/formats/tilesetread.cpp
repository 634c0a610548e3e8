// Tilesets in TSX or JSON files, and the tileset elements and objects of
// either form of map.
#include "formats/tilesetread.h"

#include <cmath>

// A missing key gives fallback, but a key that is there with an unusable value gives -1, so
// callers can tell "left out" from "wrong".
long number(const xmlelement& element, const char* key, long fallback) {
    const std::string* text = element.attribute(key);
    if (text == nullptr) return fallback;
    // Nine digits at most keep std::stol within a long of 32 bits, and the digits-only test rules
    // out signs, blanks and fractions: "016" gives 16, while "", "-1" and "16.0" give -1.
    if (text->empty() || text->size() > 9 ||
        text->find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stol(*text);
}

long number(const jsonvalue& object, const char* key, long fallback) {
    const jsonvalue* value = object.member(key);
    if (value == nullptr) return fallback;
    // The range is tested before the cast below, so the value fits a long. 16.0 gives 16, 16.5
    // gives -1, and so does the string "16", since only a JSON number counts here.
    if (value->type != jsonvalue::number || value->value < 0 || value->value > 999999999 ||
        std::floor(value->value) != value->value)
        return -1;
    return static_cast<long>(value->value);
}

std::string textof(const xmlelement& element, const char* key) {
    const std::string* text = element.attribute(key);
    return text == nullptr ? "" : *text;
}

std::string textof(const jsonvalue& object, const char* key) {
    const jsonvalue* value = object.member(key);
    return value != nullptr && value->type == jsonvalue::string ? value->text : "";
}

// The function holds a reference to element, so it must not outlive it. The readers use it only
// during the call it is passed to.
numberfield numbers(const xmlelement& element) {
    return [&element](const char* key, long fallback) { return number(element, key, fallback); };
}

numberfield numbers(const jsonvalue& object) {
    return [&object](const char* key, long fallback) { return number(object, key, fallback); };
}

int readxmldocument(const std::string& text, xmlelement& root, std::string& error) {
    std::string problem;
    if (!parsexml(text, root, problem)) {
        error = "not well-formed XML (" + problem + ")";
        return 0;
    }
    return 1;
}

int readjsonroot(const std::string& text, const char* type, jsonvalue& root, std::string& error) {
    std::string problem;
    if (!parsejson(text, root, problem)) {
        error = "not well-formed JSON (" + problem + ")";
        return 0;
    }
    // A "type" that is missing or not a string reads as empty text, so it is refused like a wrong
    // one.
    if (root.type != jsonvalue::object || textof(root, "type") != type) {
        error = "not a JSON ";
        error += type;
        error += " (it has no \"type\": \"";
        error += type;
        error += "\")";
        return 0;
    }
    return 1;
}

int xmltileset(const std::string& path, const xmlelement& tileset, maptileset& set,
               std::string& error) {
    // The name goes in first because the messages of readtilesetfields quote it.
    set.name = textof(tileset, "name");
    const xmlelement* image = tileset.child("image");
    // No image element gives a null pointer below, refused as a collection of pictures. An image
    // without a source gives empty text, refused as naming no picture.
    const std::string source = image == nullptr ? "" : textof(*image, "source");
    return readtilesetfields(path, numbers(tileset), image == nullptr ? nullptr : &source,
                             image == nullptr ? nullptr : image->attribute("trans"), set, error);
}

int jsontilesetfields(const std::string& path, const jsonvalue& tileset, maptileset& set,
                      std::string& error) {
    set.name = textof(tileset, "name");
    const std::string source = textof(tileset, "image");
    // A key that is not a string has no text: it is refused as such.
    const jsonvalue* key = tileset.member("transparentcolor");
    // Whether the member exists decides between null and text, so an "image" that is not a string
    // is refused as naming no picture, not as a collection.
    return readtilesetfields(path, numbers(tileset),
                             tileset.member("image") == nullptr ? nullptr : &source,
                             key == nullptr ? nullptr : &key->text, set, error);
}

int readjsontileset(const std::string& path, const std::string& text, maptileset& set,
                    std::string& error) {
    jsonvalue tileset;
    if (!readjsonroot(text, "tileset", tileset, error)) return 0;
    return jsontilesetfields(path, tileset, set, error);
}

int readtilesetfile(const std::string& path, maptileset& set, std::string& error) {
    std::string text;
    std::string problem;
    // The readers below put their reasons into problem, so that the path is set before them once,
    // at the end. The same path goes to them because a tileset's picture is looked up from the
    // tileset's own file, not from the map.
    int read = readmaptext(path, text, problem);
    if (read && isjsontext(text)) {
        read = readjsontileset(path, text, set, problem);
    } else if (read) {
        xmlelement root;
        read = readxmldocument(text, root, problem);
        // The root's name is tested here because xmltileset takes any element, as it also serves
        // tilesets embedded in a map.
        if (read && root.name != "tileset") {
            problem = "not a TSX tileset (its root is <" + root.name + ">)";
            read = 0;
        }
        if (read) read = xmltileset(path, root, set, problem);
    }
    if (!read) error = path + ": " + problem;
    return read;
}
