// Driving the program on the headless host from a test.
#pragma once

#include "platform/host/headlesshost.h"

#include <cstdint>
#include <functional>
#include <string>

namespace testsupport {

// Installs a headless host that plays the given script for as long as it
// lives, and puts the previous (null) host back afterwards. A script that
// does not parse fails the test.
//
//   testsupport::HeadlessRun run("click left 10 10\nkey q\n");
//   testsupport::HeadlessRun nomouse("key Esc\n", {.mouse = false});
class HeadlessRun {
  public:
    explicit HeadlessRun(const std::string& script, headless::runoptions options = {});
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    headless::headlesshost& host() { return *installed; }

  private:
    headless::headlesshost* installed;
};

// Runs body; true when it ended because the script ran out.
bool untilscriptends(const std::function<void()>& body);

// Polls the host until the script runs out (at most limit polls).
void playscript(long long limit = 1000000);

// The colour index of pixel (x, y) of the page the adapter shows.
std::uint8_t shownpixel(int x, int y);

// The shown page through the DAC as 0x00RRGGBB.
std::uint32_t shownrgb(int x, int y);

} // namespace testsupport
