/*
 * Prints the tool's two kinds of error message and returns the matching exit status, so that a
 * verb can report and leave in one return statement.
 */
#include "tool/invocation.h"

#include <cstdio>

int failed(const std::string& subject, const std::string& reason) {
    std::fprintf(stderr, "mosarix-tool: %s: %s\n", subject.c_str(), reason.c_str());
    return TOOL_FAILED;
}

int usageerror(const std::string& verb, const std::string& problem) {
    std::fprintf(stderr, "mosarix-tool: %s\n", problem.c_str());
    if (verb.empty())
        std::fputs("Try \"mosarix-tool --help\".\n", stderr);
    else
        std::fprintf(stderr, "Try \"mosarix-tool %s --help\".\n", verb.c_str());
    return TOOL_USAGE;
}
