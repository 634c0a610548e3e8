#include "support/subprocess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowBinary, NoDisplayEndsWithStatusTwoOnTheTerminal) {
    // Left to itself SDL falls back to a driver that shows nothing: that is no display too.
    for (const char* driver : {"SDL_VIDEODRIVER", "SDL_VIDEODRIVER=x11"}) {
        SCOPED_TRACE(driver);
        const testsupport::ProcessResult result =
            testsupport::runprocess({std::string(MOSARIX_BINARY_DIR) + "/mosarix", "/8"},
                                    {"DISPLAY", "WAYLAND_DISPLAY", driver});
        const std::string message = "MOSARIX requires a VGA card with 256K RAM.\n\n";
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err.substr(0, message.size()), message);
        EXPECT_GT(result.err.size(), message.size() + 1) << "the host's reason follows";
        EXPECT_EQ(result.err.back(), '\n');
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
