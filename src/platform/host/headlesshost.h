// The host without a window: input comes from a script (see script.h), one
// step per poll; time is virtual; the shown page can be saved as a PNG.
#pragma once

#include "platform/bridge/host.h"
#include "platform/host/inputhost.h"
#include "platform/host/script.h"

#include <cstdint>
#include <exception>
#include <string>

namespace host {

// Thrown by pump() once the script has no steps left, so that a scripted run
// ends even inside a modal loop. The script binary catches it.
struct scriptended : std::exception {
    const char* what() const noexcept override { return SCRIPT_ENDED_MESSAGE; }
    static constexpr const char* SCRIPT_ENDED_MESSAGE =
        "mosarix-script: the script ended before the program did";
};

// The script binary's exit status when the script ends first.
inline constexpr int SCRIPT_ENDED_STATUS = 3;

} // namespace host

namespace headless {

struct runoptions {
    bool mouse = true;   // whether the mouse driver reports a mouse
    bool display = true; // whether the display combination call finds an adapter
};

class headlesshost final : public host::inputhost {
  public:
    explicit headlesshost(steplist script, runoptions options = {});

    bool displayavailable(std::string& reason) override;
    bool mousepresent() override;
    void pump() override;
    void delay(int milliseconds) override;
    void modechanged(bool graphics) override;
    long long timems() override { return milliseconds; }

    long long clock() const { return milliseconds; } // virtual time in ms
    long long polls() const { return pumps; }
    bool finished() const { return next >= script.size(); } // no steps left
    bool graphics() const { return graphicsshown; }

  private:
    void deliver(scriptstep& step);

    steplist script;
    runoptions options;
    std::size_t next = 0;
    long long milliseconds = 0;
    long long pumps = 0;
    bool graphicsshown = false;
};

} // namespace headless
