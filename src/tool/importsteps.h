// The steps that the kinds of import share: their options, the map's limits
// and storing the changed document.
#pragma once

#include "document/datastore.h"
#include "formats/indexedimage.h"
#include "tool/invocation.h"

#include <cstdint>
#include <string>
#include <vector>

// A tile number from 0 to 255, or -1.
int tilenumber(const std::string& text);

// The value of a tile-number option (--at, --empty): fallback when it is
// not given, -1 after reporting a usage error (status in status).
int tileoption(const invocation& call, const char* option, int fallback, int& status);

// Null when a map of cols x rows cells is one the data file's reader takes;
// otherwise the reason, kept in refusal.
const char* maprefusal(int cols, int rows, std::string& refusal);

// Makes the document's map cols x rows cells, row by row. 1, or 0 when
// memory runs out.
int setmap(int cols, int rows, const std::vector<std::uint8_t>& cells);

// Locks and reads the data file that an import changes (as opendocument
// reads it). 1, or 0 after reporting why.
int openimport(const std::string& file, int eight, datafilehead& head);

// Reads the picture name for an import, with the colour options of the
// call, reporting a warning and, when it fails (result 0), why.
int readimport(const invocation& call, const std::string& name, const sizecheck& check,
               indexedimage& image);

// Writes the document back to file: the sections it had, the tiles, the
// map when withmap, and the colours when it had them or took some.
int storedocument(const std::string& file, const datafilehead& head, int withmap, int tookcolours);

// "mosarix-tool: SUBJECT: WARNING" on the error output.
void warn(const std::string& subject, const std::string& warning);
