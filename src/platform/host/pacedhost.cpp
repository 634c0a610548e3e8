#include "platform/host/pacedhost.h"

#include "platform/adapter/damage.h"
#include "platform/bridge/host.h"
#include "platform/host/stop.h"

#include <algorithm>
#include <limits>

namespace host {

namespace {

int until(std::uint64_t due, std::uint64_t now) {
    return due > now ? static_cast<int>(due - now) : 0;
}

} // namespace

void pacedhost::collectdamage() {
    // Every change to the record counts, so an unchanged count means nothing to take.
    const std::uint64_t count = adapter::changecount();
    if (count == lastchange) return;
    lastchange = count;
    waiting.add(adapter::damage());
    adapter::cleardamage();
}

void pacedhost::presentifdue() {
    if (!presenting || !waiting.pending()) return;
    presentifdue(clockms());
}

void pacedhost::presentifdue(std::uint64_t now) {
    if (!presenting || !waiting.pending()) return;
    if (now - lastpresent < static_cast<std::uint64_t>(framems)) return;
    lastpresent = now;
    present();
    waiting.clear();
}

// While the picture is not seen nothing could wake a wait for input.
bool pacedhost::idlepasswanted() const {
    return idlepasseswanted() || !displayed;
}

bool pacedhost::idlepassdue() const {
    return idlepasswanted() && clockms() >= passdue();
}

int pacedhost::waitlimit() const {
    std::uint64_t due = std::numeric_limits<std::uint64_t>::max();
    if (presenting && waiting.pending()) due = framedue();
    if (idlepasswanted()) due = std::min(due, passdue());
    const int wake = wakeremaining();
    if (due == std::numeric_limits<std::uint64_t>::max()) return wake;
    const int limit = until(due, clockms());
    return wake >= 0 ? std::min(limit, wake) : limit;
}

// During a delay the pointer still follows the mouse and frames are still
// shown; button and key changes wait in the queue for the next poll.
void pacedhost::pacedelay(int milliseconds) {
    const std::uint64_t end = clockms() + static_cast<std::uint64_t>(std::max(milliseconds, 0));
    for (;;) {
        takemotion();
        collectdamage();
        presentifdue();
        safepoint();
        const std::uint64_t now = clockms();
        if (now >= end) break;
        int limit = until(end, now);
        if (presenting && waiting.pending()) limit = std::min(limit, until(framedue(), now));
        rest(limit);
    }
}

} // namespace host
