// What the hosts that show frames (window, web page) share: the picture's
// changes gathered from the adapter until they are shown, a frame only when
// something changed and at most once a frame time, passes without input once
// a frame time while they are wanted, and the delay that still follows the
// mouse and shows frames.
#pragma once

#include "platform/host/changes.h"
#include "platform/host/inputhost.h"

#include <cstdint>

namespace host {

// The frame time where the display gives none: about 60 frames a second.
inline constexpr int FRAME_MS = 16;

class pacedhost : public inputhost {
  protected:
    // Milliseconds of a clock that never goes back.
    virtual std::uint64_t clockms() const = 0;
    // Shows the changes waiting (or more); they are cleared after.
    virtual void present() = 0;
    // Motion and window events only: button and key changes wait for the next poll.
    virtual void takemotion() = 0;
    // Sleeps until input arrives or the milliseconds have passed.
    virtual void rest(int milliseconds) = 0;

    // Takes the adapter's damage when its change count moved.
    void collectdamage();
    // Presents when a frame is waiting and due; now is the clock as just read.
    void presentifdue();
    void presentifdue(std::uint64_t now);
    // The next frame waits for no frame time.
    void presentsoon() { lastpresent = 0; }
    // Passes without input are timed from here (the last poll's end).
    void passed(std::uint64_t now) { lastpass = now; }
    bool idlepasswanted() const;
    bool idlepassdue() const;
    // Milliseconds until a frame, a wanted pass without input or the program's
    // wake-up (wakeafter) is due; -1: none is.
    int waitlimit() const;
    // A delay of the given milliseconds.
    void pacedelay(int milliseconds);

    changes waiting;         // to be presented
    bool presenting = false; // frames can be shown now
    bool displayed = false;  // the picture is seen: passes without input only when wanted
    int framems = FRAME_MS;

  private:
    std::uint64_t framedue() const { return lastpresent + static_cast<std::uint64_t>(framems); }
    std::uint64_t passdue() const { return lastpass + static_cast<std::uint64_t>(framems); }

    std::uint64_t lastchange = 0;  // the adapter's change count when last taken
    std::uint64_t lastpresent = 0; // ms
    std::uint64_t lastpass = 0;    // ms
};

} // namespace host
