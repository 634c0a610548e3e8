// Small files made to cost a reader gigabytes: each is refused with its
// reason by a tool whose address space the test holds to a fraction of a
// gigabyte, and the data file it was to go into is left as it was.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addresssanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has an #if of its own because a compiler without __has_feature could not parse
// the call, even behind a defined() check on the same line.
constexpr bool addresssanitizer = true;
#else
constexpr bool addresssanitizer = false;
#endif
#else
constexpr bool addresssanitizer = false;
#endif

// The tool's address space, in KiB: a few times what the largest file here
// may take, far below what an unbounded reader asks for them.
constexpr int addresslimit = 128 * 1024;

// The tool run with its address space limited, but where the sanitizer's
// shadow memory needs more than any limit allows.
ProcessResult limitedtool(const std::vector<std::string>& args, const std::string& workdir) {
    // Without the limit the tests still check messages, exit status and the data file, but no
    // longer how much memory the tool takes.
    if (addresssanitizer) return tool(args, workdir);
    // ulimit -v counts in KiB, so this is 128 MiB. The word after the script becomes $0, here the
    // tool's path, and the rest become "$@", which keeps each argument whole. Because of && the
    // tool does not start if the limit cannot be set, and exec puts it in the shell's place, so
    // the status and output are its own.
    std::vector<std::string> command{
        "/bin/sh", "-c", "ulimit -v " + std::to_string(addresslimit) + " && exec \"$0\" \"$@\"",
        toolbinary()};
    command.insert(command.end(), args.begin(), args.end());
    return testsupport::runprocess(command, {}, workdir);
}

// Every hostile file, and the small picture the tilesets cut.
const char* makefiles = R"(import base64, struct, sys, zlib
def chunk(kind, data, length=None):
    size = len(data) if length is None else length
    return struct.pack('>I', size) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
def head(width, height, depth, kind):
    return chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, depth, kind, 0, 0, 0))
sig = b'\x89PNG\r\n\x1a\n'
# 44 bytes: a text chunk that says it is 2 GiB long.
open('text.png', 'wb').write(sig + head(16, 16, 8, 3) + struct.pack('>I', 0x7fffffff) + b'tEXtabc')
# 20000 x 20000 true colours in a few bytes of rows.
open('vast.png', 'wb').write(sig + head(20000, 20000, 8, 2) +
    chunk(b'IDAT', zlib.compress(b'\0' * 99)) + chunk(b'IEND', b''))
# The largest level picture, its rows in as few bytes.
open('level.png', 'wb').write(sig + head(4592, 2672, 8, 2) +
    chunk(b'IDAT', zlib.compress(b'\0' * 99)) + chunk(b'IEND', b''))
rows = zlib.compress(b'\0' * 17 * 16)
open('small.png', 'wb').write(sig + head(16, 16, 8, 3) + chunk(b'PLTE', bytes(48)) +
    chunk(b'IDAT', rows) + chunk(b'IEND', b''))
def tmx(set, data):
    return ('<?xml version="1.0"?>\n<map orientation="orthogonal" width="1" height="1" '
            'tilewidth="16" tileheight="16"><tileset firstgid="1" tilewidth="16" '
            'tileheight="16" ' + set + '</tileset><layer name="a" width="1" height="1">' +
            data + '</layer></map>\n')
open('spacing.tmx', 'w').write(tmx('spacing="999999999"><image source="small.png"/>',
                                   '<data encoding="csv">1</data>'))
open('fourth.tmx', 'w').write(tmx('spacing="999999999" columns="4" tilecount="4">'
                                 '<image source="small.png"/>', '<data encoding="csv">4</data>'))
if sys.argv[1:] == ['spacing']:
    sys.exit(0)
open('margin.tmx', 'w').write(tmx('margin="999999999"><image source="vast.png"/>',
                                  '<data encoding="csv">1</data>'))
