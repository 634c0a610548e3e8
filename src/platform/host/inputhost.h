// What the hosts with a mouse and keyboard (window, web page, script) share:
// the pointer held inside the screen, the buttons and keys down now, and
// letting them all go when the display stops seeing them.
#pragma once

#include "platform/bridge/host.h"
#include "platform/keyboard/keymap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class inputhost : public basehost {
  public:
    inputhost() = default;
    inputhost(const inputhost&) = delete;
    inputhost& operator=(const inputhost&) = delete;

    // The mouse is there whenever the display is.
    bool mousepresent() override;

  protected:
    // Screen pixels to the mouse driver, held inside the screen.
    static void pointerat(int x, int y);
    // Bit 0 left, bit 1 right. Returns whether they changed (only then the
    // driver hears of it).
    bool setbuttons(int now);
    int buttonsdown() const { return buttons; }
    void presskey(const keyboard::pckey& key);
    void releasekey(const keyboard::pckey& key);
    // Nothing stays held once the display no longer sees the keys and buttons.
    void releaseall();

    // One button or key change per poll, so that each is seen by a poll of
    // its own; motion and window events are taken as they come. take(event)
    // gets the next event (false when none waits), handle(event) hands it on
    // and says whether it was such a change. Returns whether any was taken.
    template <class Event, class Take, class Handle>
    static bool takeuntilchange(Take&& take, Handle&& handle) {
        Event event{};
        bool taken = false;
        while (take(event)) {
            taken = true;
            if (handle(event)) break;
        }
        return taken;
    }

  private:
    int buttons = 0;
    std::vector<std::uint8_t> heldkeys; // scan codes of keys down now
};

} // namespace host
