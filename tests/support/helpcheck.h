// What a scenario shows when it ends in F1's help box, which waits for a
// click.
#pragma once

#include "support/scenario.h"
#include "ui/help.h"
#include "ui/object.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// The help box is up, and the current object's help text begins with title.
inline ::testing::AssertionResult showshelp(const Scenario& run, const std::string& title) {
    std::string wrong;
    if (run.message != "click to continue...")
        wrong += "the message line shows \"" + run.message + "\"\n";
    if (ui.currentobject == nullptr)
        wrong += "no object is current";
    else if (const std::string text = helptext(ui.currentobject); text.rfind(title, 0) != 0)
        wrong += "the help text is:\n" + text;
    if (!wrong.empty()) return ::testing::AssertionFailure() << wrong;
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