open('siblings.tmx', 'w').write(tmx('><image source="small.png"/>',
                                    '<data>' + '<tile/>\n' * (70_000_000 // 8) + '</data>'))
open('fewersiblings.tmx', 'w').write(tmx('><image source="small.png"/>',
                                         '<data>' + '<tile/>\n' * 1_000_000 + '</data>'))
open('values.json', 'w').write(
    '{"type":"map","orientation":"orthogonal","width":1,"height":1,"tilewidth":16,'
    '"tileheight":16,"layers":[{"type":"tilelayer","width":1,"height":1,"data":[' +
    ','.join(['0'] * 2_000_000) + ']}],"tilesets":[]}')
# Two thousand layers of the largest map, each a few hundred bytes of zlib.
packed = base64.b64encode(zlib.compress(bytes(4 * 287 * 167), 9)).decode()
open('layers.tmx', 'w').write(
    '<?xml version="1.0"?>\n<map orientation="orthogonal" width="287" height="167" '
    'tilewidth="16" tileheight="16"><tileset firstgid="1" tilewidth="16" tileheight="16">'
    '<image source="small.png"/></tileset>' +
    ('<layer name="a" width="287" height="167"><data encoding="base64" '
     'compression="zlib">' + packed + '</data></layer>') * 2000 + '</map>\n')
open('layers.json', 'w').write(
    '{"type":"map","orientation":"orthogonal","width":287,"height":167,"tilewidth":16,'
    '"tileheight":16,"tilesets":[],"layers":[' + ','.join(
        ['{"type":"tilelayer","width":287,"height":167,"encoding":"base64",'
         '"compression":"zlib","data":"' + packed + '"}'] * 2000) + ']}')
open('empty.gpl', 'w').write('GIMP Palette\n' + '\n' * 20_000_000)
open('fewerempty.gpl', 'w').write('GIMP Palette\n' + '\n' * 4_000_000)
)";

// The cases come in layers: where a file is stopped by its size alone, a smaller one of the same
// kind gets past that check and has to be stopped by a later one.
TEST(ToolReaderLimits, SmallHostileFilesAreRefusedWithinAFewMegabytes) {
    const std::filesystem::path folder = testfolder();
    // With no arguments the script writes all its files; given "spacing" it stops after the two
    // spacing maps.
    ASSERT_EQ(python(makefiles, {}, folder.string()).status, 0);
    // 8 bytes of signature, 25 of header chunk, 4 of length and 7 of "tEXtabc". It confirms that
    // the 2 GiB are only claimed.
    EXPECT_EQ(std::filesystem::file_size(folder / "text.png"), 44u);
    // Written once for all the cases, since none of them may change it; each pass compares it with
    // these first bytes.
    writefile(folder / "level.dat", sample(16, 20, 4, 3));
    const bytes before = readbytes(folder / "level.dat");
    struct hostile {
        std::vector<std::string> args;
        std::string reason; // the message's start after "mosarix-tool: "
    };
    // The order matters, as cases[4] is used again below. siblings.tmx has 70,000,000 bytes of
    // tiles, above 64 MiB (67,108,864), while fewersiblings.tmx has about 8 MB and fails on its
    // 1,000,000 elements. A layer of 287 x 167 has 47,929 cells: 87 layers make 4,169,823, and the
    // 88th brings 4,217,752, past 4,194,304, so the reader must stop there and not go through all
    // 2000. fewerempty.gpl, at 4,000,013 bytes, stays just under the 4 MiB that empty.gpl exceeds.
    const hostile cases[] = {
        {{"import", "text.png", "level.dat"},
         "text.png: a damaged or cut-short PNG (tEXt: chunk data is too large)"},
        {{"import", "margin.tmx", "level.dat"},
         "vast.png: the tileset's picture (20000 x 20000) is larger than 65536 tiles"},
        {{"import", "level.png", "level.dat", "--map"},
         "level.png: a damaged PNG: it declares 4592 x 2672 pixels, more than its 69 bytes can "
         "hold"},
        {{"import", "siblings.tmx", "level.dat"},
         "siblings.tmx: the file is larger than the 64 MiB a map or tileset may "
         "have"},
        {{"import", "fewersiblings.tmx", "level.dat"},
         "fewersiblings.tmx: not well-formed XML (line "},
        {{"import", "values.json", "level.dat"},
         "values.json: not well-formed JSON (line 1: more than 524288 values)"},
        {{"import", "layers.tmx", "level.dat"},
         "layers.tmx: the map's 88 tile layers hold more than the 4194304 cells this reader "
         "takes"},
        {{"import", "layers.json", "level.dat"},
         "layers.json: the map's 88 tile layers hold more than the 4194304 cells this reader "
         "takes"},
        {{"palette", "level.dat", "empty.gpl", "--import"},
         "empty.gpl: the file is larger than the 4 MiB a palette may have"},
        {{"palette", "level.dat", "fewerempty.gpl", "--import"},
         "fewerempty.gpl: the palette has no entries"},
    };
    for (const hostile& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const ProcessResult run = limitedtool(c.args, folder.string());
        EXPECT_EQ(run.status, 1) << run.err;
        // The reason is checked along with the status, so a tool that merely failed for want of
        // memory would not pass.
        EXPECT_EQ(run.err.rfind("mosarix-tool: " + c.reason, 0), 0u) << run.err;
        EXPECT_TRUE(samebytes(readbytes(folder / "level.dat"), before));
    }
    // The table's reason for fewersiblings.tmx ends before the line number, so what follows that
    // number is looked for here. The index has to move with the case if the table is reordered.
    const ProcessResult nodes = limitedtool(cases[4].args, folder.string());
    EXPECT_NE(nodes.err.find("more than 524288 elements and attributes"), std::string::npos)
        << nodes.err;
}

// A spacing of nine digits is no reason to refuse a tileset whose one tile
// lies at its top left, and its fourth tile, far outside, is not read.
TEST(ToolReaderLimits, TheLargestSpacingIsSummedWithoutOverflow) {
    // Tile n of a row starts at n * (16 + 999999999). The third tile's offset, 2,000,000,030,
    // still fits a signed 32-bit integer; the fourth's, 3,000,000,045, does not, and if it wrapped
    // round it could seem to lie before the picture's right edge.
    const std::filesystem::path folder = testfolder();
    ASSERT_EQ(python(makefiles, {"spacing"}, folder.string()).status, 0);
    const struct {
        const char* map;
        int status;
        // An empty message matches any error output, so for spacing.tmx the status and the map's
        // size decide.
        const char* message;
    } cases[] = {
        {"spacing.tmx", 0, ""},
        {"fourth.tmx", 1,
         "mosarix-tool: fourth.tmx: the cell at column 0, row 0 holds tile id 4, "
         "which is not in the tileset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        // Written anew for each map, because the import that succeeds changes the file.
        writefile(folder / "level.dat", sample(16, 20, 4, 3));
        const bytes before = readbytes(folder / "level.dat");
        const ProcessResult run =
            limitedtool({"import", c.map, "level.dat", "--at", "40"}, folder.string());
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        const ProcessResult info = tool({"info", "level.dat"}, folder.string());
        // The sample's map is 4 x 3, so a size of 1 x 1 can only come from the imported map. After
        // a refusal the file must be unchanged instead.
        if (c.status == 0)
            EXPECT_NE(info.out.find("1 x 1"), std::string::npos) << info.out;
        else
            EXPECT_TRUE(samebytes(readbytes(folder / "level.dat"), before));
    }
}

// The bound on a PNG's rows is deflate's own: the largest level picture in
// one colour, as Pillow packs it (about 980 bytes of rows to one of file),
// is still read, within the same limit.
TEST(ToolReaderLimits, TheMostCompressedLevelPictureIsStillTaken) {
    // One bit a pixel gives rows of 574 bytes and a filter byte, 1,536,400 bytes for 2672 rows.
    // Deflate reaches at most about 1032 to 1, so this picture comes near the bound, whereas
    // level.png above claims some 36.8 million bytes of rows in a file of 69.
    const std::filesystem::path folder = testfolder();
    const char* flat = R"(import sys
from PIL import Image
Image.new('1', (4592, 2672), 0).save(sys.argv[1], optimize=True)
)";
    ASSERT_EQ(python(flat, {(folder / "flat.png").string()}).status, 0);
    // Guards the premise: if Pillow packed the picture less tightly, the test would pass without
    // coming near the bound.
    EXPECT_LT(std::filesystem::file_size(folder / "flat.png"), 2000u);
    writefile(folder / "level.dat", sample(16, 20, 4, 3));
    const ProcessResult run =
        limitedtool({"import", "flat.png", "level.dat", "--map"}, folder.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const ProcessResult info = tool({"info", "level.dat"}, folder.string());
    // 4592 / 16 = 287 and 2672 / 16 = 167, so the whole picture became the map in place of the
    // sample's 4 x 3.
    EXPECT_NE(info.out.find("287 x 167"), std::string::npos) << info.out;
}

} // namespace
