// mosarix-tool VERB ...: the data file from the command line, on the
// document, data-file and export code the editor uses, without a window.
#include "base/version.h"
#include "tool/invocation.h"
#include "tool/toolhelp.h"
#include "tool/verbs.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace {

// One row of the verb table. The parser and main check a command line against it, so run can index
// its operands without testing how many there are.
struct verbspec {
    const char* name;
    const char* operands; // as the usage line names them
    // The exact number, not a minimum; options and their values are not counted.
    int operandcount;
    // Each option's name, and 1 when it takes a value or 0 when it is a plain flag.
    std::vector<optionspec> options;
    const char* help;
    int (*run)(const invocation& call);
};

// The table is built on the first call and lives until the program ends, so the pointers that
// findverb and findoption return into it stay valid.
const std::vector<verbspec>& verbs() {
    static const std::vector<verbspec> table = {
        {"new", "FILE", 1, {{"--map", 1}, {"--force", 0}}, NEWHELP, newverb},
        {"info", "FILE", 1, {{"--json", 0}}, INFOHELP, infoverb},
        {"export",
         "FILE OUT.c",
         2,
         {{"--tiles", 0},
          {"--map", 0},
          {"--colours", 0},
          {"--linkable", 0},
          {"--prefix", 1},
          {"--header", 1}},
         EXPORTHELP,
         exportverb},
        {"render", "FILE OUT.png", 2, {}, RENDERHELP, renderverb},
        {"sheet", "FILE OUT.png", 2, {{"--columns", 1}, {"--used", 0}}, SHEETHELP, sheetverb},
        {"palette",
         "FILE OUT.gpl|OUT.pal",
         2,
         {{"--import", 0}, {"--at", 1}},
         PALETTEHELP,
         paletteverb},
        {"tmx", "FILE OUT.tmx", 2, {}, TMXHELP, tmxverb},
        {"import",
         "PICTURE FILE",
         2,
         {{"--at", 1},
          {"--colours", 0},
          {"--dither", 0},
          {"--map", 0},
          {"--empty", 1},
          {"--layer", 1}},
         IMPORTHELP,
         importverb},
    };
    return table;
}

const verbspec* findverb(const std::string& name) {
    for (const verbspec& verb : verbs())
        if (name == verb.name) return &verb;
    return nullptr;
}

// Looked up per verb, as one name can differ between them: --map takes a value for new but is a
// flag for import.
const optionspec* findoption(const verbspec& verb, const std::string& name) {
    for (const optionspec& option : verb.options)
        if (name == option.name) return &option;
    return nullptr;
}

int printhelp(const char* text) {
    std::fputs(text, stdout);
    // Output is buffered, so a full disk may show only at the flush; without it the tool would
    // report success for help that never arrived.
    return std::fflush(stdout) == 0 ? TOOL_DONE : TOOL_FAILED;
}

// Sorts the arguments after the verb into operands and options. -1 when
// they are good, else the status of the usage error reported.
int parsearguments(const verbspec& verb, int argc, char* argv[], invocation& call, int& help) {
    bool optionsend = false;
    // argv[0] is the program and argv[1] the verb.
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        // A lone "-" is an operand. So is an empty argument, whose [0] reads as the terminating
        // null. Only the exact text "/8" is a switch, so paths such as "/home/a.dat" pass as
        // operands.
        if (optionsend || argument == "-" || (argument[0] != '-' && argument != "/8")) {
            call.operands.push_back(argument);
        } else if (argument == "--") {
            // The "--" itself is dropped; after it even "--map" or "/8" is an operand, which
            // allows file names that look like options.
            optionsend = true;
        } else if (argument == "/8" || argument == "-8") {
            call.eight = 1;
        } else if (argument == "--help" || argument == "-h") {
            // Only noted here: parsing goes on, so a bad option later in the line is reported
            // instead of the help.
            help = 1;
        } else {
            const std::size_t equals = argument.find('=');
            // Without "=", equals is npos and substr takes the whole argument.
            const std::string name = argument.substr(0, equals);
            const optionspec* option = findoption(verb, name);
            if (option == nullptr || name.rfind("--", 0) != 0) {
                return usageerror(verb.name,
                                  "unknown option \"" + argument + "\" for " + verb.name);
            }
            if (!option->takesvalue && equals != std::string::npos)
                return usageerror(verb.name, name + " takes no value");
            if (option->takesvalue && equals != std::string::npos) {
                // "--columns=8" stores "8" and "--columns=" an empty text, which is left to the
                // verb to judge. A repeated option replaces its earlier value.
                call.options[name] = argument.substr(equals + 1);
            } else if (option->takesvalue) {
                if (i + 1 >= argc) return usageerror(verb.name, name + " needs a value");
                // The next argument is taken whatever it looks like, even with a leading dash, and
                // ++i keeps the loop from sorting it again.
                call.options[name] = argv[++i];
            } else {
                call.options[name] = "";
            }
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    // A write past a file-size limit fails and is reported, the old file kept.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 2) return usageerror("", "no verb given");
    const std::string first = argv[1];
    if (first == "--help" || first == "-h") return printhelp(TOOLHELP);
    if (first == "--version") {
        std::printf("mosarix-tool %s\n", MOSARIX_VERSION);
        return std::fflush(stdout) == 0 ? TOOL_DONE : TOOL_FAILED;
    }
    const verbspec* verb = findverb(first);
    if (verb == nullptr) return usageerror("", "unknown verb \"" + first + "\"");

    invocation call;
    call.verb = verb->name;
    int help = 0;
    const int status = parsearguments(*verb, argc, argv, call, help);
    // Relies on the TOOL_ status values being 0 or more, as -1 stands for a good command line.
    if (status >= 0) return status;
    // Help comes before the operand count, so "sheet --help" works without any files.
    if (help) return printhelp(verb->help);
    if (static_cast<int>(call.operands.size()) != verb->operandcount) {
        return usageerror(verb->name,
                          std::string("usage: mosarix-tool ") + verb->name + " " + verb->operands);
    }
    // Outside files can name pictures larger than this machine's memory.
    try {
        return verb->run(call);
    } catch (const std::bad_alloc&) {
        return failed(call.operands.empty() ? call.verb : call.operands[0], "out of memory");
    }
}
