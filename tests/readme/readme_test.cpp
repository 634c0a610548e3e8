// The README's command blocks, run as a reader would run them. A block is
// checked when the line before it is a marker:
//
//   <!-- test: file NAME -->                the block is saved as NAME
//   <!-- test: run; status N; makes A B; prints TEXT -->
//                                           the block's lines are run by bash
//   <!-- test: run COMMAND; ... -->          COMMAND is run; the block is what it
//                                           prints ("prints this block")
//
// status defaults to 0. The blocks run in the README's order in one empty
// folder, with the built programs first on the path and no display.
#include "support/subprocess.h"
#include "support/tempfolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct codeblock {
    int line = 0;       // the README line the block starts on
    std::string marker; // what follows "test:" on the line before it; empty when none
    std::string text;   // its lines without their indentation, each ending in a newline
};

const std::string markeropen = "<!-- test:";
const std::string markerclose = "-->";

std::vector<std::string> readmelines() {
    std::ifstream in(std::string(MOSARIX_SOURCE_DIR) + "/README.md");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string markerof(const std::string& line) {
    if (line.rfind(markeropen, 0) != 0) return "";
    const std::size_t close = line.find(markerclose);
    return trim(line.substr(markeropen.size(), close - markeropen.size()));
}

bool indented(const std::string& line) {
    return line.rfind("    ", 0) == 0;
}

// Fenced blocks, and blocks indented by four spaces after a blank line or a
// marker (list items continue with two).
std::vector<codeblock> codeblocks(const std::vector<std::string>& lines) {
    std::vector<codeblock> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string before = i > 0 ? lines[i - 1] : "";
        codeblock block{static_cast<int>(i + 1), markerof(before), ""};
        if (lines[i].rfind("```", 0) == 0) {
            for (++i; i < lines.size() && lines[i].rfind("```", 0) != 0; ++i)
                block.text += lines[i] + "\n";
        } else if (indented(lines[i]) && (trim(before).empty() || !block.marker.empty())) {
            for (; i < lines.size(); ++i) {
                const bool goeson = i + 1 < lines.size() && indented(lines[i + 1]);
                if (indented(lines[i]))
                    block.text += lines[i].substr(4) + "\n";
                else if (trim(lines[i]).empty() && goeson)
                    block.text += "\n";
                else
                    break;
            }
        } else {
            continue;
        }
        blocks.push_back(block);
    }
    return blocks;
}

std::vector<std::string> clauses(const std::string& marker) {
    std::vector<std::string> out;
    std::istringstream in(marker);
    for (std::string clause; std::getline(in, clause, ';');)
        out.push_back(trim(clause));
    return out;
}

// The clause's words after its first.
std::string rest(const std::string& clause) {
    const std::size_t space = clause.find(' ');
    return space == std::string::npos ? "" : trim(clause.substr(space));
}

std::string firstword(const std::string& clause) {
    return clause.substr(0, clause.find(' '));
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

void runblock(const codeblock& block, const std::filesystem::path& folder) {
    const std::vector<std::string> parts = clauses(block.marker);
    ASSERT_FALSE(parts.empty());
    if (firstword(parts[0]) == "file") {
        std::ofstream(folder / rest(parts[0])) << block.text;
        return;
    }
    ASSERT_EQ(firstword(parts[0]), "run") << block.marker;
    const std::string command = rest(parts[0]).empty() ? block.text : rest(parts[0]);
    if (firstword(command) == "mosarix" && !MOSARIX_WITH_WINDOW)
        GTEST_SKIP() << "the window program is not built";
    int status = 0;
    std::vector<std::string> made, printed;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string kind = firstword(parts[i]);
        if (kind == "status")
            status = std::stoi(rest(parts[i]));
        else if (kind == "makes")
            made = words(rest(parts[i]));
        else if (kind == "prints")
            printed.push_back(rest(parts[i]) == "this block" ? block.text : rest(parts[i]));
        else
            ADD_FAILURE() << "unknown clause \"" << parts[i] << "\"";
    }

    const testsupport::ProcessResult run =
        testsupport::runprocess({"/bin/bash", "-e", "-c", command},
                                {"PATH=" + std::string(MOSARIX_BINARY_DIR) + ":/usr/bin:/bin",
                                 "DISPLAY", "WAYLAND_DISPLAY"},
                                folder.string());
    const std::string output = run.out + run.err;
    EXPECT_EQ(run.status, status) << output;
    for (const std::string& name : made)
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
    for (const std::string& text : printed)
        EXPECT_NE(output.find(text), std::string::npos)
            << "wanted: " << text << "\ngot: " << output;
}

} // namespace

TEST(Readme, EveryMarkedBlockRunsAsItSays) {
    const std::filesystem::path folder = testsupport::maketempfolder("readme");
    int marked = 0;
    for (const codeblock& block : codeblocks(readmelines())) {
        if (block.marker.empty()) continue;
        SCOPED_TRACE("README.md:" + std::to_string(block.line) + ": " + block.marker);
        ++marked;
        runblock(block, folder);
    }
    EXPECT_GT(marked, 0) << "no marked block found";
}

// A block that starts with a headless program's name can run here, so it
// says what it gives.
TEST(Readme, EveryBlockOfTheHeadlessProgramsIsMarked) {
    for (const codeblock& block : codeblocks(readmelines())) {
        const std::string first = firstword(block.text.substr(0, block.text.find('\n')));
        if (first.rfind("mosarix-script", 0) == 0 || first.rfind("mosarix-tool", 0) == 0)
            EXPECT_FALSE(block.marker.empty()) << "README.md:" << block.line << ": " << block.text;
    }
}
