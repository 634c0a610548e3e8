/*
 * Runs check-circles.py as a separate process, on made-up source folders and then on the project
 * itself. Each made-up folder is a sound chain of includes with one file added. The script must
 * end with status 0 and print nothing, or end with 1 and print the circle it found.
 */
#include "support/documentfiles.h"
#include "support/sourcetree.h"
#include "support/subprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string check = std::string(MOSARIX_SOURCE_DIR) + "/scripts/check-circles.py";

testsupport::ProcessResult checkfolder(const std::vector<sourcefile>& files) {
    const std::filesystem::path src = writesourcetree(files);
    return testsupport::runprocess({"/usr/bin/python3", check, src.string(), "tileeditor"});
}

TEST(CircleCheck, APartThatReachesItselfThroughOthersIsNamed) {
    // A chain: the screen on the keys, the keys on zoom, zoom on the state;
    // a file including its own header and includes from other folders count for nothing.
    const std::vector<sourcefile> chain = {
        {"tileeditor/screen.cpp",
         "#include \"tileeditor/screen.h\"\n#include \"tileeditor/keys.h\"\n"},
        {"tileeditor/keys.cpp", "#include \"tileeditor/zoom.h\"\n#include \"ui/screen.h\"\n"},
        {"tileeditor/zoom.h", "#include \"tileeditor/state.h\"\n"},
        {"tileeditor/state.h", ""},
    };
    // A header and a source of the same name count as one part: zoom.cpp including the screen
    // closes a circle, though zoom.h only reaches the state.
    const struct {
        const char* name;
        sourcefile added;
        const char* says; // "" when the folder passes
    } cases[] = {
        {"down only", {"tileeditor/zoom.cpp", "#include \"tileeditor/state.h\"\n"}, ""},
        {"a source up to its caller",
         {"tileeditor/zoom.cpp", "#include \"tileeditor/screen.h\"\n"},
         "src/tileeditor: keys -> zoom -> screen -> keys\n"},
        {"two headers on each other",
         {"tileeditor/state.h", "#include \"tileeditor/zoom.h\"\n"},
         "src/tileeditor: zoom -> state -> zoom\n"},
    };
    for (const auto& c : cases) {
        // Without this, the zoom.cpp of the second case would stay and bring its circle into the
        // third.
        std::filesystem::remove_all(testfolder() / "src");
        std::vector<sourcefile> files = chain;
        // Added last, so that the state.h of the third case takes the place of the empty one in
        // the chain.
        files.push_back(c.added);
        const testsupport::ProcessResult r = checkfolder(files);
        const std::string says = c.says;
        EXPECT_EQ(r.status, says.empty() ? 0 : 1) << c.name << "\n" << r.out << r.err;
        EXPECT_EQ(r.out, says) << c.name;
    }
}

TEST(CircleCheck, TheTileEditorAndTheFrameworkAreChainsOfLayers) {
    const testsupport::ProcessResult r = testsupport::runprocess({"/usr/bin/python3", check});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

} // namespace
