// The key lists of the README and of the manual page against the key tables
// that the screens dispatch from: every key of a table is in each document's
// list for it, with the same words, and no list has a key the program lacks.
#include "document/undoredo.h"
#include "hueeditor/keys.h"
#include "mapeditor/keys.h"
#include "pcx/keys.h"
#include "tileeditor/keys.h"
#include "tileeditor/menus.h"
#include "ui/keytable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A document's key lists: list name -> key name -> words, in order.
using keylist = std::vector<std::pair<std::string, std::string>>;
using keylists = std::map<std::string, keylist>;

struct namedtable {
    const char* name;
    keytable table;
};

// The names the documents give the tables.
std::vector<namedtable> programtables() {
    return {
        {"Tile editor", tileeditorkeytable},   {"File menu", filemenukeytable},
        {"Options menu", optionsmenukeytable}, {"Map editor", mapeditorkeytable},
        {"Hue editor", hueeditorkeytable},     {"PCX screens", pcxkeytable},
        {"Every screen", historykeytable},
    };
}

std::vector<std::string> readlines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// README: under "## Keys", a line "Name:" and then a table of rows
// "| `key` | words |" (a key that is not one is written bare).
keylists readmelists(const std::vector<std::string>& lines) {
    static const std::regex heading("^([A-Z][A-Za-z ]*):$");
    static const std::regex row("^\\| *(`([^`]+)`|([^|`]+?)) *\\| *(.+?) *\\|$");
    keylists lists;
    std::string current;
    bool inkeys = false;
    for (const std::string& line : lines) {
        if (line.rfind("## ", 0) == 0) {
            inkeys = line == "## Keys";
            current.clear();
            continue;
        }
        std::smatch m;
        if (!inkeys) continue;
        if (std::regex_match(line, m, heading)) {
            current = m[1];
            lists[current];
        } else if (!current.empty() && std::regex_match(line, m, row)) {
            const std::string key = m[2].matched ? m[2].str() : m[3].str();
            if (key == "key" || key.find("---") != std::string::npos) continue;
            lists[current].emplace_back(key, m[4]);
        }
    }
    return lists;
}

// roff's escapes for a hyphen taken out.
std::string plain(std::string text) {
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

// The manual page: under ".SH KEYS", ".SS Name" and then entries of ".TP",
// the key (".B key", or a bare line) and the words up to the next request.
keylists manlists(const std::vector<std::string>& lines) {
    keylists lists;
    std::string current;
    bool inkeys = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind(".SH ", 0) == 0) {
            inkeys = line == ".SH KEYS";
            current.clear();
        } else if (inkeys && line.rfind(".SS ", 0) == 0) {
            current = line.substr(4);
            lists[current];
        } else if (inkeys && !current.empty() && line == ".TP" && i + 1 < lines.size()) {
            std::string key = lines[++i];
            if (key.rfind(".B ", 0) == 0) key = key.substr(3);
            std::string words;
            while (i + 1 < lines.size() && !lines[i + 1].empty() && lines[i + 1][0] != '.')
                words += (words.empty() ? "" : " ") + lines[++i];
            lists[current].emplace_back(plain(key), plain(words));
        }
    }
    return lists;
}

// What is wrong with one document's lists, one line a fault; empty when none.
std::string disagreements(const std::string& document, const keylists& lists,
                          const std::vector<namedtable>& tables = programtables()) {
    std::ostringstream wrong;
    std::map<std::string, bool> known;
    for (const namedtable& t : tables) {
        known[t.name] = true;
        const auto found = lists.find(t.name);
        if (found == lists.end()) {
            wrong << document << " has no key list \"" << t.name << "\"\n";
            continue;
        }
        std::map<std::string, std::string> listed(found->second.begin(), found->second.end());
        std::map<std::string, bool> inprogram;
        for (const keyrow& row : t.table) {
            const std::string key = keyname(row);
            inprogram[key] = true;
            const auto entry = listed.find(key);
            if (entry == listed.end())
                wrong << document << ", " << t.name << ": key " << key << " (" << row.words
                      << ") is missing\n";
            else if (entry->second != row.words)
                wrong << document << ", " << t.name << ": key " << key << " is described as \""
                      << entry->second << "\"; the program says \"" << row.words << "\"\n";
        }
        for (const auto& [key, words] : found->second)
            if (!inprogram.count(key))
                wrong << document << ", " << t.name << ": key " << key << " (" << words
                      << ") is not a key of the program\n";
    }
    for (const auto& [name, list] : lists)
        if (!known.count(name))
            wrong << document << " lists keys of \"" << name
                  << "\", which the program has no table for\n";
    return wrong.str();
}

