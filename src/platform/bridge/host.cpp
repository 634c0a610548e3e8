#include "platform/bridge/host.h"

namespace host {

namespace {

// Before a host is installed: no display, no mouse, nothing to pump.
class NullHost final : public Host {
  public:
    bool displayavailable(std::string& reason) override {
        reason = "no display host";
        return false;
    }
    bool mousepresent() override { return false; }
    void pump() override {}
    void delay(int) override {}
    void modechanged(bool) override {}
};

NullHost nullhost;
Host* installed = &nullhost;
bool closerequested = false;
bool idlepasses = false;

} // namespace

Host& current() {
    return *installed;
}

void install(Host* h) {
    installed = h ? h : &nullhost;
}

bool takecloserequest() {
    const bool requested = closerequested;
    closerequested = false;
    return requested;
}

void requestclose() {
    closerequested = true;
}

void setidlepasses(bool wanted) {
    idlepasses = wanted;
}

bool idlepasseswanted() {
    return idlepasses;
}

} // namespace host
