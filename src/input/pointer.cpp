/*
 * Draws the pointer straight into the shown page and takes it off again by putting back the pixels
 * saved from under it. hidepointer and showpointer bracket other drawing with a counter, so their
 * calls must be paired and may nest. Changes of shape or position go through the same pair, which
 * is why a pointer that was hidden before stays hidden after. Mouse and keyboard events also call
 * drawpointer, but only while the count is 0 or less.
 */
#include "input/pointer.h"

#include "display/blit.h"
#include "display/video.h"
#include "input/input.h"
#include "input/state.h"
#include "platform/bridge/host.h"
#include "platform/mouse/mousedriver.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

// Up-pointing arrow, white with a dark grey outline; its tip is the hot spot.
constexpr std::uint8_t ARROW_PIXELS[8 * 8] = {
    0, 0,  8,  15, 8,  0,  0, 0, //
    0, 8,  15, 15, 15, 8,  0, 0, //
    8, 15, 15, 15, 15, 15, 8, 0, //
    8, 15, 15, 15, 15, 15, 8, 0, //
    0, 8,  15, 15, 15, 8,  0, 0, //
    0, 8,  15, 15, 15, 8,  0, 0, //
    0, 8,  15, 15, 15, 8,  0, 0, //
    0, 0,  8,  8,  8,  0,  0, 0, //
};
constexpr pointershape ARROW = {8, 8, 3, 0, ARROW_PIXELS};

// Puts the saved block back on the current draw target.
void restoresaveunder() {
    if (input.savewidth > 0 && input.saveheight > 0)
        putimage(input.saveunder.get(), input.savewidth, input.saveheight, input.savex,
                 input.savey);
    input.onscreen = false;
}

// Points the draw target at the shown page while the pointer code draws.
class ShownTargetScope {
  public:
    ShownTargetScope() : saved_(display.drawtarget) { display.drawtarget = display.showtarget; }
    ~ShownTargetScope() { display.drawtarget = saved_; }
    // A copy would put the saved target back a second time, perhaps over one set since.
    ShownTargetScope(const ShownTargetScope&) = delete;
    ShownTargetScope& operator=(const ShownTargetScope&) = delete;

  private:
    decltype(display.drawtarget) saved_;
};

// Makes a buffer hold at least size bytes; false when it cannot.
bool reserve(std::unique_ptr<std::uint8_t[]>& buffer, int& capacity, int size) {
    if (size <= capacity) return true;
    // Growing does not keep the old contents, and a failed allocation leaves a null buffer with
    // capacity 0.
    buffer.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size)]);
    capacity = buffer ? size : 0;
    return buffer != nullptr;
}

} // namespace

void drawpointer(int x, int y) {
    ShownTargetScope target;
    if (input.inputmode == INPUT_KEYBOARD)
        unchainmode(); // the hook may have interrupted code that changed them
    // The old block goes back before the new one is read; otherwise the save could pick up pixels
    // of the pointer itself.
    if (input.onscreen) restoresaveunder();

    const int cornerx = x - input.shape.hotx;
    const int cornery = y - input.shape.hoty;
    // Clips the shape's rectangle to the screen. With the arrow at x = 1 the corner is at -2, so
    // savex is 0 and savewidth is -2 + 8 - 0 = 6. A shape wholly outside gives 0, and nothing is
    // saved.
    input.savex = std::max(cornerx, 0);
    input.savey = std::max(cornery, 0);
    input.savewidth =
        std::max(std::min(cornerx + input.shape.width, SCREEN_WIDTH) - input.savex, 0);
    input.saveheight =
        std::max(std::min(cornery + input.shape.height, SCREEN_HEIGHT) - input.savey, 0);
    if (input.savewidth > 0 && input.saveheight > 0)
        getimage(input.savex, input.savey, input.savewidth, input.saveheight,
                 input.saveunder.get());

    input.onscreen = true;
    if (input.shape.width > 0 && input.shape.height > 0 && host::pointersprite())
        putsprite(input.shape.pixels, input.shape.width, input.shape.height, cornerx, cornery);
}

void hidepointer() {
    // The count goes up before the block is restored, so an event arriving meanwhile no longer
    // draws. Nested calls only count.
    if (input.hidecount++ <= 0 && input.onscreen) {
        ShownTargetScope target;
        restoresaveunder();
    }
}

void showpointer() {
    if (input.hidecount > 1) {
        --input.hidecount;
    } else if (input.hidecount == 1) {
        // The count stays 1 until the drawing is done, which keeps the event sources from drawing
        // at the same time.
        drawpointer(input.livex, input.livey);
        input.hidecount = 0;
    }
}

int setpointershape(const pointershape* requested) {
    // The saved block was measured for the old shape and its buffer may be replaced below, so the
    // pointer must be off the screen first.
    hidepointer();
    const pointershape& source = requested ? *requested : ARROW;
    const bool valid = source.width > 0 && source.height > 0;
    // Dividing tests the product without computing it, so width x height cannot overflow.
    const bool fits = !valid || source.width <= std::numeric_limits<int>::max() / source.height;
    const int size = valid && fits ? source.width * source.height : 0;

    if (!fits || !reserve(input.saveunder, input.saveundercapacity, size) ||
        !reserve(input.shapepixels, input.shapecapacity, size)) {
        // An empty shape makes drawpointer save and paint nothing, so the released buffer is not
        // touched until a later call installs a shape.
        input.shape = pointershape{};
        input.saveunder.reset();
        input.saveundercapacity = 0;
        showpointer();
        return 0;
    }

    input.shape = valid ? source : pointershape{0, 0, source.hotx, source.hoty, nullptr};
    if (size > 0) {
        // memmove also copes with a source whose pixels already lie in shapepixels, such as the
        // installed shape itself.
        if (source.pixels)
            std::memmove(input.shapepixels.get(), source.pixels, static_cast<std::size_t>(size));
        else
            std::memset(input.shapepixels.get(), 0, static_cast<std::size_t>(size));
    }
    input.shape.pixels = input.shapepixels.get();
    showpointer();
    return 1;
}

void setpointerpos(int x, int y) {
    hidepointer();
    // The driver counts two units per pixel across: x = 100 is sent as 200, and mouseevent halves
    // it again.
    if (input.inputmode == INPUT_MOUSE)
        mousedriver::setposition(static_cast<std::int16_t>(2 * x), static_cast<std::int16_t>(y));
    input.livex = x;
    input.livey = y;
    showpointer();
}

void placepointer(int x, int y) {
    setpointerpos(x, y);
    // previousx and previousy stay as they were, so the next poll still reports EV_MOVE if the
    // place differs from the one last polled.
    input.pointerx = x;
    input.pointery = y;
}
