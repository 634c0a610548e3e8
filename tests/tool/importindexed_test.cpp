// import: indexed pictures of outside programs keep their colours, whatever
// order their palettes hold them in; and dithering that leaves held colours
// alone and keeps a level's equal tiles equal.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// Writes a picture with Pillow: a 32 x 16 picture of vertical stripes of
// the colours (red, green, blue each), indexed with the palette in the
// order given, or as RGB.
void pillowpicture(const std::filesystem::path& path, const std::vector<std::vector<int>>& colours,
                   bool indexed) {
    std::ostringstream list;
    for (const std::vector<int>& c : colours)
        list << "(" << c[0] << "," << c[1] << "," << c[2] << "),";
    const std::string script = "import sys\nfrom PIL import Image\ncolours = [" + list.str() +
                               "]\nim = Image.new('RGB', (32, 16))\n"
                               "im.putdata([colours[x * len(colours) // 32] for y in range(16) "
                               "for x in range(32)])\n" +
                               (indexed ? "im = im.quantize(len(colours), dither=0)\n" : "") +
                               "im.save(sys.argv[1])\n";
    const ProcessResult made = python(script, {path.string()});
    ASSERT_EQ(made.status, 0) << made.err;
}

// The colours of every pixel of the file's first two tiles, as the sheet of
// its stored tiles shows them, at the colour map's 6 bits.
std::vector<std::vector<int>> tilecolours(const std::filesystem::path& folder) {
    const ProcessResult sheet = tool({"sheet", "to.dat", "sheet.png", "--used"}, folder.string());
    EXPECT_EQ(sheet.status, 0) << sheet.err;
    const pillowimage image = pillowread((folder / "sheet.png").string());
    std::vector<std::vector<int>> colours;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int index = image.at(x, y);
            colours.push_back({image.palette[static_cast<std::size_t>(3 * index)] >> 2,
                               image.palette[static_cast<std::size_t>(3 * index + 1)] >> 2,
                               image.palette[static_cast<std::size_t>(3 * index + 2)] >> 2});
        }
    }
    return colours;
}

// Colours of the start-up palette, so that a file that takes no colours has
// them; and colours it lacks, for --colours.
const std::vector<std::vector<int>> startupcolours = {
    {255, 0, 0}, {0, 0, 170}, {255, 255, 85}, {170, 85, 0}, {255, 255, 255}};
// The last two are nearer each other in 8 bits than the first of them is to
// its own 6-bit value widened: it must not take the second's entry.
const std::vector<std::vector<int>> othercolours = {{201, 17, 90},   {12, 200, 140}, {66, 66, 250},
                                                    {250, 130, 10},  {90, 40, 30},   {140, 220, 0},
                                                    {192, 236, 196}, {190, 234, 194}};

TEST(ToolImportIndexed, IndexedPicturesOfOutsideProgramsKeepTheirColours) {
    const struct {
        const char* name;
        const std::vector<std::vector<int>>* colours;
        bool take;
        const char* maker; // "imagemagick", "pillow" or "pillow-rgb"
    } cases[] = {
        {"a 1-bit ImageMagick red", nullptr, false, "imagemagick"},
        {"a 1-bit ImageMagick red, --colours", nullptr, true, "imagemagick"},
        {"Pillow, start-up colours", &startupcolours, false, "pillow"},
        {"Pillow, other colours, --colours", &othercolours, true, "pillow"},
        {"Pillow RGB, other colours, --colours", &othercolours, true, "pillow-rgb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = testfolder();
        const std::filesystem::path picture = folder / "picture.png";
        std::vector<std::vector<int>> expected;
        if (std::string(c.maker) == "imagemagick") {
            const ProcessResult made = testsupport::runprocess(
                {"/usr/bin/convert", "-size", "32x16", "xc:red", "-define", "png:color-type=3",
                 "-define", "png:bit-depth=1", picture.string()});
            ASSERT_EQ(made.status, 0) << made.err;
            expected.assign(32 * 16, {63, 0, 0});
        } else {
            pillowpicture(picture, *c.colours, std::string(c.maker) == "pillow");
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const std::vector<int>& colour =
                        (*c.colours)[static_cast<std::size_t>(x) * c.colours->size() / 32];
                    expected.push_back({colour[0] >> 2, colour[1] >> 2, colour[2] >> 2});
                }
            }
        }
        ASSERT_EQ(tool({"new", "to.dat"}, folder.string()).status, 0);
        std::vector<std::string> args{"import", "picture.png", "to.dat"};
        if (c.take) args.push_back("--colours");
        const ProcessResult run = tool(args, folder.string());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(tilecolours(folder) == expected);
    }
}

TEST(ToolImportIndexed, DitherLeavesColoursTheColourMapHoldsAlone) {
    const std::filesystem::path folder = testfolder();
    pillowpicture(folder / "picture.png", othercolours, false);
    ASSERT_EQ(tool({"new", "to.dat"}, folder.string()).status, 0);
    const ProcessResult run =
        tool({"import", "picture.png", "to.dat", "--colours", "--dither"}, folder.string());
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<int>> expected;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            const std::vector<int>& colour =
                othercolours[static_cast<std::size_t>(x) * othercolours.size() / 32];
            expected.push_back({colour[0] >> 2, colour[1] >> 2, colour[2] >> 2});
        }
    }
    EXPECT_TRUE(tilecolours(folder) == expected);
}

TEST(ToolImportIndexed, DitheringALevelKeepsItsEqualTilesEqual) {
    // Four tiles of smooth colours the start-up palette lacks, in a 6 x 4
    // level: each dithered on its own gives the same tile wherever it is.
    const std::filesystem::path folder = testfolder();
    const char* script = R"(import sys
from PIL import Image
im = Image.new('RGB', (96, 64))
def colour(k, x, y):
    return (40 + k * 50 + x * 3, 90 + y * 5 - k * 7, 200 - x * 4 - y * 2)
im.putdata([colour((x // 16 + y // 16) % 4, x % 16, y % 16) for y in range(64) for x in range(96)])
im.save(sys.argv[1])
)";
    ASSERT_EQ(python(script, {(folder / "level.png").string()}).status, 0);
    ASSERT_EQ(tool({"new", "to.dat"}, folder.string()).status, 0);
    const ProcessResult run =
        tool({"import", "level.png", "to.dat", "--map", "--dither"}, folder.string());
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(tool({"render", "to.dat", "again.png"}, folder.string()).status, 0);
    const pillowimage again = pillowread((folder / "again.png").string());
    ASSERT_EQ(again.width, 96);
    int differ = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) {
            // The cell of the same tile in the top row.
            const int k = (x / 16 + y / 16) % 4;
            const int source = k * 16 + x % 16;
            differ += again.at(x, y) != again.at(source, y % 16);
        }
    EXPECT_EQ(differ, 0);
    // Dithered, not merely mapped: some tile holds more than one index.
    int mixed = 0;
    for (int x = 1; x < 16; ++x)
        mixed += again.at(x, 0) != again.at(0, 0);
    EXPECT_GT(mixed, 0);
}

} // namespace
