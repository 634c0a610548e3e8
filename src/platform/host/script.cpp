/*
 * Turns script text into a list of steps, each stamped with the line it came from. loadscript
 * reads the file and hands its text to parsescript, which trims each line and gives those that are
 * neither blank nor a comment to one parser; a line may append several steps, or none for a wait
 * of zero. The first bad line ends the parse with a message, and the caller's list is replaced
 * only when the whole text was good. Relative file names are made absolute last, so loadscript has
 * to run before the program changes folder.
 */
#include "platform/host/script.h"

#include "base/utf8.h"
#include "platform/keyboard/keymap.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace headless {

namespace {

constexpr int DRAG_STEP = 4; // pixels per move of a drag, at most
constexpr int MAX_COORDINATE = 10000;
constexpr int MAX_WAIT = 100000000;
constexpr int MAX_REST_MS = 3600000; // an hour

// The files of "dropall": the text split at each " | ".
std::vector<std::string> splitfiles(const std::string& text) {
    // A text without the separator gives one entry, and "a | b" gives "a" and "b". Empty pieces
    // are kept, so the result is never empty.
    std::vector<std::string> files;
    std::size_t from = 0;
    for (std::size_t bar; (bar = text.find(" | ", from)) != std::string::npos; from = bar + 3)
        files.push_back(text.substr(from, bar - from));
    files.push_back(text.substr(from));
    return files;
}

// Parses one line at a time into the list it refers to. The caller sets line before each step
// call, since both the steps and the messages take their number from it.
struct parser {
    steplist& script;
    std::string& error;
    int line = 0;

    // Returns false in every case, so that a check can report and give up in one return statement.
    bool fail(const std::string& what) {
        error = "line " + std::to_string(line) + ": " + what;
        return false;
    }

    void add(scriptstep s) {
        // The steps one line expands to, such as those of a drag, all carry the same number.
        s.line = line;
        script.push_back(std::move(s));
    }

    void move(int x, int y) {
        scriptstep s;
        s.kind = stepkind::Move;
        s.x = x;
        s.y = y;
        add(s);
    }

    void button(stepkind kind, int b) {
        scriptstep s;
        s.kind = kind;
        s.button = b;
        add(s);
    }

    void key(stepkind kind, const keyboard::pckey& k) {
        scriptstep s;
        s.kind = kind;
        s.character = k.character;
        s.scancode = k.scancode;
        add(s);
    }

    bool number(const std::string& word, int& value, int lo, int hi) {
        const char* end = word.data() + word.size();
        const auto [ptr, ec] = std::from_chars(word.data(), end, value);
        // The whole word must be used up, so "12x" is refused, and so is "+5", because from_chars
        // takes no plus sign. A number too big for an int also fails here, not at the range check.
        if (ec != std::errc() || ptr != end) return fail("\"" + word + "\" is not a number");
        if (value < lo || value > hi) return fail("\"" + word + "\" is out of range");
        return true;
    }

    bool buttonname(const std::string& word, int& b) {
        if (word == "left")
            b = 1;
        else if (word == "right")
            b = 2;
        else
            return fail("expected left or right, not \"" + word + "\"");
        return true;
    }

    bool coordinates(const std::vector<std::string>& w, std::size_t from, int* values, int n) {
        // Reads w[from] to w[from + n - 1] unchecked: the caller must have tested the word count
        // first.
        for (int i = 0; i < n; ++i)
            if (!number(w[from + static_cast<std::size_t>(i)], values[i], -MAX_COORDINATE,
                        MAX_COORDINATE))
                return false;
        return true;
    }

    void drag(int b, int x1, int y1, int x2, int y2) {
        move(x1, y1);
        button(stepkind::Press, b);
        const int distance = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        // Rounded up, so that no move exceeds DRAG_STEP on either axis; at least one, so that a
        // drag without distance still moves between press and release. From (0, 0) to (10, 3) the
        // distance is 10 and moves is 13 / 4 = 3, giving (3, 1), (6, 2) and (10, 3).
        const int moves = std::max(1, (distance + DRAG_STEP - 1) / DRAG_STEP);
        // Each point is computed from the start, so rounding doesn't add up and the last one is
        // exactly the end. With coordinates limited to MAX_COORDINATE the product stays within
        // 20000 * 5000, which fits an int.
        for (int i = 1; i <= moves; ++i)
            move(x1 + (x2 - x1) * i / moves, y1 + (y2 - y1) * i / moves);
        button(stepkind::Release, b);
    }

