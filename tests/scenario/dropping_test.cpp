// Files dropped on the window: a data file is taken as File Name and Load
// (its folder becomes the one the program works in), a PCX picture as
// Import, and anything else is refused with nothing changed.
#include "document/document.h"
#include "document/filename.h"
#include "platform/adapter/bios.h"
#include "support/casenames.h"
#include "support/pcxscenario.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

// A data file of two tiles: pixel (3, 2) of tile 1 in colour 12.
std::string artfile(const std::string& folder, const std::string& name = "art.dat") {
    // Two tiles of 256 bytes, one byte for each pixel. All stay 0 but one, so that pixel alone
    // tells a loaded file from a document left as it was.
    std::string tiles(2 * 256, '\0');
    // Tile 1 begins at 256, row 2 is 32 bytes further on, and column 3 makes it offset 291.
    tiles[256 + 2 * 16 + 3] = 12;
    const std::string path = folder + "/" + name;
    // The zero byte of the header is added as a char, because a string literal would end at it.
    // The stream is a temporary that closes with this statement, so the file is whole before its
    // path is returned: 31 bytes of header and 512 of tiles, 543 in all.
    std::ofstream(path, std::ios::binary)
        << std::string("MOSARIX\x01\x01", 9) + '\0' + "TXX***" + "TILES16 16 2  *" + tiles;
    return path;
}

std::string here() {
    return std::filesystem::current_path().string();
}

// Resolves links, so that a work folder reached through one still compares equal to the current
// path. The folder must exist, or this throws.
std::string canonical(const std::string& folder) {
    return std::filesystem::canonical(folder).string();
}

} // namespace

TEST(Dropping, ADataFileIsLoadedAndSavedInItsOwnFolder) {
    const std::string elsewhere = testsupport::makeworkdir();
    const std::string path = artfile(elsewhere);
    // Taken before the run, since the Save writes to the same path.
    const auto before = std::filesystem::file_size(path);
    const Scenario run = runscenario(points::dismiss + "drop " + path + "\nwait 1\n" +
                                     "key f\nkey s\nkey y\nwait 1\n" + points::park);
    EXPECT_EQ(run.message, "save completed");
    EXPECT_EQ(document.tileset[1][2 * 16 + 3], 12);
    // The Edit Tile shows a tile pixel as a block of 4 by 4, and the added 2 aims inside the
    // block: pixel (3, 2) is read at offset (14, 10).
    EXPECT_EQ(run.pixel(points::EDIT_X + 3 * 4 + 2, points::EDIT_Y + 2 * 4 + 2), 12)
        << "the Edit Tile shows the loaded tile";
    EXPECT_EQ(std::string(document.filename), "art.dat");
    EXPECT_EQ(here(), canonical(elsewhere));
    EXPECT_GT(std::filesystem::file_size(path), before) << "saved there, whole";
    EXPECT_TRUE(std::filesystem::is_empty(run.workdir)) << "nothing where the program started";
}

TEST(Dropping, ALoadReportsAsTheFileMenusDoes) {
    const std::string path = artfile(testsupport::makeworkdir());
    // No key follows the drop: the document has no changes, so the load asks nothing and its
    // message is the last one shown.
    const Scenario run = runscenario(points::dismiss + "drop " + path + "\n" + points::park);
    EXPECT_EQ(run.message, "load completed");
    EXPECT_EQ(document.modified, 0);
}

TEST(Dropping, WithUnsavedChangesTheLoadAsksFirst) {
    const std::string path = artfile(testsupport::makeworkdir());
    // The dot sets modified, which is what makes the drop ask; the y is the answer.
    const Scenario run = runscenario(points::dismiss + points::dot(5, 5) + "drop " + path +
                                     "\nwait 1\nkey y\n" + points::park);
    EXPECT_EQ(run.message, "load completed");
    EXPECT_EQ(document.tileset[1][2 * 16 + 3], 12);
    EXPECT_EQ(document.tileset[1][5 * 16 + 5], 0) << "the painted dot is gone with the load";
    EXPECT_EQ(document.modified, 0);
}

TEST(Dropping, ALoadAnsweredNoChangesNeitherTheDocumentNorItsName) {
    const std::string path = artfile(testsupport::makeworkdir());
    const Scenario run = runscenario(points::dismiss + points::dot(5, 5) + "drop " + path +
                                     "\nwait 1\nkey n\n" + points::park);
    EXPECT_EQ(run.message, "Cancelled");
    EXPECT_EQ(document.tileset[1][2 * 16 + 3], 0);
    // Still 1 from the dot: a cancelled load must not pass unsaved work off as saved.
    EXPECT_EQ(document.modified, 1);
    EXPECT_EQ(std::string(document.filename), "tiles.dat");
    // A drop that moved to the file's folder before it had the answer would be caught here.
    EXPECT_EQ(here(), canonical(run.workdir));
}

TEST(Dropping, APictureIsImportedAsTheFileMenuDoes) {
    // Dropped on the map editor: the picture still comes up from the tile editor.
    const testsupport::PcxFixture fixture =
        testsupport::pcxfixture(testsupport::PcxEncoder::pillow, 64, 32, 5, "picture.pcx");
    // The last move takes the pointer well away from the 64 by 32 picture, so that it does not
    // cover the pixels compared below.
    const Scenario run = runscenario(points::dismiss + "key p\nwait 1\ndrop " +
                                     fixture.file.string() + "\nwait 1\nmove 316 196\nwait 1\n");
    EXPECT_EQ(currentscreen(), findscreen("pcx image"));
    EXPECT_EQ(ui.curscreen, 0) << "the tile editor's";
    // The first pixel, one inside and the last one of the picture, compared by colour index.
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 7}, {63, 31}})
        EXPECT_EQ(run.pixel(x, y), fixture.index(x, y)) << x << ", " << y;
    EXPECT_EQ(std::string(document.filename), "tiles.dat") << "an import names no data file";
}

