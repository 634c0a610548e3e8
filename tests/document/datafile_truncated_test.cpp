// A data file cut short at any byte loads without harm and reports a failure,
// unless everything it had to load was there.
#include "document/datafile.h"
#include "document/document.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>

namespace {

struct optionset {
    const char* name;
    int tiles, mapitem, colours;
};

void PrintTo(const optionset& o, std::ostream* out) {
    *out << o.name;
}

} // namespace

class DataFileTruncated : public testing::TestWithParam<optionset> {};

TEST_P(DataFileTruncated, ShorterFilesFailUnlessOnlySkippedBytesAreMissing) {
    startdocument(16);
    filltile(0, 1);
    filltile(2, 2);
    fillmap(21, 11, 3);
    fillcolours(4);
    auto folder = testfolder();
    auto whole = folder / "whole.dat";
    ASSERT_EQ(savefile(whole.c_str()), 1);
    bytes content = readbytes(whole);
    ASSERT_EQ(content.size(), 16u + 15 + 3 * 256 + 12 + 21 * 11 + 9 + 768);

    document.tilesoption = GetParam().tiles;
    document.mapoption = GetParam().mapitem;
    document.coloursoption = GetParam().colours;
    // With every item skipped, only the sections' heads are read: once the
    // colours count is in the file, the last section can be passed.
    const std::size_t colourscount = content.size() - 768 - 9 + 4;
    const bool allskipped = !document.tilesoption && !document.mapoption && !document.coloursoption;
    auto cut = folder / "cut.dat";
    for (std::size_t length = 0; length < content.size(); ++length) {
        writebytes(cut, bytes(content.begin(), content.begin() + static_cast<long>(length)));
        const bool loads = allskipped && length > colourscount;
        EXPECT_EQ(loadfile(cut.c_str()), loads ? 1 : 0) << "cut at " << length;
        EXPECT_EQ(currentmessage() == "load completed", loads) << "cut at " << length;
    }
    EXPECT_EQ(loadfile(whole.c_str()), 1);
}

INSTANTIATE_TEST_SUITE_P(Options, DataFileTruncated,
                         testing::Values(optionset{"AllOn", 1, 1, 1}, optionset{"AllOff", 0, 0, 0}),
                         [](const auto& param) { return std::string(param.param.name); });
