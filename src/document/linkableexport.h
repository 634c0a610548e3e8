// The C export as a source file of its own that a game compiles and links:
// the same tables as const arrays named with a prefix, their sizes as
// prefixed macros, and a header that declares them extern, for C89 and C++.
#pragma once

#include <cstdio>
#include <string>

// 1 when text can name C identifiers: a letter or "_" first, then letters,
// digits and "_".
int cidentifier(const std::string& text);

// A prefix made from a file name: its name without folders and extension,
// each character that cannot stand in an identifier written as "_", and
// "msrx_" before it when it does not begin with a letter.
std::string prefixfromname(const std::string& file);

// The tiles array holds the tiles stored and, with the map, every tile a
// cell names.

// The header: a guard, the sizes, the colour record and the extern
// declarations of the items whose options are on. 1 when the stream's
// error indicator is clear afterwards.
int linkableheader(std::FILE* stream, const std::string& prefix);

// The source: the header included by includename, or, when that is empty,
// the header's declarations written out; then the definitions. 1 when the
// stream's error indicator is clear afterwards.
int linkablesource(std::FILE* stream, const std::string& prefix, const std::string& includename);
