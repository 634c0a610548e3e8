// A host with a display and nothing else: no mouse, no input, no window.
// For tests and benchmarks that only draw.
#pragma once

#include <string>

#include "platform/host/host.h"

namespace testsupport {

class DisplayHost final : public host::Host {
  public:
    bool displayavailable(std::string&) override { return true; }
    bool mousepresent() override { return false; }
    void pump() override {}
    void delay(int) override {}
    void modechanged(bool) override {}
};

} // namespace testsupport
