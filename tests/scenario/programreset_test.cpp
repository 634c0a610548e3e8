// The cases of a table share one process: each must find the program as a
// fresh process has it, whatever the case before it left behind.
#include "document/document.h"
#include "support/casenames.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <string>

using testsupport::runscenario;

namespace {

struct FreshCase {
    std::string name;
    int colour; // chosen after the first dot, so that the next case would paint with it
};
void PrintTo(const FreshCase& c, std::ostream* out) {
    *out << c.name;
}

class FreshProgram : public ::testing::TestWithParam<FreshCase> {};

TEST_P(FreshProgram, EachCaseStartsWithTheStartUpColourAndScreen) {
    // A dot with the edit colour, another colour chosen, the map editor entered.
    const auto run =
        runscenario(points::dismiss + points::dot(3, 2) + "click left " +
                    points::colourcell(GetParam().colour) + "\nkey p\nwait 1\n" + points::park);
    EXPECT_EQ(document.tileset[1][2 * 16 + 3], 15) << "the dot takes the start-up colour";
    EXPECT_EQ(document.modified, 1);
    EXPECT_EQ(ui.curcolour(), GetParam().colour);
    EXPECT_EQ(ui.curscreen, 1) << "the map editor is up";
}

INSTANTIATE_TEST_SUITE_P(Cases, FreshProgram,
                         ::testing::Values(FreshCase{"Colour40", 40}, FreshCase{"Colour9", 9},
                                           FreshCase{"Colour200", 200}),
                         testsupport::casename<FreshCase>);

} // namespace
