/*
 * Drives the editor's window through command-line X tools and judges the result from screenshots.
 * EditorWindow starts the program, finds its window and keeps a Placement, which turns 320 x 200
 * editor pixels into X screen pixels for both the pointer and the pictures. That Placement is only
 * as fresh as the last measure(), so a window that moves or changes size must be measured again
 * before it is clicked or read. Waiting is done by polling with a limit on the tries.
 */
#include "support/windowdriver.h"

#include "platform/adapter/bios.h"
#include "shell/texts.h"
#include "support/scenario.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

namespace windowtest {

namespace {

// Picks the number from a line such as "WIDTH=640"; the name must start the line and be followed
// at once by the equals sign. A missing name gives 0.
int shellvalue(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + "=", 0) == 0) return std::stoi(line.substr(name.size() + 1));
    return 0;
}

} // namespace

void pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

Placement placement(const testsupport::XServer& x, unsigned long window) {
    const std::string geometry =
        x.run("xdotool getwindowgeometry --shell " + std::to_string(window));
    Placement place;
    place.x = shellvalue(geometry, "X");
    place.y = shellvalue(geometry, "Y");
    place.width = shellvalue(geometry, "WIDTH");
    place.height = shellvalue(geometry, "HEIGHT");
    // A 1280 x 1024 window gives min(4, 5) = 4, so the picture is 1280 x 800 and starts 112 pixels
    // below the window's top. The scale never drops below 1, even when the geometry could not be
    // read.
    place.scale = std::max(1, std::min(place.width / 320, place.height / 200));
    place.left = place.x + (place.width - 320 * place.scale) / 2;
    place.top = place.y + (place.height - 200 * place.scale) / 2;
    return place;
}

// With left 0 and scale 4, px 10 gives 0 + 40 + 2 = 42, inside the block of X pixels 40 to 43.
std::string Placement::screenpoint(int px, int py) const {
    return std::to_string(left + px * scale + scale / 2) + " " +
           std::to_string(top + py * scale + scale / 2);
}

std::string windowtitle(const testsupport::XServer& x, unsigned long window) {
    const std::string said =
        x.run("LC_ALL=C.UTF-8 xprop -notype -id " + std::to_string(window) + " _NET_WM_NAME");
    // The title is what stands between the first and last quote, so quotes within it are kept. A
    // property that isn't set prints no quotes and gives "".
    const std::size_t first = said.find('"');
    const std::size_t last = said.rfind('"');
    if (first == std::string::npos || last <= first) return "";
    return said.substr(first + 1, last - first - 1);
}

std::string waitfortitle(const testsupport::XServer& x, unsigned long window,
                         const std::string& title) {
    std::string now;
    for (int i = 0; i < 60; ++i) {
        now = windowtitle(x, window);
        if (now == title) break;
        pause(50);
    }
    return now;
}

bool closewindow(const testsupport::XServer& x, unsigned long window) {
    int status = -1;
    x.run("python3 " + std::string(MOSARIX_SOURCE_DIR) + "/tests/support/closewindow.py " +
              std::to_string(window),
          &status);
    return status == 0;
}

testing::AssertionResult endedcleanly(testsupport::Background& program) {
    int status = -1;
    if (!program.waitexit(10000, status)) return testing::AssertionFailure() << "still running";
    if (status != 0)
        return testing::AssertionFailure() << "status " << status << ": " << program.err();
    if (program.out() != BANNERTEXT)
        return testing::AssertionFailure() << "printed " << program.out();
    return testing::AssertionSuccess();
}

unsigned long findwindow(const testsupport::XServer& x, testsupport::Background& program,
                         bool onlyvisible) {
    const std::string search = std::string("xdotool search ") +
                               (onlyvisible ? "--onlyvisible " : "") + "--name 'MOSARIX$'";
    // Stops early when the program ends, so a failed start doesn't use up all 300 tries.
    for (int i = 0; i < 300 && program.alive(); ++i) {
        const std::string found = x.run(search);
        // Several matches come one id to a line; stoul stops at the line break and takes the
        // first.
        if (!found.empty()) return std::stoul(found);
        pause(20);
    }
    return 0;
}

