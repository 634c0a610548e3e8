// Helpers for the data file and export tests: a document as start-up leaves
// it, a private folder for the files, and byte access to them.
#pragma once

#include "support/headless.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using bytes = std::vector<unsigned char>;

// Tile geometry for the size, the document allocated, options on, modified
// clear, the colour map the adapter's start-up palette.
void startdocument(int tilesize);

// A fresh empty folder for this test's files.
std::filesystem::path testfolder();

bytes readbytes(const std::filesystem::path& path);
void writebytes(const std::filesystem::path& path, const bytes& content);
void append(bytes& to, const std::string& text);
void append(bytes& to, const bytes& more);
void appendzeros(bytes& to, std::size_t count);

// The text the message area shows now.
std::string currentmessage();

// A user who answers the next question with the key y or n, for as long
// as the result lives.
std::unique_ptr<testsupport::HeadlessRun> overwriteanswer(bool yes);

// Deterministic filler for tiles, map cells and colours.
void filltile(int tile, int seed);
void fillmap(int cols, int rows, int seed);
void fillcolours(int seed);

// Copies of the document's items, to compare before and after.
std::vector<bytes> tilescopy();
bytes mapcopy();
bytes colourscopy();

// Equality of two byte sequences that reports only the first difference.
testing::AssertionResult samebytes(const bytes& actual, const bytes& expected);
testing::AssertionResult sametiles(const std::vector<bytes>& actual,
                                   const std::vector<bytes>& expected);