TEST(KeyLists, TheReadmeListsEveryKeyAsTheProgramHasIt) {
    const auto lines = readlines(std::string(MOSARIX_SOURCE_DIR) + "/README.md");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(disagreements("README.md", readmelists(lines)), "");
}

TEST(KeyLists, TheManualPageListsEveryKeyAsTheProgramHasIt) {
    const auto lines = readlines(std::string(MOSARIX_SOURCE_DIR) + "/docs/man/mosarix.1");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(disagreements("mosarix.1", manlists(lines)), "");
}

int nothing() {
    return 1;
}

constexpr keyrow maprows[] = {
    {'t', nothing, "tile editor"},
    {'h', nothing, "hue editor"},
    {'m', nothing, "home"},
};

constexpr keyrow pcxrows[] = {
    {'u', nothing, "undo the new colours; once more, redo them"},
    {'h', nothing, "hue editor"},
    {ANYKEY, nothing, "back to the tile editor"},
};

// The reading of the documents, on small lists and tables with the faults
// the check must catch.
TEST(KeyLists, AKeyMissingExtraOrDescribedDifferentlyIsReported) {
    const std::vector<namedtable> fixture = {
        {"Map editor", maprows}, {"Hue editor", maprows}, {"PCX screens", pcxrows}};
    const std::vector<std::string> readme = {
        "## Keys",
        "Map editor:",
        "| key | does |",
        "|---|---|",
        "| `t` | tile editor |",
        "| `h` | the hue editor |",
        "| `x` | nothing at all |",
        "## Next",
        "Hue editor:",
        "| `t` | tile editor |",
    };
    const std::string wrong = disagreements("README.md", readmelists(readme), fixture);
    EXPECT_NE(wrong.find("README.md, Map editor: key h is described as \"the hue editor\"; the "
                         "program says \"hue editor\""),
              std::string::npos)
        << wrong;
    EXPECT_NE(wrong.find("README.md, Map editor: key m (home) is missing"), std::string::npos)
        << wrong;
    EXPECT_NE(wrong.find("README.md, Map editor: key x (nothing at all) is not a key of the "
                         "program"),
              std::string::npos)
        << wrong;
    // A list outside the Keys section is not read.
    EXPECT_NE(wrong.find("README.md has no key list \"Hue editor\""), std::string::npos) << wrong;

    const std::vector<std::string> man = {
        ".SH KEYS",
        ".SS PCX screens",
        ".TP",
        ".B u",
        "undo the new colours;",
        "once more, redo them",
        ".TP",
        "any other key",
        "back to the tile editor",
        ".SS Tools menu",
        ".TP",
        ".B c",
        "Clear",
    };
    const std::string manwrong = disagreements("mosarix.1", manlists(man), fixture);
    EXPECT_EQ(manwrong.find("PCX screens: key u"), std::string::npos) << manwrong;
    EXPECT_EQ(manwrong.find("PCX screens: key any other key"), std::string::npos) << manwrong;
    EXPECT_NE(manwrong.find("PCX screens: key h (hue editor) is missing"), std::string::npos)
        << manwrong;
    EXPECT_NE(manwrong.find("mosarix.1 lists keys of \"Tools menu\", which the program has no "
                            "table for"),
              std::string::npos)
        << manwrong;
}

} // namespace