// A data file and a picture in one drop over unsaved changes: the load
// question comes first, for the whole drop. No takes neither file; Yes
// loads the data file and imports the picture, whichever comes first.
struct TogetherCase {
    bool picturefirst;
    bool yes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TogetherCase. Without it a failing case is printed as bare bytes.
void PrintTo(const TogetherCase& c, std::ostream* out) {
    *out << (c.picturefirst ? "picture first, " : "data first, ") << (c.yes ? "yes" : "no");
}

class DroppingTogether : public ::testing::TestWithParam<TogetherCase> {};

TEST_P(DroppingTogether, TheLoadQuestionTakesOrCancelsTheWholeDrop) {
    const TogetherCase c = GetParam();
    const testsupport::PcxFixture fixture =
        testsupport::pcxfixture(testsupport::PcxEncoder::pillow, 64, 32, 5, "picture.pcx");
    const std::string data = artfile(fixture.workdir);
    const std::string files = c.picturefirst ? fixture.file.string() + " | " + data
                                             : data + " | " + fixture.file.string();
    const Scenario run =
        runscenario(points::dismiss + points::dot(5, 5) + "dropall " + files + "\nwait 1\nkey " +
                    (c.yes ? "y" : "n") + "\nwait 2\n" + points::park);
    if (!c.yes) {
        EXPECT_EQ(run.message, "Cancelled");
        EXPECT_EQ(currentscreen(), findscreen("tile editor"));
        EXPECT_NE(document.tileset[1][5 * 16 + 5], 0) << "the dot stays";
        EXPECT_EQ(document.tileset[1][2 * 16 + 3], 0) << "nothing loaded";
        EXPECT_EQ(document.modified, 1);
        EXPECT_EQ(std::string(document.filename), "tiles.dat");
        EXPECT_EQ(
            std::memcmp(document.colourmap, bios::defaultpalette(), sizeof document.colourmap), 0)
            << "no colour of the picture taken";
        return;
    }
    EXPECT_EQ(document.tileset[1][2 * 16 + 3], 12) << "loaded";
    EXPECT_EQ(std::string(document.filename), "art.dat");
    // The data file holds a header and tiles but no colours, so a map that differs from the BIOS
    // palette got its colours from the picture, in either order.
    EXPECT_NE(std::memcmp(document.colourmap, bios::defaultpalette(), sizeof document.colourmap), 0)
        << "the picture's colours taken";
    // The last file of the drop decides the screen that stays up.
    EXPECT_EQ(currentscreen(),
              c.picturefirst ? findscreen("tile editor") : findscreen("pcx image"));
}

// All four combinations of the two flags. No name function is given, so the test names end in 0 to
// 3 and PrintTo tells the cases apart.
INSTANTIATE_TEST_SUITE_P(Cases, DroppingTogether,
                         ::testing::Values(TogetherCase{false, false}, TogetherCase{true, false},
                                           TogetherCase{false, true}, TogetherCase{true, true}));

namespace {

// Unnamed namespace, because the hue editor's tests have a Refusal with other members, and two
// such types must not meet when linked together.
struct Refusal {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture. The folder comes as an
    // argument because it is made when the test runs, not when the cases are listed.
    std::string (*make)(const std::string& folder); // the path dropped
    const char* message;
};

void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

} // namespace

class DroppingRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(DroppingRefused, OnTheMessageLineWithNothingChanged) {
    const std::string elsewhere = testsupport::makeworkdir();
    const std::string path = GetParam().make(elsewhere);
    const Scenario run = runscenario(points::dismiss + "drop " + path + "\n" + points::park);
    EXPECT_EQ(run.message, GetParam().message);
    EXPECT_EQ(currentscreen(), findscreen("tile editor"));
    EXPECT_EQ(std::string(document.filename), "tiles.dat");
    // The dropped path lies in another folder, so a refusal that came after the change of folder
    // would show here.
    EXPECT_EQ(here(), canonical(run.workdir));
    // This tells most in the case of the long name, whose file does hold 12 at this pixel.
    EXPECT_EQ(document.tileset[1][2 * 16 + 3], 0);
    EXPECT_EQ(document.modified, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dropping, DroppingRefused,
    ::testing::Values(
        Refusal{"ANameOfThirtyCharacters",
                [](const std::string& folder) {
                    // 26 characters and the 4 of the ending make 30, one more than allowed. The
                    // contents are good, so the name is the sole reason to refuse.
                    return artfile(folder, "a-name-of-thirty-letters-1.dat");
                },
                "Name longer than 29 characters"},
        Refusal{"AnotherKindOfFile",
                [](const std::string& folder) {
                    // The text shares its first four letters with the real header, so a check of
                    // just those would let it through.
                    std::ofstream(folder + "/notes.txt") << "MOSAIC notes\n";
                    return folder + "/notes.txt";
                },
                "error in file header"},
        Refusal{"AFileThatIsGone", [](const std::string& folder) { return folder + "/gone.dat"; },
                "file open failed"},
        Refusal{"AFolder", [](const std::string& folder) { return folder; }, "file open failed"},
        Refusal{"APipe",
                [](const std::string& folder) {
                    // Opening a pipe for reading normally waits until a writer comes, so this case
                    // also shows that the drop does not hang.
                    const std::string pipe = folder + "/pipe.dat";
                    ::mkfifo(pipe.c_str(), 0644);
                    return pipe;
                },
                "file open failed"}),
    testsupport::casename<Refusal>);
