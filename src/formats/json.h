// A small JSON reader for the maps and tilesets of other programs: objects,
// arrays, strings (escapes and \u code points as UTF-8), numbers, true,
// false and null.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct jsonvalue {
    enum kind { null, boolean, number, string, array, object };
    kind type = null;
    bool truth = false;
    double value = 0;
    std::string text;
    std::vector<jsonvalue> items;                           // an array's
    std::vector<std::pair<std::string, jsonvalue>> members; // an object's, in order

    // Made where jsonvalue is complete, as the pairs' need it to be (clang).
    jsonvalue();
    jsonvalue(const jsonvalue&);
    jsonvalue(jsonvalue&&) noexcept;
    jsonvalue& operator=(const jsonvalue&);
    jsonvalue& operator=(jsonvalue&&) noexcept;
    ~jsonvalue();

    // The member of that name, or null when there is none or this is not
    // an object.
    const jsonvalue* member(const char* key) const;
};

// Parses a whole document. 1, or 0 with the reason in error ("line N: ...").
int parsejson(const std::string& document, jsonvalue& root, std::string& error);
