// The File menu's Save with Colours off over a data file that has colours:
// the file keeps its colours section as it was, and the edit is saved.
#include "document/document.h"
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

TEST(SavingOptions, SaveWithColoursOffKeepsTheFilesColoursByteForByte) {
    std::string colours = "COLS 256 *";
    // Three bytes for each of 256 entries, held within 0 to 63 by the modulus: entry 1 is 33, 44,
    // 55.
    for (int i = 0; i < 768; ++i)
        colours += static_cast<char>(i * 11 % 64);
    const std::string tiles = "TILES16 16 2  *" + std::string(256, '\0') + std::string(256, '\3');
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    const std::string path = options.workdir + "/tiles.dat";
    // A header of 16 bytes; the zero is added as a char because it would end a plain literal.
    std::ofstream(path, std::ios::binary)
        << std::string("MOSARIX\x01\x01", 9) + '\0' + "TXC***" + tiles + colours;

    const Scenario run = runscenario(points::dismiss + points::dot(5, 5) +
                                         "key f\nkey c\nkey s\nkey y\nwait 1\n" + points::park,
                                     options);
    EXPECT_EQ(run.message, "save completed");
    std::ifstream in(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With a shorter file the subtraction below would wrap round and substr would throw.
    ASSERT_GE(saved.size(), colours.size());
    // The file went in with TXC here, so the changed letter shows that the save rewrote it.
    EXPECT_EQ(saved.substr(10, 3), "TMC");
    EXPECT_EQ(saved.substr(saved.size() - colours.size()), colours) << "the colours as they were";
    // Header 16, tile section heading 15 and tile 0's 256 bytes come before tile 1, so its row 5,
    // column 5 is byte 372.
    const std::size_t dot = 16 + 15 + 256 + 5 * 16 + 5;
    EXPECT_EQ(static_cast<unsigned char>(saved[dot]), document.tileset[1][5 * 16 + 5]);
    EXPECT_NE(saved[dot], '\3') << "the painted dot saved";
}
