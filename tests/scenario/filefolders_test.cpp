// A data file named with a folder: the program works in that folder, so
// Save, Export and the names typed later all stay there, and the script's
// pictures stay where the script was started.
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using testsupport::runscriptbinary;
using testsupport::ScenarioOptions;

namespace {

std::set<std::string> files(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.insert(std::filesystem::relative(entry.path(), folder).string());
    return names;
}

} // namespace

TEST(FileFolders, SaveExportAndTypedNamesStayInTheNamedFolder) {
    ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    const std::string deep = "a/very/long/folder/name/for/testing";
    std::filesystem::create_directories(options.workdir + "/" + deep);
    options.args = {deep + "/level1.dat"};
    // Save, Export, a second Save under a typed name, a picture, Quit.
    std::string erase;
    for (int i = 0; i < 10; ++i)
        erase += "key Backspace\n";
    const auto run = runscriptbinary("key x\nwait 1\n"
                                     "key f\nkey s\nwait 1\n"
                                     "key f\nkey e\nkey Enter\nwait 1\n"
                                     "key f\nkey f\n" +
                                         erase +
                                         "type other.dat\nkey Enter\nkey s\nwait 1\n"
                                         "shot seen.png\n"
                                         "key f\nkey q\n",
                                     options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(files(options.workdir),
              (std::set<std::string>{"input.script", "seen.png", deep + "/level1.dat",
                                     deep + "/export.h", deep + "/other.dat"}));
}
