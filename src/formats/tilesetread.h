// The tileset readers, XML and JSON, with the small field readers of
// either form that the map readers use as well.
#pragma once

#include "formats/json.h"
#include "formats/tmxfiles.h"
#include "formats/xml.h"

#include <string>

// The whole number in the attribute or member; fallback when there is
// none. -1 when it is not a number from 0 to 999999999.
long number(const xmlelement& element, const char* key, long fallback);
long number(const jsonvalue& object, const char* key, long fallback);

// The attribute's or member's text; empty when there is none (or, in JSON,
// when it is not a string).
std::string textof(const xmlelement& element, const char* key);
std::string textof(const jsonvalue& object, const char* key);

// number on that element or object, as a numberfield.
numberfield numbers(const xmlelement& element);
numberfield numbers(const jsonvalue& object);

// The XML document in text into root. 1, or 0 with the reason in error.
int readxmldocument(const std::string& text, xmlelement& root, std::string& error);

// The JSON document in text, whose root is an object of the type ("map"
// or "tileset"). 1, or 0 with the reason in error.
int readjsonroot(const std::string& text, const char* type, jsonvalue& root, std::string& error);

// A tileset element's or object's own fields (not firstgid), whether it
// stands in a map or in a file of its own. 1, or 0 with the reason.
int xmltileset(const std::string& path, const xmlelement& tileset, maptileset& set,
               std::string& error);
int jsontilesetfields(const std::string& path, const jsonvalue& tileset, maptileset& set,
                      std::string& error);
