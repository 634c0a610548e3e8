/*
 * Draws the pointer as a sprite on the shown page and keeps the pixels beneath it so that they can
 * be put back. drawpointer restores the old spot, saves the new one and then draws. hidepointer
 * and showpointer nest through hidecount, so calls must be paired, and only the outermost pair
 * changes the screen. Drawing uses the live position, which can be ahead of pointerx and pointery
 * until the next poll.
 */
#include "input/pointer.h"

#include "display/blit.h"
#include "display/video.h"
#include "input/input.h"
#include "input/livestate.h"
#include "input/pointerstate.h"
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
    using namespace input;
    if (savewidth > 0 && saveheight > 0)
        putimage(saveunder.get(), savewidth, saveheight, savex, savey);
    onscreen = false;
}

// Points the draw target at the shown page while the pointer code draws.
class ShownTargetScope {
  public:
    ShownTargetScope() : saved_(drawtarget) { drawtarget = showtarget; }
    ~ShownTargetScope() { drawtarget = saved_; }
    ShownTargetScope(const ShownTargetScope&) = delete;
    ShownTargetScope& operator=(const ShownTargetScope&) = delete;

  private:
    decltype(drawtarget) saved_;
};

// Makes a buffer hold at least size bytes; false when it cannot.
bool reserve(std::unique_ptr<std::uint8_t[]>& buffer, int& capacity, int size) {
    // Old contents are not carried over, and after a failed allocation the old block is gone and
    // capacity is 0.
    if (size <= capacity) return true;
    buffer.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size)]);
    capacity = buffer ? size : 0;
    return buffer != nullptr;
}

} // namespace

void drawpointer(int x, int y) {
    using namespace input;
    ShownTargetScope target;
    if (inputmode == INPUT_KEYBOARD)
        unchainmode(); // the hook may have interrupted code that changed them
    // Has to come before getimage, or the old pointer image could be saved as background.
    if (onscreen) restoresaveunder();

    const int cornerx = x - shape.hotx;
    const int cornery = y - shape.hoty;
    // Only the visible part is saved. With the arrow at x = 1, cornerx is -2, so savex is 0 and
    // savewidth 6; wholly off the screen, a size becomes 0.
    savex = std::max(cornerx, 0);
    savey = std::max(cornery, 0);
    savewidth = std::max(std::min(cornerx + shape.width, SCREEN_WIDTH) - savex, 0);
    saveheight = std::max(std::min(cornery + shape.height, SCREEN_HEIGHT) - savey, 0);
    if (savewidth > 0 && saveheight > 0)
        getimage(savex, savey, savewidth, saveheight, saveunder.get());

    onscreen = true;
    if (shape.width > 0 && shape.height > 0)
        putsprite(shape.pixels, shape.width, shape.height, cornerx, cornery);
}

void hidepointer() {
    using namespace input;
    if (hidecount++ <= 0 && onscreen) {
        ShownTargetScope target;
        restoresaveunder();
    }
}

void showpointer() {
    // Inner calls only lower the count, and a call with the pointer already shown does nothing.
    if (hidecount > 1) {
        --hidecount;
    } else if (hidecount == 1) {
        drawpointer(input::livex, input::livey);
        hidecount = 0;
    }
}

int setpointershape(const pointershape* requested) {
    using namespace input;
    // The background must be back on the screen before reserve can replace the buffer that holds
    // it.
    hidepointer();
    const pointershape& source = requested ? *requested : ARROW;
    const bool valid = source.width > 0 && source.height > 0;
    // Dividing checks the product without overflowing int; the test of valid first rules out a
    // zero height.
    const bool fits = !valid || source.width <= std::numeric_limits<int>::max() / source.height;
    const int size = valid && fits ? source.width * source.height : 0;

    if (!fits || !reserve(saveunder, saveundercapacity, size) ||
        !reserve(shapepixels, shapecapacity, size)) {
        // With an empty shape, later draws neither save nor paint, so they can do without the
        // buffer.
        shape = pointershape{};
        saveunder.reset();
        saveundercapacity = 0;
        showpointer();
        return 0;
    }

    shape = valid ? source : pointershape{0, 0, source.hotx, source.hoty, nullptr};
    if (size > 0) {
        // memmove allows for source.pixels being shapepixels itself, as when the present shape is
        // passed back in.
        if (source.pixels)
            std::memmove(shapepixels.get(), source.pixels, static_cast<std::size_t>(size));
        else
            std::memset(shapepixels.get(), 0, static_cast<std::size_t>(size));
    }
    // The shape uses its own copy, so the caller's pixels need not outlive the call.
    shape.pixels = shapepixels.get();
    showpointer();
    return 1;
}

void setpointerpos(int x, int y) {
    hidepointer();
    // The driver is given twice the screen's x, so 100 goes out as 200, while y is unchanged.
    if (inputmode == INPUT_MOUSE)
        mousedriver::setposition(static_cast<std::int16_t>(2 * x), static_cast<std::int16_t>(y));
    input::livex = x;
    input::livey = y;
    showpointer();
}

void placepointer(int x, int y) {
    setpointerpos(x, y);
    // Sets the poll results too, so that code reading them sees the new place without another
    // poll.
    pointerx = x;
    pointery = y;
}
