// One run of mosarix-tool: the verb, its operands and options, and the two
// kinds of failure it reports.
#pragma once

#include <map>
#include <string>
#include <vector>

inline constexpr int TOOL_DONE = 0;
inline constexpr int TOOL_FAILED = 1; // the operation failed
inline constexpr int TOOL_USAGE = 2;  // the command line was wrong

// An option a verb takes: "--json", or "--columns" with a value.
struct optionspec {
    const char* name;
    int takesvalue;
};

struct invocation {
    std::string verb;
    std::vector<std::string> operands;
    std::map<std::string, std::string> options; // name to value ("" for a flag)
    int eight = 0;                              // /8 or -8: 8 x 8 tiles without a tiles section

    int has(const char* option) const { return options.count(option) != 0; }
};

// "mosarix-tool: SUBJECT: REASON" on the error output; TOOL_FAILED.
int failed(const std::string& subject, const std::string& reason);
// "mosarix-tool: PROBLEM" and where to look for help; TOOL_USAGE.
int usageerror(const std::string& verb, const std::string& problem);
