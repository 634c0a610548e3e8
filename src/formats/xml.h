// A small XML reader for the maps and tilesets of other programs: elements,
// attributes and text, with comments, processing instructions and the
// document type passed over. Entities are the five predefined ones and
// character references.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct xmlelement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text; // the character data directly inside, CDATA included
    std::vector<xmlelement> children;

    // The attribute's value, or null when the element has none of that name.
    const std::string* attribute(const char* key) const;
    // The first child of that name, or null.
    const xmlelement* child(const char* key) const;
};

// Parses a whole document into its root element. 1, or 0 with the reason
// in error ("line N: ...").
int parsexml(const std::string& document, xmlelement& root, std::string& error);
