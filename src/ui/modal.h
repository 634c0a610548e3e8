// Scope helpers of the modal loops: whatever way a loop is left (including a
// scripted run that ends inside it), helpmode goes back and saved pixels are
// released.
#pragma once

#include "ui/mainloop.h"
#include "ui/popup.h"
#include "ui/state.h"

class helpmodescope {
  public:
    explicit helpmodescope(int mode) : saved_(ui.helpmode) { ui.helpmode = mode; }
    ~helpmodescope() { ui.helpmode = saved_; }
    helpmodescope(const helpmodescope&) = delete;
    helpmodescope& operator=(const helpmodescope&) = delete;

  private:
    int saved_;
};

// A popup record that frees its saved pixels when it goes out of scope.
struct scopedpopup {
    popup p;
    scopedpopup() = default;
    ~scopedpopup() { freepopup(&p); }
    scopedpopup(const scopedpopup&) = delete;
    scopedpopup& operator=(const scopedpopup&) = delete;
};