    bool step(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> w;
        for (std::string word; in >> word;)
            w.push_back(word);
        const std::string& verb = w[0];
        auto arguments = [&](std::size_t n) {
            if (w.size() == n + 1) return true;
            return fail("\"" + verb + "\" takes " + std::to_string(n) + " argument" +
                        (n == 1 ? "" : "s"));
        };
        int v[4] = {0, 0, 0, 0};
        int b = 0;
        if (verb == "type") {
            // Taken from the raw line instead of the split words, which would lose the spacing.
            // Exactly one space is skipped and further ones are typed, but blanks at the line's
            // end were already trimmed by parsescript.
            const std::size_t at = text.find("type") + 4;
            if (at >= text.size() || text[at] != ' ') return fail("\"type\" needs a text");
            // Letters beyond ASCII come as a keyboard's text input gives them.
            for (const char32_t c : utf8letters(text.substr(at + 1))) {
                keyboard::pckey k{};
                // The same range that hostletter accepts; a character from 8000h up fails the line
                // in the next branch.
                if (c >= 0x80 && c < 0x8000) {
                    scriptstep s;
                    s.kind = stepkind::Letter;
                    s.letter = c;
                    add(s);
                } else if (c >= 0x80 ||
                           !keyboard::keybyname(std::string(1, static_cast<char>(c)), k)) {
                    return fail("\"type\" cannot type that character");
                } else {
                    key(stepkind::KeyTap, k);
                }
            }
            return true;
        }
        if (verb == "drop" || verb == "dropall") {
            const std::size_t at = text.find(verb) + verb.size();
            if (at >= text.size() || text[at] != ' ') return fail("\"" + verb + "\" needs a file");
            scriptstep s;
            s.kind = stepkind::Drop;
            s.file = text.substr(at + 1);
            // file keeps the unsplit text beside the list; a plain drop leaves files empty.
            if (verb == "dropall") s.files = splitfiles(s.file);
            add(s);
            return true;
        }
        if (verb == "move") {
            // The order matters here and in the branches below: arguments must pass before any
            // w[1] or later word is read.
            if (!arguments(2) || !coordinates(w, 1, v, 2)) return false;
            move(v[0], v[1]);
        } else if (verb == "press" || verb == "release") {
            if (!arguments(1) || !buttonname(w[1], b)) return false;
            button(verb == "press" ? stepkind::Press : stepkind::Release, b);
        } else if (verb == "click") {
            if (!arguments(3) || !buttonname(w[1], b) || !coordinates(w, 2, v, 2)) return false;
            move(v[0], v[1]);
            button(stepkind::Press, b);
            button(stepkind::Release, b);
        } else if (verb == "drag") {
            if (!arguments(5) || !buttonname(w[1], b) || !coordinates(w, 2, v, 4)) return false;
            drag(b, v[0], v[1], v[2], v[3]);
        } else if (verb == "key" || verb == "down" || verb == "up") {
            if (!arguments(1)) return false;
            keyboard::pckey k{};
            if (!keyboard::keybyname(w[1], k)) return fail("unknown key \"" + w[1] + "\"");
            key(verb == "key"    ? stepkind::KeyTap
                : verb == "down" ? stepkind::KeyDown
                                 : stepkind::KeyUp,
                k);
        } else if (verb == "wait") {
            if (!arguments(1) || !number(w[1], v[0], 0, MAX_WAIT)) return false;
            scriptstep s;
            s.kind = stepkind::Wait;
            s.count = v[0];
            // A wait of zero polls adds no step, because a step in the list would take a poll of
            // its own.
            if (s.count > 0) add(s);
        } else if (verb == "rest") {
            if (!arguments(1) || !number(w[1], v[0], 0, MAX_REST_MS)) return false;
            scriptstep s;
            s.kind = stepkind::Rest;
            s.count = v[0];
            // Unlike a wait, a rest of 0 is kept, since the poll that follows it still counts.
            add(s);
        } else if (verb == "shot") {
            if (!arguments(1)) return false;
            scriptstep s;
            s.kind = stepkind::Shot;
            s.file = w[1];
            add(s);
        } else if (verb == "close") {
            if (!arguments(0)) return false;
            scriptstep s;
            s.kind = stepkind::Close;
            add(s);
        } else {
            return fail("unknown step \"" + verb + "\"");
        }
        return true;
    }
};

} // namespace

bool parsescript(const std::string& text, steplist& script, std::string& error) {
    // Collected apart, so that steps added before a bad line never reach the caller.
    steplist parsed;
    parser p{parsed, error};
    std::istringstream in(text);
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank lines and comments are skipped, so that messages match the line
        // numbers an editor shows.
        ++p.line;
        // Files with CR LF line ends leave a CR here. It has to go before the trimming, which
        // looks for blanks and tabs only.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        const std::size_t last = raw.find_last_not_of(" \t");
        if (!p.step(raw.substr(first, last - first + 1))) return false;
    }
    script = std::move(parsed);
    return true;
}

bool loadscript(const std::string& path, steplist& script, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script \"" + path + "\"";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parsescript(text.str(), script, error)) return false;
    // The program may go on to work in another folder: pictures go, and
    // dropped files are found, where the script was started.
    char here[PATH_MAX];
    // Without a current folder the script is still good; its names just stay relative.
    if (::getcwd(here, sizeof here) == nullptr) return true;
    const auto fromhere = [&](std::string& file) {
        // Started in /tmp, "a.png" becomes "/tmp/a.png"; absolute and empty names stay as they
        // are.
        if (!file.empty() && file[0] != '/') file = std::string(here) + "/" + file;
    };
    for (scriptstep& step : script) {
        if (step.kind == stepkind::Shot || step.kind == stepkind::Drop) fromhere(step.file);
        for (std::string& file : step.files)
            fromhere(file);
    }
    return true;
}

} // namespace headless
