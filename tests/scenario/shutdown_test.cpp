// Shut-down: text mode again, no keys left for the command prompt, the banner.
#include "platform/adapter/adapter.h"
#include "platform/keyboard/keyboard.h"
#include "shell/startup.h"
#include "shell/texts.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShutDown, ReturnsToTextModeDrainsTheKeysAndPrintsTheBanner) {
    testsupport::runscenario("key x\nwait 1\nwait 1\n");
    ASSERT_TRUE(adapter::graphicsmode());
    // Keys typed in the last moments of the run.
    keyboard::hostkeydown('q', 0x10);
    keyboard::hostkeydown('w', 0x11);
    ASSERT_TRUE(keyboard::keywaiting());

    ::testing::internal::CaptureStdout();
    shutdownprogram();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, BANNERTEXT);
    EXPECT_FALSE(adapter::graphicsmode());
    EXPECT_FALSE(keyboard::keywaiting());
}
