// The unchained 320 x 200 x 256 mode with its four pages: which page the
// primitives write to, which page the adapter shows, and how lines combine.
#pragma once

#include "base/screensize.h"
#include "platform/adapter/crtc.h"
#include "platform/adapter/memory.h"

#include <cstdint>

inline constexpr std::uint16_t PAGE0_SEGMENT = adapter::VIDEO_SEGMENT;
using adapter::PAGE_BYTES;
// Segments count in 16-byte paragraphs.
inline constexpr std::uint16_t PAGE_SEGMENT_STEP = PAGE_BYTES / 16;
inline constexpr int ROW_BYTES = adapter::ROW_FETCHES; // byte addresses per screen row

inline constexpr int PLOT_COPY = 0;
inline constexpr int PLOT_XOR = 3;

// The display's state: one record, reset by resetdisplay.
struct displaystate {
    int videoactive = 0;                      // 1 while the graphics mode is set
    int drawpage = 0;                         // page the primitives write to
    std::uint16_t drawtarget = PAGE0_SEGMENT; // segment every primitive actually uses
    int showpage = 0;                         // page the adapter displays
    std::uint16_t showtarget = PAGE0_SEGMENT; // segment of the shown page
    int plotmode = 0;                         // PLOT_COPY or PLOT_XOR, for lines and outlines
};
inline displaystate display;

// Puts every field back to its start-up value (the adapter is left alone).
void resetdisplay();

// Segment of page p (0-3).
constexpr std::uint16_t pagesegment(int page) {
    return static_cast<std::uint16_t>(PAGE0_SEGMENT + page * PAGE_SEGMENT_STEP);
}

// 1 on success, 0 (nothing changed) when no VGA answers.
int initvideo();
// Back to the 80 x 25 text mode.
void restorevideo();
// The five register writes that turn mode 13h into four planes per byte
// address; the keyboard-driven pointer repeats them before it draws.
void unchainmode();
void setdrawpage(int page);
// With wait non-zero, switches at the start of the next vertical retrace.
void setshowpage(int page, int wait);
void setplotmode(int mode);
