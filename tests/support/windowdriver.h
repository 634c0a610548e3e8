// The editor in a real window on a virtual X server, driven with xdotool as
// a person would: keys to the window, the real pointer moved and clicked.
#pragma once

#include "support/xserver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace windowtest {

// One screenshot of the window's picture, read in the editor's 320 x 200
// screen pixels (the middle of each scaled pixel).
struct Picture {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int left = 0;
    int top = 0;
    int scale = 1;

    std::uint32_t at(int x, int y) const;
    // X screen pixel (x, y) as it is; 0xFFFFFFFF, no colour, off the screen.
    std::uint32_t screen(int x, int y) const;
    // Whether the title box fills the middle of the screen with its blue.
    bool titleboxshown() const;
    // Whether a question waits for its answer: "Yes" on green, "No" on light red.
    bool questionshown() const;
};

// The message line shows the text, centred: the font's ink on the area's blue.
bool messageshows(const Picture& p, const char* text);

// For EditorWindow::waitfor: screen pixel (x, y) is exactly the colour.
std::function<bool(const Picture&)> shows(int x, int y, std::uint32_t rgb);

// Waits the given time.
void pause(int milliseconds);

// Where a window's 320 x 200 picture sits on the X screen: centred in the
// window, at the largest whole-number scale that fits.
struct Placement {
    int x = 0; // the window's top-left screen pixel
    int y = 0;
    int width = 0; // the window's
    int height = 0;
    int left = 0; // the picture's top-left screen pixel
    int top = 0;
    int scale = 1;

    // "X Y" of the middle of screen pixel (px, py), as xdotool takes a place.
    std::string screenpoint(int px, int py) const;
};
Placement placement(const testsupport::XServer& x, unsigned long window);
// The window's picture as it is on the screen now, read where it is placed.
Picture picture(const testsupport::XServer& x, const Placement& place);

// The window's title as the window system has it (_NET_WM_NAME), UTF-8;
// "" when it has none.
std::string windowtitle(const testsupport::XServer& x, unsigned long window);
// Waits about three seconds for the window's title to be the text; the
// title it had last.
std::string waitfortitle(const testsupport::XServer& x, unsigned long window,
                         const std::string& title);

// Asks the window to close, as a window manager's close button does; false
// when the request could not be sent.
bool closewindow(const testsupport::XServer& x, unsigned long window);

// The program ended within ten seconds with status 0 and its banner as its
// whole standard output.
testing::AssertionResult endedcleanly(testsupport::Background& program);

// The id of the program's window, whose title ends in MOSARIX (only a mapped one when asked),
// waited for while the program runs; 0 when none came up.
unsigned long findwindow(const testsupport::XServer& x, testsupport::Background& program,
                         bool onlyvisible = false);

// Colours of the start-up palette, loosely: 1 blue, 2 green, 12 light red.
int red(std::uint32_t c);
int green(std::uint32_t c);
int blue(std::uint32_t c);
bool isblue(std::uint32_t c);
bool isgreen(std::uint32_t c);
bool islightred(std::uint32_t c);

class EditorWindow {
  public:
    // Starts mosarix in a new folder, empty or as prepare leaves it, on a
    // virtual screen of the given size, under a window manager when asked
    // (and one is installed); ok() tells whether its window came up.
    explicit EditorWindow(const std::vector<std::string>& args = {},
                          const std::string& screensize = "1280x1024x24", bool managed = false,
                          const std::function<void(const std::string& folder)>& prepare = {});
    // Ends the program and removes its folder.
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // Whether a window manager runs for the window.
    bool managed() const { return manager != nullptr; }

    bool ok() const { return windowid != 0; }
    unsigned long id() const { return windowid; }
    // Why ok() is false: no X server, or the program's error output.
    std::string problem() const;
    const std::string& folder() const { return workdir; }
    testsupport::Background& program() { return *app; }
    testsupport::XServer& display() { return x; }

    void key(const std::string& name);
    // The real pointer to screen pixel (x, y), then a click of button 1 or 3.
    void click(int button, int x, int y);
    void move(int x, int y);
    // Asks the window to close, as a window manager's close button does.
    bool close();
    // Asks for a new window size, as dragging the window's edge does.
    void resize(int width, int height);
    // Under a window manager: raises the window and gives it the keyboard.
    void activate();

    // Reads the window's place and size again (after full screen, say).
    void measure();
    // Waits for the window to take the given size, reading its place again.
    bool waitforsize(int width, int height);
    int windowleft() const { return place.x; }
    int windowtop() const { return place.y; }
    int windowwidth() const { return place.width; }
    int windowheight() const { return place.height; }
    int picturescale() const { return place.scale; }

    Picture picture();
    // Takes pictures until the condition holds or about three seconds pass.
    bool waitfor(const std::function<bool(const Picture&)>& condition, Picture* last = nullptr);

  private:
    testsupport::XServer x;
    std::string workdir;
    std::unique_ptr<testsupport::Background> manager;
    std::unique_ptr<testsupport::Background> app;
    unsigned long windowid = 0;
    Placement place;
};

// The window up, the pointer parked at the bottom right, and the title box
// shown and then taken away with a key.
testing::AssertionResult pastthetitlebox(EditorWindow& editor);

} // namespace windowtest
