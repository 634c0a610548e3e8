// Names with accented letters: taken when they have at most 29 letters,
// whatever their bytes; shown one cell a letter, an accented letter as its
// plain letter; typed into File Name and saved under the letters typed.
#include "document/document.h"
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

// One letter in two UTF-8 bytes, so a name built from it has more bytes than letters.
const std::string E = "\xC3\xA9"; // é

std::string repeated(const std::string& letter, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += letter;
    return text;
}

ScenarioOptions startingwith(const std::string& name, bool exists) {
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    options.args = {name};
    // The file has to exist before the program starts. The zero byte is added as a char, because a
    // string literal appended with + would end at it.
    if (exists)
        std::ofstream(options.workdir + "/" + name, std::ios::binary)
            << std::string("MOSARIX\x01\x01", 9) + '\0' + "XXX***";
    return options;
}

} // namespace

struct StartCase {
    const char* label;
    std::string name;
    bool exists;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartCase; without it a failure would print the case as raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.label;
}

class AccentedStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(AccentedStart, TheCommandLinesNameCountsLettersNotBytes) {
    const StartCase& c = GetParam();
    const Scenario run =
        runscenario(points::dismiss + points::park, startingwith(c.name, c.exists));
    EXPECT_EQ(run.message, c.message);
    EXPECT_EQ(std::string(document.filename), c.name);
}

// The first name has 13 * 2 + 4 = 30 bytes but 17 letters, so a limit of 29 bytes would refuse it.
// The second sits on the limit: 25 + 4 = 29 letters in 54 bytes. The third is cut to 15 letters in
// the message, yet document.filename must still hold it whole, accents included.
INSTANTIATE_TEST_SUITE_P(
    Names, AccentedStart,
    ::testing::Values(StartCase{"SeventeenLettersOfThirtyBytes", repeated(E, 13) + ".dat", true,
                                "load completed"},
                      StartCase{"TwentyNineLetters", repeated(E, 25) + ".dat", true,
                                "load completed"},
                      StartCase{"NotFoundShowsPlainLetters", "carte " + E + "t" + E + " perdue.dat",
                                false, "Couldn't find file \"carte ete perdu\""}),
    [](const testing::TestParamInfo<StartCase>& param) { return std::string(param.param.label); });

TEST(AccentedNames, TypedIntoFileNameAndSavedUnderTheLetters) {
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    const Scenario run = runscenario(
        points::dismiss + "key f\nkey f\n" + repeated("key Backspace\n", 9) +
            "type \xC3\xA9t\xC3\xA9 " + "\xC5\x91.dat\nkey Enter\nkey s\nwait 1\n" + points::park,
        options);
    EXPECT_EQ(run.message, "save completed");
    // Nine letters in twelve bytes; the document's name and the file on disk must both carry these
    // exact bytes, not the plain letters used for display.
    const std::string name = "\xC3\xA9t\xC3\xA9 \xC5\x91.dat";
    EXPECT_EQ(std::string(document.filename), name);
    EXPECT_TRUE(std::filesystem::exists(options.workdir + "/" + name));
}