int red(std::uint32_t c) {
    return static_cast<int>(c >> 16 & 0xFF);
}
int green(std::uint32_t c) {
    return static_cast<int>(c >> 8 & 0xFF);
}
int blue(std::uint32_t c) {
    return static_cast<int>(c & 0xFF);
}
bool isblue(std::uint32_t c) {
    return blue(c) > 0x80 && red(c) < 0x20 && green(c) < 0x20;
}
bool isgreen(std::uint32_t c) {
    return green(c) > 0x80 && red(c) < 0x20 && blue(c) < 0x20;
}
bool islightred(std::uint32_t c) {
    // Light red as ff5555 passes: red is above e0, and 55 lies between 40 and 70 for the other
    // two.
    return red(c) > 0xE0 && green(c) > 0x40 && green(c) < 0x70 && blue(c) > 0x40 && blue(c) < 0x70;
}

bool Picture::titleboxshown() const {
    int count = 0;
    for (int y = 76; y <= 124; ++y)
        for (int x = 130; x <= 270; ++x)
            count += isblue(at(x, y));
    // The rectangle holds 141 x 49 = 6909 pixels; asking for over 3000 blue ones leaves room for
    // the lettering.
    return count > 3000;
}

bool Picture::questionshown() const {
    return isgreen(at(108, 98)) && islightred(at(162, 98));
}

// Compares the text pixel by pixel with the 8 x 8 font, eight bytes to a glyph and the top bit
// leftmost. Ten characters start at x 158 - 40 = 118. An empty text matches without looking at a
// pixel.
bool messageshows(const Picture& p, const char* text) {
    const std::uint8_t* font = bios::graphicsfont();
    const int n = static_cast<int>(std::strlen(text));
    const int x0 = 158 - 4 * n;
    const int y0 = 191;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* glyph = font + 8 * (static_cast<unsigned char>(text[i]) & 0x7F);
        for (int r = 0; r < 8; ++r)
            for (int b = 0; b < 8; ++b) {
                const bool ink = (glyph[r] & (0x80 >> b)) != 0;
                // A pixel is wrong when it is blue where the glyph has ink, or not blue where it
                // has none.
                if (isblue(p.at(x0 + 8 * i + b, y0 + r)) == ink) return false;
            }
    }
    return true;
}

std::function<bool(const Picture&)> shows(int x, int y, std::uint32_t rgb) {
    // Captured by value, so the condition outlives this call.
    return [=](const Picture& p) { return p.at(x, y) == rgb; };
}

// Does no range check of its own: it relies on picture() having made pixels reach the bottom of
// the 200 rows.
std::uint32_t Picture::at(int x, int y) const {
    const int px = left + x * scale + scale / 2;
    const int py = top + y * scale + scale / 2;
    return pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(px)];
}

std::uint32_t Picture::screen(int x, int y) const {
    const std::size_t at =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    // A negative coordinate has already wrapped in the unsigned index, so x and y are tested
    // themselves; a y below the screen shows up as an index past the end.
    if (x < 0 || y < 0 || x >= width || at >= pixels.size()) return 0xFFFFFFFF;
    return pixels[at];
}

EditorWindow::EditorWindow(const std::vector<std::string>& args, const std::string& screensize,
                           bool managed,
                           const std::function<void(const std::string& folder)>& prepare)
    : x(screensize), workdir(testsupport::makeworkdir()) {
    if (!x.running()) return;
    // Runs before the program starts, so files put in the folder are there at start-up.
    if (prepare) prepare(workdir);
    const std::string openbox = managed ? testsupport::findprogram("openbox") : "";
    // Without openbox the run goes on unmanaged, and managed() says so.
    if (!openbox.empty()) {
        manager = std::make_unique<testsupport::Background>(
            std::vector<std::string>{openbox, "--sm-disable"}, x.display(), workdir);
        // Ready once it has set the work area, late in its start. Its first
        // announcement on the root window comes earlier: a window mapped
        // between the two may never be managed, and SDL then waits for ever
        // for the window to appear.
        for (int i = 0; i < 100; ++i) {
            if (x.run("xprop -root _NET_WORKAREA").find("CARDINAL =") != std::string::npos) break;
            pause(30);
        }
    }
    std::vector<std::string> command{std::string(MOSARIX_BINARY_DIR) + "/mosarix"};
    command.insert(command.end(), args.begin(), args.end());
    app = std::make_unique<testsupport::Background>(command, x.display(), workdir);
    windowid = findwindow(x, *app);
    if (windowid != 0) measure();
}

