#include "support/windowdriver.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "support/scenario.h"

namespace windowtest {

namespace {

void pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int shellvalue(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + "=", 0) == 0) return std::stoi(line.substr(name.size() + 1));
    return 0;
}

} // namespace

std::uint32_t Picture::at(int x, int y) const {
    const int px = left + x * scale + scale / 2;
    const int py = top + y * scale + scale / 2;
    return pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(px)];
}

EditorWindow::EditorWindow(const std::vector<std::string>& args, const std::string& screensize,
                           bool managed,
                           const std::function<void(const std::string& folder)>& prepare)
    : x(screensize), workdir(testsupport::makeworkdir()) {
    if (!x.running()) return;
    if (prepare) prepare(workdir);
    const std::string openbox = managed ? testsupport::findprogram("openbox") : "";
    if (!openbox.empty()) {
        manager = std::make_unique<testsupport::Background>(
            std::vector<std::string>{openbox, "--sm-disable"}, x.display(), workdir);
        // Ready once it has announced itself on the root window.
        for (int i = 0; i < 100; ++i) {
            if (x.run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") !=
                std::string::npos)
                break;
            pause(30);
        }
    }
    std::vector<std::string> command{std::string(MOSARIX_BINARY_DIR) + "/mosarix"};
    command.insert(command.end(), args.begin(), args.end());
    app = std::make_unique<testsupport::Background>(command, x.display(), workdir);
    for (int i = 0; i < 300 && windowid == 0 && app->alive(); ++i) {
        const std::string found = x.run("xdotool search --name '^MOSARIX$'");
        if (!found.empty())
            windowid = std::stoul(found);
        else
            pause(20);
    }
    if (windowid != 0) measure();
}

void EditorWindow::measure() {
    const std::string geometry =
        x.run("xdotool getwindowgeometry --shell " + std::to_string(windowid));
    width = shellvalue(geometry, "WIDTH");
    height = shellvalue(geometry, "HEIGHT");
    scale = std::max(1, std::min(width / 320, height / 200));
    left = shellvalue(geometry, "X") + (width - 320 * scale) / 2;
    top = shellvalue(geometry, "Y") + (height - 200 * scale) / 2;
}

void EditorWindow::key(const std::string& name) {
    x.run("xdotool key --delay 30 " + name);
    pause(60);
}

void EditorWindow::move(int sx, int sy) {
    x.run("xdotool mousemove " + std::to_string(left + sx * scale + scale / 2) + " " +
          std::to_string(top + sy * scale + scale / 2));
    pause(40);
}

void EditorWindow::click(int button, int sx, int sy) {
    move(sx, sy);
    x.run("xdotool click " + std::to_string(button));
    pause(60);
}

void EditorWindow::activate() {
    x.run("timeout 5 xdotool windowactivate --sync " + std::to_string(windowid));
    pause(60);
}

void EditorWindow::close() {
    x.run("python3 " + std::string(MOSARIX_SOURCE_DIR) + "/tests/support/closewindow.py " +
          std::to_string(windowid));
    pause(60);
}

Picture EditorWindow::picture() {
    Picture p;
    int screenheight = 0;
    x.screenshot(p.pixels, p.width, screenheight);
    p.left = left;
    p.top = top;
    p.scale = scale;
    if (p.pixels.size() <
        static_cast<std::size_t>(p.width) * static_cast<std::size_t>(top + 200 * scale))
        p.pixels.assign(
            static_cast<std::size_t>(p.width) * static_cast<std::size_t>(top + 200 * scale), 0);
    return p;
}

bool EditorWindow::waitfor(const std::function<bool(const Picture&)>& condition, Picture* last) {
    for (int i = 0; i < 30; ++i) {
        Picture p = picture();
        const bool met = condition(p);
        if (last) *last = std::move(p);
        if (met) return true;
        pause(100);
    }
    return false;
}

} // namespace windowtest
