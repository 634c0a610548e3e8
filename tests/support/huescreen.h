// Where things are on the hue editor screen, as script text, a colour map
// to start the program with, and a run that also keeps standard output
// (where the bell rings).
#pragma once

#include "document/document.h"
#include "platform/adapter/adapter.h"
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace huepoints {

// The Hue Map: 16 x 16 cells of 7 x 6 from (0, 70), grid lines included.
constexpr int MAP_X = 0;
constexpr int MAP_Y = 70;
constexpr int CELL_W = 7;
constexpr int CELL_H = 6;
// The Hue Composition: three bars of 32 x 64 from (160, 103).
constexpr int BARS_X = 160;
constexpr int BARS_Y = 103;
// The Hue Sample's cell area.
constexpr int SAMPLE_X = 125;
constexpr int SAMPLE_Y = 1;

inline int cellx(int entry) {
    return MAP_X + entry % 16 * CELL_W;
}
inline int celly(int entry) {
    return MAP_Y + entry / 16 * CELL_H;
}
// The middle of an entry's cell.
inline std::string cell(int entry) {
    return points::at(cellx(entry) + 3, celly(entry) + 3);
}
// A point on bar i (0 red, 1 green, 2 blue) where a press gives the value
// v (1 to 63).
inline std::string bar(int i, int v) {
    return points::at(BARS_X + i * 32 + 16, BARS_Y + 64 - v);
}
// Hue Menu item i: 1 x 6 cells of 56 x 10 at the right edge.
inline std::string menuitem(int item) {
    return points::at(291, item * 10 + 5);
}

inline const std::string enter = points::dismiss + "key h\n";

inline std::string select(int entry) {
    return "click left " + cell(entry) + "\n";
}
// A left drag from one entry's cell to another's.
inline std::string region(int from, int to) {
    return "drag left " + cell(from) + " " + cell(to) + "\n";
}
// Sets one component of the selected hue with a press on its bar; 0 needs
// the drag below the bar.
inline std::string setbar(int i, int v) {
    if (v == 0)
        return "drag left " + bar(i, 1) + " " + points::at(BARS_X + i * 32 + 16, 199) + "\n";
    return "click left " + bar(i, v) + "\n";
}

} // namespace huepoints

namespace huetesting {

using colours = std::array<std::array<std::uint8_t, 3>, 256>;

// A colour map where every entry differs from its neighbours.
inline colours patterncolours() {
    colours c{};
    for (int e = 0; e < 256; ++e)
        c[e] = {static_cast<std::uint8_t>(e % 64), static_cast<std::uint8_t>((e + 21) % 64),
                static_cast<std::uint8_t>(e * 5 % 64)};
    return c;
}

// Options that start the program with a data file holding only these colours.
inline testsupport::ScenarioOptions startwith(const colours& c) {
    testsupport::ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    std::ofstream file(options.workdir + "/hues.dat", std::ios::binary);
    file << "MOSARIX" << '\1' << '\1' << '\0' << "XXC***"
         << "COLS256 *";
    for (const auto& entry : c)
        file.write(reinterpret_cast<const char*>(entry.data()), 3);
    options.args = {"hues.dat"};
    return options;
}

struct HueRun {
    testsupport::Scenario run;
    std::string out; // standard output during the run
    int bells() const { return static_cast<int>(std::count(out.begin(), out.end(), '\a')); }
};

inline HueRun runhues(const std::string& script, const testsupport::ScenarioOptions& options = {}) {
    HueRun result;
    ::testing::internal::CaptureStdout();
    result.run = testsupport::runscenario(script, options);
    result.out = ::testing::internal::GetCapturedStdout();
    return result;
}

// The height of bar i on the screen: its pixels in the bar's colour.
inline int barheight(const testsupport::Scenario& run, int i) {
    static constexpr int colour[3] = {12, 10, 9};
    const int x = huepoints::BARS_X + i * 32 + 16;
    return run.count(x, huepoints::BARS_Y + 1, x, huepoints::BARS_Y + 63, colour[i]);
}

// The colour map holds these colours, and the colour registers hold the
// colour map; reports the first entry that differs.
inline ::testing::AssertionResult holds(const colours& expected) {
    for (int e = 0; e < 256; ++e) {
        const adapter::dacentry d = adapter::dac(e);
        const std::array<std::uint8_t, 3> registers{d.red, d.green, d.blue};
        const std::array<std::uint8_t, 3> entry{document.colourmap[e][0], document.colourmap[e][1],
                                                document.colourmap[e][2]};
        if (entry != expected[e] || registers != expected[e])
            return ::testing::AssertionFailure()
                   << "entry " << e << ": expected " << +expected[e][0] << "," << +expected[e][1]
                   << "," << +expected[e][2] << " colour map " << +entry[0] << "," << +entry[1]
                   << "," << +entry[2] << " registers " << +registers[0] << "," << +registers[1]
                   << "," << +registers[2];
    }
    return ::testing::AssertionSuccess();
}

} // namespace huetesting
