#include "shell/handlers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

TEST(BreakKey, BreakIsAnsweredWithContinue) {
    installbreakhandler();
    EXPECT_EQ(std::raise(SIGINT), 0);
    SUCCEED() << "still running after the break";
}

// A write that meets a device error fails like any other stream operation:
// the program goes on, and the stream's error indicator tells the caller.
TEST(DeviceErrors, WriteToAClosedPipeFailsWithoutEndingTheProgram) {
    installcriticalhandler();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    std::FILE* stream = fdopen(ends[1], "wb");
    ASSERT_NE(stream, nullptr);
    std::fputs("data that nobody reads", stream);
    EXPECT_NE(std::fflush(stream), 0);
    EXPECT_NE(std::ferror(stream), 0);
    std::fclose(stream);
}

} // namespace
