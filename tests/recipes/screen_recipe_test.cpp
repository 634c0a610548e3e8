// docs/adding-a-screen.md followed: the About screen built from the files the
// recipe gives (written out by followrecipes.py as the build starts),
// registered by the recipe's registration line, entered from a screen of the
// test's own, its F1 help asked for, and left with a key; its folder placed
// in the layer order as the recipe says.
#include "about/screen.h"
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "support/documentfiles.h"
#include "support/headless.h"
#include "support/subprocess.h"
#include "ui/help.h"
#include "ui/keytable.h"
#include "ui/loopstate.h"
#include "ui/mainloop.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/objecttable.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using testsupport::shownpixel;

namespace {

// The list of src/shell/screens.cpp, with the recipe's line in it.
screen* const listed[] = {
#include "about/registration.inc"
};

// The editor screen the user comes from: a panel, and a key to About.
constexpr int HOMEVALUE = 7;
object* homepanel = nullptr;
screen home{};

int toabout() {
    return switchscreen("about");
}

constexpr keyrow homerows[] = {{'a', toabout, "about"}};

void homekeys(int flags) {
    if (const int key = takekey(flags)) runkey(homerows, key);
}

int buildhome() {
    const objectrow table[] = {{&homepanel, "[Home]", 10, 10, 2, 2, 10, 10, 15, -1, 0, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr}};
    return buildobjects(home, table);
}

void startscreens() {
    home = {.name = "home",
            .curscreenvalue = HOMEVALUE,
            .create = buildhome,
            .defaulthandler = homekeys};
    initvideo();
    startinput(0);
    initobjects();
    initmessagearea();
    ASSERT_EQ(registerscreen(home), 1);
    for (screen* s : listed)
        ASSERT_EQ(registerscreen(*s), 1) << s->name;
    ASSERT_EQ(createscreens(), 1);
    setidlehook(helphook);
    enterscreen("home");
    showpointer();
}

bool runmainloop() {
    return testsupport::untilscriptends([] { mainloop(); });
}

// The box's middle, where the pointer rests over it.
const std::string overthebox = "move 160 92\n";

} // namespace

TEST(ScreenRecipe, AKeyEntersTheScreenWhichLeavesCurscreenAsItWas) {
    testsupport::HeadlessRun run(overthebox + "key a\nwait 1\n");
    startscreens();
    EXPECT_TRUE(runmainloop());
    ASSERT_NE(currentscreen(), nullptr);
    EXPECT_STREQ(currentscreen()->name, "about");
    EXPECT_EQ(ui.curscreen, HOMEVALUE) << "NOCURSCREEN leaves it naming the screen before";
    EXPECT_TRUE(isshown(about.aboutbox));
    EXPECT_FALSE(isshown(homepanel));
    EXPECT_EQ(shownpixel(95, 71), 15) << "the box's white frame";
    EXPECT_EQ(shownpixel(9, 9), 0) << "the home panel's frame is gone";
}

TEST(ScreenRecipe, F1OverTheBoxShowsItsHelp) {
    testsupport::HeadlessRun run(overthebox + "key a\nwait 1\nkey F1\nwait 2\n");
    startscreens();
    EXPECT_TRUE(runmainloop()) << "the help box waits for a click";
    EXPECT_EQ(ui.currentobject, about.aboutbox);
    EXPECT_STREQ(ui.messagetext, "click to continue...");
    EXPECT_EQ(std::string(helptext(about.aboutbox)).rfind("[About]", 0), 0u);
}

TEST(ScreenRecipe, AnyKeyGoesBackToTheScreenBefore) {
    testsupport::HeadlessRun run(overthebox +
                                 "key a\nwait 1\nkey F1\nwait 1\nclick left 160 92\nwait 1\n"
                                 "key q\nwait 1\n");
    startscreens();
    EXPECT_TRUE(runmainloop());
    ASSERT_NE(currentscreen(), nullptr);
    EXPECT_STREQ(currentscreen()->name, "home");
    EXPECT_FALSE(isshown(about.aboutbox));
    EXPECT_TRUE(isshown(homepanel));
    EXPECT_EQ(shownpixel(95, 71), 0) << "the box is gone";
}

// The folder passes the layer check once the order names it as the recipe
// says, and only then.
TEST(ScreenRecipe, ItsFolderTakesItsPlaceInTheLayerOrder) {
    const std::filesystem::path src = testfolder() / "src";
    const std::filesystem::path recipes = std::filesystem::path(MOSARIX_BINARY_DIR) / "recipes";
    std::filesystem::copy(std::filesystem::path(MOSARIX_SOURCE_DIR) / "src", src,
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(src / "about");
    for (const char* name : {"state.h", "texts.h", "screen.h", "screen.cpp"})
        std::filesystem::copy_file(recipes / "about" / name, src / "about" / name);
    const std::string check = std::string(MOSARIX_SOURCE_DIR) + "/scripts/check-layers.py";
    const struct {
        std::string order;
        int status;
    } cases[] = {
        {(recipes / "layers.md").string(), 0},
        {std::string(MOSARIX_SOURCE_DIR) + "/docs/layers.md", 1},
    };
    for (const auto& c : cases) {
        const testsupport::ProcessResult r =
            testsupport::runprocess({"/usr/bin/python3", check, "--order", c.order, src.string()});
        EXPECT_EQ(r.status, c.status) << c.order << "\n" << r.out << r.err;
        if (c.status != 0)
            EXPECT_NE(r.out.find("src/about/screen.cpp: in a folder the layer order does not name"),
                      std::string::npos)
                << r.out;
    }
}
