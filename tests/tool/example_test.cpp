// The README's Makefile rule and the example it shows, run as a user would.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

const std::filesystem::path source = MOSARIX_SOURCE_DIR;

// The text of the README's first make block.
std::string readmerules() {
    const std::string readme = readtext(source / "README.md");
    const std::string open = "```make\n";
    const std::size_t start = readme.find(open);
    if (start == std::string::npos) {
        return "";
    }
    const std::size_t end = readme.find("```", start + open.size());
    return readme.substr(start + open.size(), end - start - open.size());
}

TEST(ToolExample, TheReadmeRulesBuildTheCSourceAndThePictureItShows) {
    const std::string rules = readmerules();
    ASSERT_NE(rules.find("tiles.c: tiles.dat"), std::string::npos) << rules;
    const std::filesystem::path folder = testfolder();
    std::ofstream(folder / "Makefile") << rules;
    std::filesystem::copy_file(source / "examples/example.dat", folder / "tiles.dat");

    const ProcessResult made = testsupport::runprocess(
        {"/usr/bin/make", "tiles.c", "map.png"},
        {"PATH=" + std::string(MOSARIX_BINARY_DIR) + ":/usr/bin:/bin"}, folder.string());
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    EXPECT_NE(readtext(folder / "tiles.c").find("MSRX_map[numrows][numcols]"), std::string::npos);

    const pillowimage shown = pillowread((source / "examples/map.png").string());
    const pillowimage rendered = pillowread((folder / "map.png").string());
    EXPECT_EQ(shown.width, 80 * 16);
    EXPECT_EQ(rendered.width, shown.width);
    EXPECT_EQ(rendered.height, shown.height);
    EXPECT_EQ(rendered.palette, shown.palette);
    EXPECT_EQ(rendered.pixels, shown.pixels) << "examples/map.png is not the example rendered";
}

} // namespace
