// The C export as a C program sees it: compiled strictly by the system's C
// compiler into a small program of our own that includes it and prints every
// element of its arrays.
#pragma once

#include "support/documentfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Builds a printer next to the export file and runs it; printed gets what it
// printed. Fails with the compiler's messages when the export does not compile.
testing::AssertionResult printexport(const std::filesystem::path& exportfile, std::string& printed);

// What the printer prints for width x height tiles (pixels row by row), a
// rows x cols map (cells row by row) and 256 colours (red, green, blue).
std::string exportprint(const std::vector<bytes>& tiles, int width, int height, int rows, int cols,
                        const bytes& cells, const bytes& colours);

} // namespace testsupport
