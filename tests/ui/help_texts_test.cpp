#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "document/document.h"
#include "ui/help.h"
#include "ui/helptexts.h"
#include "ui/mainloop.h"
#include "ui/object.h"
#include "ui/screen.h"
#include "ui/texts.h"

namespace {

// The letters a text marks with bit 7, in order, bit 7 cleared.
std::string marked(const char* text) {
    std::string letters;
    for (const char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) & 0x80) letters += static_cast<char>(*p & 0x7F);
    return letters;
}

std::string title(const char* text) {
    const char* end = std::strchr(text, '\n');
    return end ? std::string(text, end) : std::string(text);
}

TEST(HelpTexts, EveryObjectTextMarksItsHotLetters) {
    const struct {
        helptopic topic;
        const char* title;
        const char* letters;
    } expected[HELPTEXTS] = {
        {HT_EDITTILE, "[Edit Tile]", "aDL18"},
        {HT_ZOOMEDCLUSTER, "[Zoomed Cluster]", "aDL18"},
        {HT_DRAWMODE, "[Draw Mode]", "aDL"},
        {HT_FILEMENU, "[File Menu]", "TMCFLSEIUUQ"},
        {HT_TOOLSMENU, "[Tools Menu]", "CHVTLRUD"},
        {HT_OPTIONSMENU, "[Options Menu]", "GS"},
        {HT_MAINMENU, "[Main Menu]", "FUMZpTO"},
        {HT_CLUSTER, "[Cluster]", ""},
        {HT_CLUSTER, "[Cluster]", ""},
        {HT_HUESAMPLE, "[Hue Sample]", ""},
        {HT_HUECOMPOSITION, "[Hue Composition]", ""},
        {HT_HUEMAP, "[Hue Map]", ""},
        {HT_HUEMENU, "[Hue Menu]", "TpBDrU"},
        {HT_MESSAGEAREA, "[Message Area]", ""},
        {HT_COLOURMAP, "[Colour Map]", ""},
        {HT_COLOURSELECTION, "[Colour Selection]", ""},
        {HT_TILESELECTION, "[Tile Selection]", ""},
        {HT_MAPMENU, "[Map Menu]", "THWm"},
        {HT_MAP, "[Map]", ""},
        {HT_OVERVIEW, "[Global Map Overview]", ""},
        {HT_CLUSTERSIZER, "[Cluster Sizer]", ""},
        {HT_PCXIMAGE, "[PCX Image]", "UTHp"},
        {HT_PCXTILES, "[PCX Tiles]", "UTHpTHp"},
    };
    for (int i = 0; i < HELPTEXTS; ++i) {
        SCOPED_TRACE(expected[i].title);
        ASSERT_NE(helptable[i].text, nullptr);
        EXPECT_EQ(helptable[i].topic, expected[i].topic);
        EXPECT_EQ(title(helptable[i].text), expected[i].title);
        EXPECT_EQ(marked(helptable[i].text), expected[i].letters);
    }
}

TEST(HelpTexts, ALetterIsMarkedWhereItsItemIsExplained) {
    EXPECT_NE(std::strstr(helptable[0].text, "  P\xE1"
                                             "ste: PLACE paste selection.\n"),
              nullptr);
    EXPECT_NE(std::strstr(helptable[0].text, "Keys \xB1"
                                             "-\xB8"
                                             ": PLACE colour."),
              nullptr);
    EXPECT_NE(std::strstr(helptable[3].text, "Press \xD5"
                                             " in the PCX screen to \xD5"
                                             "ndo\n"),
              nullptr);
    EXPECT_NE(std::strstr(helptable[12].text, "B\xF2"
                                              "ight: brighten"),
              nullptr);
}

TEST(HelpTexts, TheClusterHasItsOwnTextOnTheHueEditorScreen) {
    object* cluster = newobject();
    ASSERT_NE(addobject(cluster), 0);
    helpobjects[HT_CLUSTER] = cluster;
    curscreen = 0;
    EXPECT_NE(std::strstr(helptext(cluster), "so all will change"), nullptr);
    curscreen = 1;
    EXPECT_NE(std::strstr(helptext(cluster), "so all will change"), nullptr);
    curscreen = 3;
    EXPECT_NE(std::strstr(helptext(cluster), "for reference\nonly"), nullptr);
}

TEST(HelpTexts, NoObjectAndUnknownObjects) {
    object* registered = newobject();
    ASSERT_NE(addobject(registered), 0);
    object* unregistered = newobject();
    helpobjects[HT_MAP] = unregistered;
    EXPECT_STREQ(helptext(nullptr), helpnoobject);
    EXPECT_STREQ(helptext(unregistered), helpnoobject);
    EXPECT_STREQ(helptext(registered), helpunknown);
    EXPECT_STREQ(helpnoobject, "You can get help on any object\nby pointing and pressing F1.");
}

TEST(HelpTexts, DialogTexts) {
    EXPECT_STREQ(dialoghelp(HELP_CONFIRM), "[confirm]\n\nselect one of the\ntwo options");
    EXPECT_EQ(title(dialoghelp(HELP_GETSTRING)), "[getstring]");
    for (int mode : {HELP_NONE, HELP_OBJECT, HELP_DRAG, HELP_MENU, HELP_POPUPMENU})
        EXPECT_EQ(dialoghelp(mode), nullptr);
}

} // namespace
