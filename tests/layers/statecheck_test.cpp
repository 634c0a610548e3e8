/*
 * Runs the state-checking script on small source trees to pin down which declarations in headers
 * count as mutable globals and how they are reported. Each case copies a tree that passes, adds
 * one header, and compares the exit status and the start of the output. A folder may keep its
 * mutable state in one record variable; other mutable globals are named by path, line and
 * variable. The last test applies the same check to the project's real sources.
 */
#include "support/documentfiles.h"
#include "support/sourcetree.h"
#include "support/subprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string check = std::string(MOSARIX_SOURCE_DIR) + "/scripts/check-state.py";

// Writes the files as a source tree and gives the script its root. The tree from an earlier call
// has to be removed by the caller first.
testsupport::ProcessResult checktree(const std::vector<sourcefile>& files) {
    const std::filesystem::path src = writesourcetree(files);
    return testsupport::runprocess({"/usr/bin/python3", check, src.string()});
}

// The record's type need not be named after its folder: base passes with geometrystate. A record
// may also sit in a nested namespace, be constinit, or have an accessor that returns a reference
// to it.
TEST(StateCheck, AMutableGlobalOutsideItsFoldersRecordIsNamed) {
    // Records, constants, functions and types pass; a comment or a string
    // that reads like a variable counts for nothing.
    const std::vector<sourcefile> sound = {
        {"document/document.h",
         "#pragma once\n#include <cstdint>\n"
         "inline constexpr int CLUSTERCOLSMAX = 12;\n"
         "struct documentstate {\n    int modified = 0;\n    static int count;\n};\n"
         "inline documentstate document;\n"
         "// inline int modified = 0;\n"
         "inline const char* const TEXT = \"inline int x = 1;\";\n"
         "void resetdocument();\n"
         "inline int usedtiles(int from = 0) { int n = from; return n; }\n"
         "int resizemap(int cols, int rows, void (*done)(int) = nullptr);\n"
         "using drawfn = void (*)(int);\n"},
        {"base/geometry.h", "#pragma once\nstruct geometrystate { int tilewidth = 16; };\n"
                            "inline geometrystate geometry;\n"},
        {"platform/adapter/state.h", "#pragma once\nnamespace adapter::detail {\n"
                                     "struct adapterstate { int mode = 0; };\n"
                                     "inline constinit adapterstate theadapter{};\n"
                                     "inline adapterstate& state() { return theadapter; }\n}\n"},
        {"ui/texts.h",
         "#pragma once\ninline constexpr char PROMPT[] = \"Ready\";\n"
         "inline const int LIMITS[2] = {1, 2};\nextern \"C\" {\nint hostcall(int n);\n}\n"},
    };
    // Constness is judged on the variable itself: messagetext is reported because the pointer can
    // change even though its text cannot, while the passing tree's TEXT is a const pointer. An
    // extern declaration counts like a definition, and a reference is reported as well as the
    // array it refers to, in line order. Having another folder's record type does not excuse a
    // variable, and a folder's own type excuses only the first. In the ui cases the report names
    // uistate although no such type exists in the tree.
    const struct {
        const char* name;
        sourcefile added;
        const char* says; // "" when the tree passes
    } cases[] = {
        {"a constant and a function", {"ui/more.h", "inline constexpr int N = 3;\nint f();\n"}, ""},
        {"an inline variable",
         {"ui/message.h", "#pragma once\nstruct object;\ninline object* messagearea = nullptr;\n"},
         "src/ui/message.h:3: messagearea: a mutable global outside ui's state record (uistate)\n"},
        {"an extern variable",
         {"tileeditor/screen.h", "struct screen;\nextern screen tileeditorscreen;\n"},
         "src/tileeditor/screen.h:2: tileeditorscreen: a mutable global outside tileeditor's state "
         "record (tileeditorstate)\n"},
        {"a definition in a header",
         {"input/poll.h", "namespace {\nint previousx = 160;\n}\n"},
         "src/input/poll.h:2: previousx: a mutable global outside input's state record "
         "(inputstate)\n"},
        {"an array with its values",
         {"ui/links.h", "inline int recentcolours[8] = {15, 0, 1, 2, 3, 4, 5, 6};\n"},
         "src/ui/links.h:1: recentcolours: a mutable global outside ui's state record (uistate)\n"},
        {"a pointer to constant text",
         {"ui/message.h", "inline const char* messagetext = nullptr;\n"},
         "src/ui/message.h:1: messagetext: a mutable global outside ui's state record (uistate)\n"},
        {"a function pointer",
         {"input/input.h", "inline void (*idlehook)(int flags) = nullptr;\n"},
         "src/input/input.h:1: idlehook: a mutable global outside input's state record "
         "(inputstate)\n"},
        {"a reference",
         {"ui/links.h", "inline int colours[8];\ninline int& curcolour = colours[0];\n"},
         "src/ui/links.h:1: colours: a mutable global outside ui's state record (uistate)\n"
         "src/ui/links.h:2: curcolour: a mutable global outside ui's state record (uistate)\n"},
        {"another folder's record",
         {"mapeditor/state.h", "#pragma once\n#include \"document/document.h\"\n"
                               "inline documentstate spare;\n"},
         "src/mapeditor/state.h:3: spare: a mutable global outside mapeditor's state record "
         "(mapeditorstate)\n"},
        {"a second record of one folder",
         {"document/more.h", "#pragma once\n#include \"document/document.h\"\n"
                             "inline documentstate spare;\n"},
         "src/document/more.h:3: spare: a second state record of document (the first is "},
    };
    for (const auto& c : cases) {
        // Empties the source folder between cases. Otherwise a header added by an earlier case
        // would still be there and its report could come first, or turn a case that should pass
        // into a failure.
        std::filesystem::remove_all(testfolder() / "src");
        std::vector<sourcefile> files = sound;
        files.push_back(c.added);
        const testsupport::ProcessResult r = checktree(files);
        const std::string says = c.says;
        EXPECT_EQ(r.status, says.empty() ? 0 : 1) << c.name << "\n" << r.out << r.err;
        // Only the beginning is compared. The second-record case relies on this, since its
        // expected text stops just before the place of the first record. For a passing case the
        // text is empty and the status decides.
        EXPECT_EQ(r.out.substr(0, says.size()), says) << c.name;
    }
}

// With no path given, the script chooses the tree itself. A new mutable global in a header must go
// into its folder's record to keep this test passing.
TEST(StateCheck, TheSourceTreeKeepsItsStateInRecords) {
    const testsupport::ProcessResult r = testsupport::runprocess({"/usr/bin/python3", check});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

} // namespace
