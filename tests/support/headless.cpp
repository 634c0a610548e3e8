/*
 * Lets a test play scripted input to the program and look at the resulting screen. HeadlessRun
 * parses the script and installs a host for it; polls use up the steps until host::scriptended is
 * thrown, which untilscriptends turns into a result.
 */
#include "support/headless.h"

#include "platform/adapter/adapter.h"
#include "platform/host/frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

namespace {

headless::steplist parsed(const std::string& text) {
    headless::steplist script;
    std::string error;
    if (!headless::parsescript(text, script, error)) ADD_FAILURE() << "script: " << error;
    return script;
}

} // namespace

HeadlessRun::HeadlessRun(const std::string& script, headless::runoptions options)
    : installed(new headless::headlesshost(parsed(script), options)) {
    host::install(installed);
}

HeadlessRun::~HeadlessRun() {
    // Uninstalled before deletion, so the installed pointer never refers to a deleted host.
    host::install(nullptr);
    delete installed;
}

bool untilscriptends(const std::function<void()>& body) {
    try {
        body();
    } catch (const host::scriptended&) {
        return true;
    }
    return false;
}

void playscript(long long limit) {
    untilscriptends([limit] {
        for (long long i = 0; i < limit; ++i)
            host::current().pump();
    });
}

std::uint8_t shownpixel(int x, int y) {
    return adapter::shownpixel(x, y);
}

std::uint32_t shownrgb(int x, int y) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(host::SCREEN_WIDTH) *
                                     host::SCREEN_HEIGHT);
    // Only row y is converted, but the buffer spans the screen because the pixel is read at its
    // full-screen offset.
    host::convertframe(frame.data(), host::SCREEN_WIDTH, 1, host::daclookup(), y, y);
    return frame[static_cast<std::size_t>(y) * host::SCREEN_WIDTH + static_cast<std::size_t>(x)];
}

} // namespace testsupport
