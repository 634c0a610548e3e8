#include "platform/bridge/host.h"

#include <deque>
#include <utility>

namespace host {

namespace {

// Before a host is installed: no display, no mouse, nothing to pump.
class nullhost final : public basehost {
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

nullhost none;
basehost* installed = &none;
bool closerequested = false;
std::deque<std::vector<std::string>> openrequests;
std::vector<std::string> dropping; // the files of a drop still under way
bool idlepasses = false;
std::string messagetext;
bool messagechanged = false;
bool textwanted = false;
std::string (*titlesource)() = nullptr;
std::string titletaken;

} // namespace

basehost& current() {
    return *installed;
}

void install(basehost* h) {
    installed = h ? h : &none;
}

bool takecloserequest() {
    const bool requested = closerequested;
    closerequested = false;
    return requested;
}

void requestclose() {
    closerequested = true;
}

void requestopen(const std::string& path) {
    enddrop();
    requestdropped(path);
    enddrop();
}

void requestdropped(const std::string& path) {
    dropping.push_back(path);
}

void enddrop() {
    if (!dropping.empty()) openrequests.push_back(std::move(dropping));
    dropping.clear();
}

bool takeopenrequest(std::vector<std::string>& paths) {
    if (openrequests.empty()) return false;
    paths = std::move(openrequests.front());
    openrequests.pop_front();
    return true;
}

void setmessagetext(const std::string& text) {
    messagetext = text;
    messagechanged = true;
}

bool takemessagetext(std::string& text) {
    if (!messagechanged) return false;
    messagechanged = false;
    text = messagetext;
    return true;
}

void settitlesource(std::string (*source)()) {
    titlesource = source;
    titletaken.clear();
}

bool taketitle(std::string& title) {
    if (titlesource == nullptr) return false;
    std::string now = titlesource();
    if (now == titletaken) return false;
    titletaken = now;
    title = std::move(now);
    return true;
}

void settakingtext(bool taking) {
    textwanted = taking;
}

bool takingtext() {
    return textwanted;
}

void setidlepasses(bool wanted) {
    idlepasses = wanted;
}

bool idlepasseswanted() {
    return idlepasses;
}

} // namespace host
