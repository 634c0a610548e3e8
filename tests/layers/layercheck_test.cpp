/*
 * Runs check-layers.py as a separate process, on made-up source trees and then on the project
 * itself. Each case adds one file to a tree whose includes all go down. The script must end with
 * status 0, or with 1 and a message giving the file and the reason, with the line and the include
 * where one is at fault.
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

const std::string check = std::string(MOSARIX_SOURCE_DIR) + "/scripts/check-layers.py";

// Passes the made-up tree as the folder to check; run without that argument, as in the last test,
// the script checks the project.
testsupport::ProcessResult checktree(const std::vector<sourcefile>& files) {
    const std::filesystem::path src = writesourcetree(files);
    return testsupport::runprocess({"/usr/bin/python3", check, src.string()});
}

TEST(LayerCheck, IncludesDownwardPassAndEveryOtherIsNamed) {
    // The two platform folders are layers of their own: the host may include the bridge but not
    // the other way round. A system header such as cstdio counts for nothing.
    const std::vector<sourcefile> sound = {
        {"shell/main.cpp", "#include <cstdio>\n#include \"tileeditor/screen.h\"\n"},
        {"tileeditor/screen.h", "#include \"formats/png.h\"\n"},
        {"tool/verbs.h", "#include \"formats/png.h\"\n"},
        {"formats/png.h", "#include \"base/geometry.h\"\n"},
        {"base/geometry.h", "#include \"base/sizes.h\"\n"},
        {"base/sizes.h", ""},
        {"platform/host/frame.h", "#include \"platform/bridge/host.h\"\n"},
        {"platform/bridge/host.h", ""},
    };
    // An include is refused when it goes up or when it goes sideways between folders of equal
    // rank, such as tool and shell. The blit.cpp message says 2 because a comment fills the first
    // line. The extra folder fails although its only include goes down to base.
    const struct {
        const char* name;
        sourcefile added;
        const char* says; // "" when the tree passes
    } cases[] = {
        {"down only", {"ui/menu.h", "#include \"display/text.h\"\n"}, ""},
        {"up",
         {"display/blit.cpp", "// blits\n#include \"ui/object.h\"\n"},
         "src/display/blit.cpp:2: includes ui/object.h: ui lies above display\n"},
        {"base up into the shell",
         {"base/geometry.cpp", "#include \"shell/commandline.h\"\n"},
         "src/base/geometry.cpp:1: includes shell/commandline.h: shell lies above base\n"},
        {"one screen into another",
         {"mapeditor/screen.cpp", "#include \"tileeditor/state.h\"\n"},
         "src/mapeditor/screen.cpp:1: includes tileeditor/state.h: tileeditor sits beside "
         "mapeditor\n"},
        {"the tool into the shell",
         {"tool/info.cpp", "#include \"shell/run.h\"\n"},
         "src/tool/info.cpp:1: includes shell/run.h: shell sits beside tool\n"},
        {"the bridge up into a host",
         {"platform/bridge/host.cpp", "#include \"platform/host/frame.h\"\n"},
         "src/platform/bridge/host.cpp:1: includes platform/host/frame.h: platform/host lies "
         "above platform/bridge\n"},
        {"a folder not in the order",
         {"extra/more.cpp", "#include \"base/sizes.h\"\n"},
         "src/extra/more.cpp: in a folder the layer order does not name\n"},
    };
    for (const auto& c : cases) {
        std::vector<sourcefile> files = sound;
        files.push_back(c.added);
        const testsupport::ProcessResult r = checktree(files);
        const std::string says = c.says;
        EXPECT_EQ(r.status, says.empty() ? 0 : 1) << c.name << "\n" << r.out << r.err;
        // Only the start of the output is compared, so text after the expected message does not
        // matter, and a passing case is judged by its status alone.
        if (!says.empty()) EXPECT_EQ(r.out.substr(0, says.size()), says) << c.name;
    }
}

TEST(LayerCheck, TheSourceTreeFollowsTheOrder) {
    const testsupport::ProcessResult r = testsupport::runprocess({"/usr/bin/python3", check});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

} // namespace
