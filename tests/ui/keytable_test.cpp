// Looking keys up in a key table, naming them and writing a help text from
// the rows.
#include "input/keys.h"
#include "ui/keytable.h"

#include <gtest/gtest.h>

namespace {

int ran = 0;

int first() {
    ran = 1;
    return 1;
}

int second() {
    ran = 2;
    return 7;
}

int other() {
    ran = 3;
    return 1;
}

constexpr keyrow rows[] = {
    {'a', first, "first", "A: the first"},          {'b', second, "second"},
    {KEY_CTRLZ, first, "undo", nullptr, UNSHIFTED}, {KEY_CTRLZ, second, "redo", nullptr, SHIFTED},
    {KEY_CTRLY, second, "redo", "Y: again"},
};

constexpr keyrow withfallback[] = {
    {'u', first, "undo"},
    {ANYKEY, other, "back"},
};

TEST(KeyTables, AKeyRunsItsRowAndGivesItsResult) {
    const struct {
        keytable table;
        int key;
        int shift;
        int result;
        int ran;
    } cases[] = {
        {rows, 'a', 0, 1, 1},
        {rows, 'b', 1, 7, 2},             // a row for either shift
        {rows, 'A', 0, 0, 0},             // an upper-case letter is another key
        {rows, 'c', 0, 0, 0},             // no row
        {rows, KEY_CTRLZ, 0, 1, 1},       // Ctrl+Z
        {rows, KEY_CTRLZ, 1, 7, 2},       // Ctrl+Shift+Z
        {rows, KEY_CTRLY, 1, 7, 2},       // Ctrl+Shift+Y is Ctrl+Y
        {withfallback, 'u', 0, 1, 1},     // a row before the fallback wins
        {withfallback, KEY_ESC, 0, 1, 3}, // every other key
        {withfallback, 0, 0, 0, 0},       // no key at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift);
        ran = 0;
        EXPECT_EQ(runkey(c.table, c.key, c.shift), c.result);
        EXPECT_EQ(ran, c.ran);
    }
}

TEST(KeyTables, KeysAreNamedAsTheDocsWriteThem) {
    EXPECT_EQ(keyname(rows[0]), "a");
    EXPECT_EQ(keyname(rows[2]), "Ctrl+Z");
    EXPECT_EQ(keyname(rows[3]), "Ctrl+Shift+Z");
    EXPECT_EQ(keyname(rows[4]), "Ctrl+Y");
    EXPECT_EQ(keyname(withfallback[1]), "any other key");
    EXPECT_EQ(keyname({KEY_ESC, nullptr, ""}), "Esc");
    EXPECT_EQ(keyname({KEY_F1, nullptr, ""}), "F1");
}

TEST(KeyTables, TheHelpTextTakesTheRowsLinesInOrder) {
    EXPECT_EQ(keyhelp("[Keys]\n\n", rows), "[Keys]\n\nA: the first\nY: again");
    EXPECT_EQ(keyhelp("[Keys]\n", rows, "\nend"), "[Keys]\nA: the first\nY: again\nend");
    EXPECT_EQ(keyhelp("[None]", withfallback, "."), "[None].");
}

} // namespace
