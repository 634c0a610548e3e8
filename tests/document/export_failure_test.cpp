// Exports that cannot be completed, and the messages along the way.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>

#include "document/document.h"
#include "document/export.h"
#include "support/documentfiles.h"

namespace fs = std::filesystem;

namespace {

// Makes exportfile fail on a missing folder, a declined overwrite, a file size limit and a full
// device, and checks the message and, where an older export existed, that its bytes survive. The
// overwrite answer has to be set before exportfile runs, since the target already exists in those
// tests. The last test calls the three part functions directly to see the progress messages.
bytes oldcontent() {
    bytes b;
    append(b, "/* an older export */\n");
    return b;
}

} // namespace

TEST(ExportFailure, AFileThatCannotBeCreatedIsReported) {
    startdocument(16);
    auto file = testfolder() / "nowhere" / "export.h";
    EXPECT_EQ(exportfile(file.c_str()), 0);
    EXPECT_EQ(currentmessage(), "File open failed");
}

TEST(ExportFailure, DecliningTheOverwriteWritesNothing) {
    startdocument(16);
    auto file = testfolder() / "export.h";
    writebytes(file, oldcontent());
    auto user = overwriteanswer(false);
    EXPECT_EQ(exportfile(file.c_str()), 0);
    EXPECT_EQ(currentmessage(), "No file written");
    EXPECT_TRUE(samebytes(readbytes(file), oldcontent()));
}

TEST(ExportFailure, RunningOutOfRoomKeepsTheOlderExport) {
    startdocument(16);
    for (int t = 0; t < 256; ++t) {
        filltile(t, 2);
    }
    auto folder = testfolder();
    auto file = folder / "export.h";
    writebytes(file, oldcontent());
    ::signal(SIGXFSZ, SIG_IGN);
    // As text, 65536 pixels take at least three characters each, so the export passes 16384 bytes
    // while still among the tiles. That is why the message names the tiles and not a later part.
    rlimit limit{16384, 16384};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    auto user = overwriteanswer(true);
    EXPECT_EQ(exportfile(file.c_str()), 0);
    EXPECT_EQ(currentmessage(), "error exporting tiles");
    EXPECT_TRUE(samebytes(readbytes(file), oldcontent()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(ExportFailure, AFullDeviceFailsTheExport) {
    startdocument(16);
    // All tiles are filled so that the text outgrows the stream's buffer and the error appears
    // during the tiles part, not at a later flush.
    for (int t = 0; t < 256; ++t) {
        filltile(t, 2);
    }
    auto file = testfolder() / "export.h";
    fs::create_symlink("/dev/full", file);
    auto user = overwriteanswer(true);
    EXPECT_EQ(exportfile(file.c_str()), 0);
    EXPECT_EQ(currentmessage(), "error exporting tiles");
}

struct progresscase {
    const char* name;
    int (*part)(std::FILE*);
    const char* message;
};

void PrintTo(const progresscase& c, std::ostream* out) {
    *out << c.name;
}

class ExportProgress : public testing::TestWithParam<progresscase> {};

// The part is called without exportfile, so its progress line is still the current message when it
// is checked; a complete export ends with another message.
TEST_P(ExportProgress, EachPartShowsItsProgressLine) {
    startdocument(16);
    // The temporary file has no name to clean up and is removed when it is closed.
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(GetParam().part(stream), 1);
    EXPECT_EQ(currentmessage(), GetParam().message);
    std::fclose(stream);
}

INSTANTIATE_TEST_SUITE_P(Parts, ExportProgress,
                         testing::Values(progresscase{"Tiles", exporttiles, "exporting tiles..."},
                                         progresscase{"Map", exportmap, "exporting map..."},
                                         progresscase{"Colours", exportcolours,
                                                      "exporting hues..."}),
                         [](const auto& param) { return std::string(param.param.name); });
