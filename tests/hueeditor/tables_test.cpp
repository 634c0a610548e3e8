// The Dim and Bright tables, built from their rule, against the tables as
// the hue editor's users know them.
#include "hueeditor/regions.h"

#include <gtest/gtest.h>

namespace {

// New values for the old ones 0 to 63, sixteen a row.
constexpr int printedbright[64] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 46, 47,
    48, 49, 50, 51, 52, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 63, 63, 63, 63, 63,
};
constexpr int printeddim[64] = {
    0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
    39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 49, 50, 51, 52, 53, 54, 55, 56, 57,
};

} // namespace

TEST(HueTables, BrightAndDimFromTheirRuleMatchThePrintedTables) {
    for (int v = 0; v < 64; ++v) {
        EXPECT_EQ(brighttable[v], printedbright[v]) << "Bright of " << v;
        EXPECT_EQ(dimtable[v], printeddim[v]) << "Dim of " << v;
    }
}
