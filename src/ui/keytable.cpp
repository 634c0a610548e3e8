/*
 * Looks a key up in a table of rows, runs the action found, and words the rows for key lists and
 * help text. The first matching row wins, so a row for one key or one Shift state must stand
 * before a broader row that would also take it.
 */
#include "ui/keytable.h"

#include "input/keys.h"

namespace {

constexpr int LASTCTRLKEY = 26; // Ctrl+A is 1, Ctrl+Z 26

// Keys with a name of their own, Ctrl+H, Ctrl+I and Ctrl+M among them.
constexpr struct {
    int key;
    const char* name;
} NAMEDKEYS[] = {
    {KEY_BACKSPACE, "Backspace"}, {KEY_TAB, "Tab"}, {KEY_ENTER, "Enter"}, {KEY_ESC, "Esc"},
    {KEY_SPACE, "Space"},         {KEY_F1, "F1"},
};

int matches(const keyrow& row, int key, int shift) {
    if (row.key != ANYKEY && row.key != key) return 0;
    return row.shift == EITHERSHIFT || row.shift == shift;
}

} // namespace

const keyrow* findkey(keytable table, int key, int shift) {
    // ANYKEY is 0 as well, so without this test an absent key would match a catch-all row.
    if (key == 0) return nullptr;
    for (const keyrow& row : table)
        if (matches(row, key, shift)) return &row;
    return nullptr;
}

int runkey(keytable table, int key, int shift) {
    const keyrow* row = findkey(table, key, shift);
    // A row without an action still takes the key from later rows, but gives 0 as if none matched.
    return row != nullptr && row->action != nullptr ? row->action() : 0;
}

std::string keyname(const keyrow& row) {
    if (row.key == ANYKEY) return "any other key";
    for (const auto& [key, name] : NAMEDKEYS)
        if (row.key == key) return name;
    if (row.key >= 1 && row.key <= LASTCTRLKEY) {
        const std::string shift = row.shift == SHIFTED ? "Shift+" : "";
        return "Ctrl+" + shift + static_cast<char>('A' + row.key - 1);
    }
    if (row.key > ' ' && row.key < 127) return std::string(1, static_cast<char>(row.key));
    return "key " + std::to_string(row.key);
}

std::string keyhelp(const char* head, keytable table, const char* tail) {
    std::string text = head;
    // Stays empty until a help line is written, so newlines fall only between lines.
    const char* separator = "";
    for (const keyrow& row : table) {
        if (row.help == nullptr) continue;
        text += separator;
        text += row.help;
        separator = "\n";
    }
    return text + tail;
}