EditorWindow::~EditorWindow() {
    // The program goes before its window manager, and both before the X server they use: x is
    // declared first and so destroyed last.
    app.reset();
    manager.reset();
}

std::string EditorWindow::problem() const {
    if (!x.running()) return "Xvfb did not start";
    return app ? app->err() : "";
}

void EditorWindow::measure() {
    place = placement(x, windowid);
}

bool EditorWindow::waitforsize(int wantwidth, int wantheight) {
    for (int i = 0; i < 100; ++i) {
        measure();
        if (place.width == wantwidth && place.height == wantheight) return true;
        pause(100);
    }
    return false;
}

// No window is named, so the key goes to whichever one has the keyboard focus.
void EditorWindow::key(const std::string& name) {
    x.run("xdotool key --delay 30 " + name);
    pause(60);
}

void EditorWindow::move(int sx, int sy) {
    x.run("xdotool mousemove " + place.screenpoint(sx, sy));
    pause(40);
}

void EditorWindow::click(int button, int sx, int sy) {
    move(sx, sy);
    x.run("xdotool click " + std::to_string(button));
    pause(60);
}

void EditorWindow::activate() {
    // --sync waits until the window is active, which may never happen; timeout ends that wait
    // after five seconds.
    x.run("timeout 5 xdotool windowactivate --sync " + std::to_string(windowid));
    pause(60);
}

bool EditorWindow::close() {
    const bool sent = closewindow(x, windowid);
    pause(60);
    return sent;
}

void EditorWindow::resize(int wantwidth, int wantheight) {
    // Only sends the request and leaves place as it was; waitforsize() follows it to the new size.
    x.run("xdotool windowsize " + std::to_string(windowid) + " " + std::to_string(wantwidth) + " " +
          std::to_string(wantheight));
}

Picture picture(const testsupport::XServer& x, const Placement& place) {
    Picture p;
    int screenheight = 0;
    x.screenshot(p.pixels, p.width, screenheight);
    p.left = place.left;
    p.top = place.top;
    p.scale = place.scale;
    // A failed screenshot reads as black.
    if (p.pixels.empty()) p.width = p.left + 320 * p.scale;
    // Enough pixels for every row down to the picture's bottom: width 1280, top 112 and scale 4
    // need 1280 x 912 = 1167360. A shorter screenshot is replaced whole by black, not just filled
    // up, so at() can index it.
    const std::size_t needed =
        static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.top + 200 * p.scale);
    if (p.pixels.size() < needed) p.pixels.assign(needed, 0);
    return p;
}

Picture EditorWindow::picture() {
    return windowtest::picture(x, place);
}

bool EditorWindow::waitfor(const std::function<bool(const Picture&)>& condition, Picture* last) {
    for (int i = 0; i < 30; ++i) {
        Picture p = picture();
        const bool met = condition(p);
        // Handed over on every try, so after a timeout the caller holds the last picture that
        // failed. The condition has to run first, as the move empties p.
        if (last) *last = std::move(p);
        if (met) return true;
        pause(100);
    }
    return false;
}

testing::AssertionResult pastthetitlebox(EditorWindow& editor) {
    if (!editor.ok()) return testing::AssertionFailure() << editor.problem();
    // Parked clear of the area titleboxshown() counts, x 130 to 270 and y 76 to 124.
    editor.move(300, 190);
    // The box must be seen before the key is sent: a screen not yet drawn also has no title box,
    // and would pass the second wait at once.
    if (!editor.waitfor(&Picture::titleboxshown))
        return testing::AssertionFailure() << "the title box";
    editor.key("x");
    if (!editor.waitfor([](const Picture& q) { return !q.titleboxshown(); }))
        return testing::AssertionFailure() << "the title box stayed after a key";
    return testing::AssertionSuccess();
}

} // namespace windowtest
