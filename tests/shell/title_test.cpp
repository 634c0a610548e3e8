// The window's title from the document: the name, the mark while modified.
#include "document/document.h"
#include "shell/title.h"

#include <gtest/gtest.h>

#include <cstring>

// The mark stands before the name, or before the program's name when there is none. Valid UTF-8
// passes through unchanged, while the lone byte E9 becomes EF BF BD, the replacement character, so
// the title is valid UTF-8 whatever bytes the name holds.
TEST(WindowTitle, TheNameAndTheProgramWithAMarkWhileModified) {
    const struct {
        const char* name;
        int modified;
        const char* title;
    } cases[] = {
        {"tiles.dat", 0, "tiles.dat \u2014 MOSARIX"},
        {"tiles.dat", 1, "*tiles.dat \u2014 MOSARIX"},
        {"carte \xC3\xA9t\xC3\xA9.dat", 1, "*carte \xC3\xA9t\xC3\xA9.dat \u2014 MOSARIX"},
        {"old\xE9.dat", 0, "old\xEF\xBF\xBD.dat \u2014 MOSARIX"}, // not UTF-8
        {"", 0, "MOSARIX"},
        {"", 1, "*MOSARIX"},
    };
    for (const auto& c : cases) {
        std::strcpy(document.filename, c.name);
        document.modified = c.modified;
        EXPECT_EQ(windowtitle(), c.title) << c.name << ", modified " << c.modified;
    }
}
