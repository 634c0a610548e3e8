// A name with accented letters in the real window: shown one cell a letter,
// each accented letter as its plain letter, and typed into File Name with
// the keyboard's own accented keys (the window system's text input).
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using windowtest::EditorWindow;
using windowtest::Picture;

TEST(AccentedNameInAWindow, ShownAsPlainLettersAndTypedIntoFileName) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    const std::string name = "carte \xC3\xA9t\xC3\xA9.dat"; // 13 letters
    EditorWindow editor({name}, "1280x1024x24", false, [&](const std::string& folder) {
        std::ofstream(folder + "/" + name, std::ios::binary)
            << std::string("MOSARIX\x01\x01", 9) + '\0' + "XXX***";
    });
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    editor.move(300, 196);

    editor.key("f");
    EXPECT_TRUE(editor.waitfor([](const Picture& p) {
        return windowtest::messageshows(p, "File = \"carte ete.dat\"");
    })) << "the name on the message line, é as e";

    // File Name: ".dat" off, then "à" and "ő" typed, and Enter.
    for (const char* k : {"f", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "agrave",
                          "odoubleacute", "Return"})
        editor.key(k);
    EXPECT_TRUE(editor.waitfor([](const Picture& p) {
        return windowtest::messageshows(p, "carte eteao");
    })) << "the new name shown as typed, in plain letters";
    EXPECT_EQ(
        windowtest::waitfortitle(editor.display(), editor.id(),
                                 "carte \xC3\xA9t\xC3\xA9\xC3\xA0\xC5\x91 \xE2\x80\x94 MOSARIX"),
        "carte \xC3\xA9t\xC3\xA9\xC3\xA0\xC5\x91 \xE2\x80\x94 MOSARIX")
        << "the letters themselves in the name";
}
