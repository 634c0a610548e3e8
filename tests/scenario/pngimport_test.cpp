// PNG pictures in the editor's Import and drops: taken onto the PCX Image
// screen as a PCX picture is, an indexed one with its indices and palette,
// a true-colour one as the colour map's nearest entries; and the sizes the
// PCX screens refuse.
#include "display/video.h"
#include "document/document.h"
#include "platform/adapter/bios.h"
#include "support/casenames.h"
#include "support/pcxscenario.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "support/subprocess.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

const std::string patterns = std::string(MOSARIX_SOURCE_DIR) + "/tests/support/pcxpictures.py";

// Pillow's test pattern as an indexed PNG: every index, a palette unlike the
// start-up colours.
std::string indexedpng(const std::string& folder, int width, int height) {
    const std::string path = folder + "/picture.png";
    const auto made = testsupport::runprocess({"/usr/bin/python3", patterns, "png", path,
                                               std::to_string(width), std::to_string(height), "4"});
    EXPECT_EQ(made.status, 0) << made.err;
    return path;
}

// The colour of start-up entry e in 8 bits.
int startup(int e, int c) {
    const int v = bios::defaultpalette()[3 * e + c];
    return v << 2 | v >> 4;
}

// An RGB PNG whose pixel (x, y) has the start-up colour of entry (x + 3 y) % 256.
std::string rgbpng(const std::string& folder, int width, int height) {
    std::ostringstream script;
    script << "import sys\nfrom PIL import Image\nc = [";
    for (int e = 0; e < 256; ++e)
        script << "(" << startup(e, 0) << "," << startup(e, 1) << "," << startup(e, 2) << "),";
    script << "]\nw, h = " << width << ", " << height
           << "\nim = Image.new('RGB', (w, h))\nim.putdata([c[(x + 3 * y) % 256] for y in "
              "range(h) for x in range(w)])\nim.save(sys.argv[1])\n";
    const std::string path = folder + "/picture.png";
    const auto made = testsupport::runprocess({"/usr/bin/python3", "-c", script.str(), path});
    EXPECT_EQ(made.status, 0) << made.err;
    return path;
}

// The lowest start-up entry of the same colour as entry e: the nearest.
int nearest(int e) {
    for (int n = 0; n < 256; ++n)
        if (startup(n, 0) == startup(e, 0) && startup(n, 1) == startup(e, 1) &&
            startup(n, 2) == startup(e, 2))
            return n;
    return e;
}

bool onthepicture() {
    return display.showpage == 1 && currentscreen() == findscreen("pcx image") &&
           !isshown(ui.messagearea);
}

struct Taken {
    const char* name;
    bool indexed;
    bool dropped;
};

void PrintTo(const Taken& t, std::ostream* out) {
    *out << t.name;
}

class PngTaken : public ::testing::TestWithParam<Taken> {};

TEST_P(PngTaken, DroppedOrNamedItOpensThePcxImageScreen) {
    const Taken& c = GetParam();
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    const std::string path =
        c.indexed ? indexedpng(options.workdir, 100, 60) : rgbpng(options.workdir, 100, 60);
    // Colours off, so that the start-up colours stay.
    const std::string import =
        c.dropped ? "drop " + path + "\nwait 1\n" : testsupport::importnamed("picture.png");
    const Scenario run = runscenario(
        points::dismiss + "key f\nkey c\nkey Esc\n" + import + "move 316 196\nwait 1\n", options);
    ASSERT_TRUE(onthepicture()) << run.message;
    int wrong = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            const int expected =
                c.indexed ? (x * 7 + y * 13 + 4) % 256 : nearest((x + 3 * y) % 256);
            wrong += run.pixel(x, y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The extent lines of a picture smaller than the screen.
    EXPECT_EQ(run.pixel(100, 10), 15);
    EXPECT_EQ(run.pixel(10, 60), 15);
    EXPECT_EQ(std::memcmp(document.colourmap, bios::defaultpalette(), sizeof document.colourmap),
              0);
}

INSTANTIATE_TEST_SUITE_P(PngImport, PngTaken,
                         ::testing::Values(Taken{"IndexedDropped", true, true},
                                           Taken{"IndexedNamedInImport", true, false},
                                           Taken{"RgbDropped", false, true}),
                         testsupport::casename<Taken>);

TEST(PngImport, WithColoursOnAnIndexedPngGivesEntriesSixteenOn) {
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    const std::string path = indexedpng(options.workdir, 64, 32);
    const Scenario run =
        runscenario(points::dismiss + "drop " + path + "\nwait 1\nmove 316 196\nwait 1\n", options);
    ASSERT_TRUE(onthepicture()) << run.message;
    for (int i = 0; i < 256; ++i) {
        // Pillow's pattern palette: (i, 255 - i, (i * 37 + 4) % 256).
        const int expected[3] = {i >> 2, (255 - i) >> 2, (i * 37 + 4) % 256 >> 2};
        for (int c = 0; c < 3; ++c) {
            const int want = i < 16 ? bios::defaultpalette()[3 * i + c] : expected[c];
            ASSERT_EQ(document.colourmap[i][c], want) << i << " " << c;
        }
    }
    EXPECT_EQ(document.modified, 1);
}

struct Refused {
    const char* name;
    int width, height;
    const char* message;
};

void PrintTo(const Refused& r, std::ostream* out) {
    *out << r.name;
}

class PngRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(PngRefused, OnTheMessageLineInTheTileEditor) {
    const Refused& c = GetParam();
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    const std::string path = rgbpng(options.workdir, c.width, c.height);
    const Scenario run =
        runscenario(points::dismiss + "drop " + path + "\nwait 1\n" + points::park, options);
    EXPECT_EQ(run.message, c.message);
    EXPECT_EQ(currentscreen(), findscreen("tile editor"));
}

INSTANTIATE_TEST_SUITE_P(PngImport, PngRefused,
                         ::testing::Values(Refused{"WiderThanTheScreen", 321, 20,
                                                   "image exceeds 320x200"},
                                           Refused{"SmallerThanATile", 15, 40, "image too small"}),
                         testsupport::casename<Refused>);

} // namespace
