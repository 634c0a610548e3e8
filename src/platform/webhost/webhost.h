// The host in a web page (Emscripten): shows the adapter's picture on the
// page's canvas, enlarged by a whole number and centred, and turns the
// page's mouse and key events into the mouse driver's and the keyboard's
// input. Its waits give the browser back its thread (asyncify), so a
// blocking loop of the program leaves the tab responsive, and a long quiet
// spell waits for the next event alone.
#pragma once

#include "platform/host/frame.h"
#include "platform/host/pacedhost.h"
#include "platform/webhost/webevents.h"

#include <cstdint>
#include <vector>

namespace webhost {

class pagehost final : public host::pacedhost {
  public:
    pagehost();
    ~pagehost() override;

    // Attaches to the page's canvas on the first call.
    bool displayavailable(std::string& reason) override;
    void pump() override;
    void delay(int milliseconds) override;
    // Text mode: the canvas goes black and stops taking input.
    void modechanged(bool graphics) override;

  private:
    bool handle(const pageevent& event);
    void key(const pageevent& event);
    void tellpage();

    std::uint64_t clockms() const override;
    void present() override;
    void takemotion() override;
    void rest(int milliseconds) override;

    bool triedcanvas = false;
    bool attached = false;
    bool toldtakingtext = false;

    std::vector<std::uint32_t> pixels; // the screen as RGBA bytes
};

} // namespace webhost
