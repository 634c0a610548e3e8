/*
 * Checks the wording of the help texts, the hot letters marked inside them and the choice of a
 * text for an object or a dialog. A mark is bit 7 set on the letter itself, so marked() can read
 * the letters back out of the text, and title() takes the first line. helptext() chooses by
 * object, depending on whether it is registered, whether it has a text and which screen is
 * current; dialoghelp() chooses by help mode alone. Most checks need only the strings, but the one
 * that switches screens first runs a scenario.
 */
#include "document/document.h"
#include "hueeditor/helptexts.h"
#include "mapeditor/helptexts.h"
#include "pcx/helptexts.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/helptexts.h"
#include "ui/help.h"
#include "ui/mainloop.h"
#include "ui/object.h"
#include "ui/screen.h"
#include "ui/screenlinks.h"
#include "ui/state.h"
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The letters a text marks with bit 7, in order, bit 7 cleared.
std::string marked(const char* text) {
    std::string letters;
    // The cast makes the test the same whether char is signed or not. Byte 0xE1 gives "a" (0x61)
    // and 0xB1 gives "1". Any byte above 0x7F counts as a mark, so UTF-8 letters in a text would
    // show up as false ones.
    for (const char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) & 0x80) letters += static_cast<char>(*p & 0x7F);
    return letters;
}

std::string title(const char* text) {
    // A text of a single line is its own title.
    const char* end = std::strchr(text, '\n');
    return end ? std::string(text, end) : std::string(text);
}

TEST(HelpTexts, EveryObjectTextMarksItsHotLetters) {
    // The letters are listed in the order of the text, with their case and with repeats: the PCX
    // Tiles text marks T, H and p once as keys and once in the editors' names, hence "UTHpTHp". An
    // empty string means that nothing may be marked.
    const struct {
        const char* text;
        const char* title;
        const char* letters;
    } expected[] = {
        {edittilehelp, "[Edit Tile]", "aDL18"},
        {zoomedclusterhelp, "[Zoomed Cluster]", "aDL18"},
        {drawmodehelp, "[Draw Mode]", "aDL"},
        {filemenuhelp, "[File Menu]", "TMCFLSEIUUQ"},
        {toolsmenuhelp, "[Tools Menu]", "CHVTLRUD"},
        {optionsmenuhelp, "[Options Menu]", "GS"},
        {mainmenuhelp, "[Main Menu]", "FUMZpTO"},
        {clusterhelp, "[Cluster]", ""},
        {clusterreferencehelp, "[Cluster]", ""},
        {huesamplehelp, "[Hue Sample]", ""},
        {huecompositionhelp, "[Hue Composition]", ""},
        {huemaphelp, "[Hue Map]", ""},
        {huemenuhelp, "[Hue Menu]", "TpBDrU"},
        {messageareahelp, "[Message Area]", ""},
        {colourmaphelp, "[Colour Map]", ""},
        {colourselectionhelp, "[Colour Selection]", ""},
        {tileselectionhelp, "[Tile Selection]", ""},
        {mapmenuhelp, "[Map Menu]", "THWm"},
        {maphelp, "[Map]", ""},
        {overviewhelp, "[Global Map Overview]", ""},
        {clustersizerhelp, "[Cluster Sizer]", ""},
        {pcximagehelp, "[PCX Image]", "UTHp"},
        {pcxtileshelp, "[PCX Tiles]", "UTHpTHp"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.title);
        // Has to stop the test on null, because title() and marked() read through the pointer.
        ASSERT_NE(e.text, nullptr);
        EXPECT_EQ(title(e.text), e.title);
        EXPECT_EQ(marked(e.text), e.letters);
    }
}

TEST(HelpTexts, ALetterIsMarkedWhereItsItemIsExplained) {
    // The table above shows only which letters are marked; these searches also fix the word each
    // mark stands in, here the second letter of "Paste".
    EXPECT_NE(std::strstr(edittilehelp, "  P\xE1"
                                        "ste: PLACE paste selection.\n"),
              nullptr);
    EXPECT_NE(std::strstr(edittilehelp, "Keys \xB1"
                                        "-\xB8"
                                        ": PLACE colour."),
              nullptr);
    // U is marked both as the key to press and in the word it stands for, which accounts for the
    // two in a row in "TMCFLSEIUUQ".
    EXPECT_NE(std::strstr(filemenuhelp, "Press \xD5"
                                        " in the PCX screen to \xD5"
                                        "ndo\n"),
              nullptr);
    // The mark is on the "r" because B already belongs to "Blend" in the same text.
    EXPECT_NE(std::strstr(huemenuhelp, "B\xF2"
                                       "ight: brighten"),
              nullptr);
}

