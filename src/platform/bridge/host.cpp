/*
 * Holds the installed host and a set of one-way mailboxes between it and the program, all in
 * variables private to this unit. One side leaves a close request, a drop, a text or a wake time,
 * and the other polls for it with a take function that returns false when there is nothing new.
 * Most takes also clear what they return, so each item has one reader. Nothing here locks.
 */
#include "platform/bridge/host.h"

#include <chrono>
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
// Never null, so current() can dereference it unchecked. The host is not owned: install(nullptr)
// returns to none before a host is destroyed.
basehost* installed = &none;
bool closerequested = false;
std::deque<std::vector<std::string>> openrequests;
std::vector<std::string> dropping; // the files of a drop still under way
bool idlepasses = false;
bool wakeasked = false;
std::chrono::steady_clock::time_point wakedue;
// A text the host reads when it changes: set marks it new, take hands it
// over once.
struct changingtext {
    std::string text;
    bool changed = false;

    // Texts are not queued: of two set before a take, only the second is handed over.
    void set(const std::string& to) {
        text = to;
        changed = true;
    }
    bool take(std::string& out) {
        if (!changed) return false;
        changed = false;
        out = text;
        return true;
    }
};

changingtext message;
changingtext dialog;
bool spriteshown = true;
bool textwanted = false;
std::string (*titlesource)() = nullptr;
std::string titletaken;

} // namespace

long long basehost::timems() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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
    // Closes a drop still under way, so that path stays a drop of its own: with a and b gathered,
    // opening c queues {a, b}, then {c}.
    enddrop();
    requestdropped(path);
    enddrop();
}

void requestdropped(const std::string& path) {
    dropping.push_back(path);
}

void enddrop() {
    if (!dropping.empty()) openrequests.push_back(std::move(dropping));
    // A moved-from vector has unspecified contents; clearing makes it surely empty for the next
    // drop.
    dropping.clear();
}

bool takeopenrequest(std::vector<std::string>& paths) {
    if (openrequests.empty()) return false;
    paths = std::move(openrequests.front());
    openrequests.pop_front();
    return true;
}

void setmessagetext(const std::string& text) {
    message.set(text);
}

bool takemessagetext(std::string& text) {
    return message.take(text);
}

void setdialogtext(const std::string& text) {
    dialog.set(text);
}

bool takedialogtext(std::string& text) {
    return dialog.take(text);
}

void settitlesource(std::string (*source)()) {
    titlesource = source;
    // Forgets the old source's title, so that the next taketitle reports the new one even if both
    // read the same.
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

void setpointersprite(bool shown) {
    spriteshown = shown;
}

bool pointersprite() {
    return spriteshown;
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

void wakeafter(int milliseconds) {
    wakeasked = milliseconds >= 0;
    if (wakeasked)
        wakedue = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
}

int wakeremaining() {
    if (!wakeasked) return -1;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(wakedue - std::chrono::steady_clock::now());
    // Rounded up above, so 0.4 ms left gives 1, not 0, and takewake cannot fire early.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool takewake() {
    // Also covers -1, when no pass is asked for.
    if (wakeremaining() != 0) return false;
    wakeasked = false;
    return true;
}

} // namespace host
