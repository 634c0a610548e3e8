/*
 * Runs the layer-checking script as a separate process on small source trees and compares its exit
 * status and the start of its output with what each case expects. The first test adds one file at
 * a time to a tree that passes, the second supplies its own order document, and the last checks
 * the project's real sources. A status of 0 means the tree passes, 1 that an include or folder
 * breaks the order, and 2 that no order could be read.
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

// Writes the files as a source tree and passes only its root to the script, so the layer order is
// the script's default one, not one set by the test.
testsupport::ProcessResult checktree(const std::vector<sourcefile>& files) {
    const std::filesystem::path src = writesourcetree(files);
    return testsupport::runprocess({"/usr/bin/python3", check, src.string()});
}

// Several added files include headers that the tree does not hold, such as ui/object.h, and the
// verdict is still expected: it rests on the folder named in the include, not on the header being
// there.
TEST(LayerCheck, IncludesDownwardPassAndEveryOtherIsNamed) {
    // Passes as it stands, so a failure in a case comes from its added file alone. It covers a
    // system include, includes that skip layers, one within the same folder, and platform/host
    // above platform/bridge, which rank as separate layers.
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
    // The number after the path is the line of the include: the "up" case has a comment on its
    // first line, so its report says 2. A folder outside the order is reported once for the file,
    // without a line number.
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
        if (!says.empty()) EXPECT_EQ(r.out.substr(0, says.size()), says) << c.name;
    }
}

// The order is the docs' list: rows top first, a row's folders at the start
// of its line, the words after them what the folders hold.
TEST(LayerCheck, TheOrderIsReadFromTheDocsList) {
    // Gives three rows: shell with tool, then ui, then base. The traps are the indented
    // description line, the src/base inside the ui row's words, the blank line before the base
    // row, and src/after, which comes after ordinary text has closed the block.
    const std::string order = "# The layers\n\nTop first:\n\n"
                              "    src/shell    src/tool\n"
                              "                 entries; the tool's verbs\n"
                              "    src/ui       objects (not src/base)\n"
                              "\n"
                              "    src/base     geometry\n"
                              "\nThe first rows are the program's own.\n\n    src/after\n";
    const struct {
        const char* name;
        std::string doc;
        sourcefile added;
        int status;
        const char* says;
    } cases[] = {
        {"down", order, {"shell/main.cpp", "#include \"base/g.h\"\n"}, 0, ""},
        {"beside on one row",
         order,
         {"tool/verbs.h", "#include \"shell/run.h\"\n"},
         1,
         "src/tool/verbs.h:1: includes shell/run.h: shell sits beside tool\n"},
        {"past a blank line in the block",
         order,
         {"base/g.h", "#include \"ui/object.h\"\n"},
         1,
         "src/base/g.h:1: includes ui/object.h: ui lies above base\n"},
        {"a block after the order's is not part of it",
         order,
         {"after/x.h", ""},
         1,
         "src/after/x.h: in a folder the layer order does not name\n"},
        {"no order", "# The layers\n\n    src/base\n", {"base/g.h", ""}, 2, ""},
    };
    for (const auto& c : cases) {
        // The added file comes last because it may reuse a path: two cases give base/g.h again,
        // and the include they add must replace the empty file for the report to appear.
        const std::filesystem::path src =
            writesourcetree({{"shell/run.h", ""}, {"ui/object.h", ""}, {"base/g.h", ""}, c.added});
        // The document goes beside the source folder, not in it, so it is not part of the tree
        // being checked.
        const std::filesystem::path doc = src.parent_path() / (std::string(c.name) + ".md");
        std::ofstream(doc) << c.doc;
        const testsupport::ProcessResult r = testsupport::runprocess(
            {"/usr/bin/python3", check, "--order", doc.string(), src.string()});
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.out << r.err;
        // Compares only as many characters as the case expects, so an empty text matches any
        // output. For the case without an order, the status of 2 is therefore the whole check.
        EXPECT_EQ(r.out.substr(0, std::string(c.says).size()), c.says) << c.name;
    }
}

// With no arguments the script picks its own tree and order. Adding a source folder that the order
// does not name makes this test fail.
TEST(LayerCheck, TheSourceTreeFollowsTheOrder) {
    const testsupport::ProcessResult r = testsupport::runprocess({"/usr/bin/python3", check});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

} // namespace