// The texts that the screens write from their key tables, as quoted.
TEST(HelpTexts, TextsWrittenFromKeyTablesReadAsQuoted) {
    // Whole texts are compared, so the order of the lines, the indents, the line breaks and the
    // marks all count. Changing a help line in a key table means changing its quotation here.
    const struct {
        const char* text;
        const char* quoted;
    } expected[] = {
        {mapmenuhelp, "[Map Menu]\n\n\xD4"
                      "iles: enter tile edit mode\n\xC8"
                      "ues: enter hue edit mode\n\xD7"
                      "orld: overview of whole map\nHo\xED"
                      "e: go to top left corner of map"},
        {mainmenuhelp, "[Main Menu]\n\n\xC6"
                       "ile: save, load or quit.\n\xD5"
                       "ndo: undo previous tile edit.\n\xCD"
                       "ore: see more tiles.\n\xDA"
                       "oom: edit close up of cluster.\nMa\xF0"
                       ":  edit global map.\n\xD4"
                       "ools: perform operations on the\n       current edit tile.\n\xCF"
                       "ptns: set options for display."},
        {huemenuhelp, "[Hue Menu]\n\n\xD4"
                      "iles: go to tile editor.\nMa\xF0"
                      ": go to map editor.\n\xC2"
                      "lend: when a hue region is selected,\n    joins the top left and bottom "
                      "right\n    corners by a gradual run of hues.\n\xC4"
                      "im: dim all selected hues.\nB\xF2"
                      "ight: brighten all selected hues.\n\xD5"
                      "ndo: undo recent changes."},
        {pcximagehelp, "[PCX Image]\n\nParts of the pcx image can be copied\ninto tiles. Click "
                       "and drag on the image\nto select a portion. You will travel\nautomatically "
                       "to a tile screen.\n\nPress \xD5"
                       " to cancel the new colours\n  (if loaded).\nClick outside the image to "
                       "return to\n  the tile editor\nPress \xD4"
                       ", \xC8"
                       " or \xF0"
                       " to go to\n  tile tile, hue or map editor."},
        {pcxtileshelp, "[PCX Tiles]\n\nThis page shows all the tiles.\n\nRight press: PLACE PCX "
                       "selection\nLeft press: RETURN to PCX image\nPress \xD5"
                       " to cancel the new colours\n  (if loaded).\nPress \xD4"
                       ", \xC8"
                       " or \xF0"
                       " to go to\n  the \xD4"
                       "ile, \xC8"
                       "ue or Ma\xF0"
                       " editor."},
    };
    for (const auto& e : expected)
        EXPECT_STREQ(e.text, e.quoted);
}

TEST(HelpTexts, TheClusterHasItsOwnTextOnTheHueEditorScreen) {
    // The scenario runs first so that ui.clusterobject and the named screens are there to use.
    testsupport::runscenario(points::dismiss);
    // The same object is asked about on all three screens, so a different answer can come only
    // from the current screen and not from the object.
    const object* cluster = ui.clusterobject;
    switchscreen("tile editor");
    EXPECT_NE(std::strstr(helptext(cluster), "so all will change"), nullptr);
    switchscreen("map editor");
    EXPECT_NE(std::strstr(helptext(cluster), "so all will change"), nullptr);
    switchscreen("hue editor");
    // The line break is part of the searched text, so wrapping this sentence elsewhere would fail
    // the check.
    EXPECT_NE(std::strstr(helptext(cluster), "for reference\nonly"), nullptr);
}

TEST(HelpTexts, NoObjectAndUnknownObjects) {
    object* registered = newobject();
    ASSERT_NE(addobject(registered), 0);
    object* unregistered = newobject();
    // Given a text on purpose: the answer is still the one for no object, which shows that
    // registration counts before the object's own text.
    unregistered->help = "[Map]";
    EXPECT_STREQ(helptext(nullptr), helpnoobject);
    EXPECT_STREQ(helptext(unregistered), helpnoobject);
    // This object is registered but was given no text, which is a different case from pointing at
    // nothing.
    EXPECT_STREQ(helptext(registered), helpunknown);
    EXPECT_STREQ(helpnoobject, "You can get help on any object\nby pointing and pressing F1.");
    // Deleted here because it was never handed to addobject(); the registered object is not the
    // test's to delete.
    delete unregistered;
}

TEST(HelpTexts, DialogTexts) {
    EXPECT_STREQ(dialoghelp(HELP_CONFIRM), "[confirm]\n\nselect one of the\ntwo options");
    EXPECT_EQ(title(dialoghelp(HELP_GETSTRING)), "[getstring]");
    // Modes without a dialog text give null and not an empty string, so a caller has to check
    // before using the result.
    for (int mode : {HELP_NONE, HELP_OBJECT, HELP_DRAG, HELP_MENU, HELP_POPUPMENU})
        EXPECT_EQ(dialoghelp(mode), nullptr);
}

} // namespace
