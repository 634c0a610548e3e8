// Every text mosarix-tool prints for --help.
#pragma once

// Adjacent literals are joined into one string, so each line needs its own \n. The exit statuses
// in the last line are TOOL_DONE, TOOL_FAILED and TOOL_USAGE in invocation.h and must change
// together with them.
inline constexpr const char* TOOLHELP =
    "Usage: mosarix-tool VERB [OPTIONS] ARGUMENTS...\n"
    "\n"
    "Works on a MOSARIX data file from the command line, without a window.\n"
    "\n"
    "Verbs:\n"
    "  info FILE [--json]              what the file holds\n"
    "  export FILE OUT.c [--tiles] [--map] [--colours]\n"
    "                                  the C source that the editor's Export writes\n"
    "  render FILE OUT.png             the whole map drawn with its tiles\n"
    "  sheet FILE OUT.png [--columns N] [--used]\n"
    "                                  the tiles in a grid\n"
    "  palette FILE OUT.gpl|OUT.pal    the colour map as a GIMP or JASC palette\n"
    "  tmx FILE OUT.tmx                the map as a TMX map, its tiles in OUT-tiles.png\n"
    "  import PICTURE FILE [--at TILE] [--colours]\n"
    "                                  a picture cut into tiles and stored in FILE\n"
    "\n"
    "Every verb also takes:\n"
    "  /8, -8     read a file without a tiles section as 8 x 8 tiles (else 16 x 16)\n"
    "  --help     what the verb does, in full\n"
    "\n"
    "  mosarix-tool --help       this text\n"
    "  mosarix-tool --version    the version\n"
    "\n"
    "Outputs are written whole or not at all: a failure leaves the old file.\n"
    "Exit status: 0 done, 1 the operation failed, 2 the command line was wrong.\n";

// The ten in this text is mostusedshown in info.cpp. Tiles that no cell uses are left out there,
// so fewer than ten may appear.
inline constexpr const char* INFOHELP =
    "Usage: mosarix-tool info FILE [--json] [/8]\n"
    "\n"
    "Prints what the data file FILE holds: its sections, the tile size, how many\n"
    "tiles are stored, the map's size, how many map cells use each of the ten\n"
    "most used tiles, and the colour-map entries (0 to 63 each) that differ from\n"
    "the start-up palette.\n"
    "\n"
    "  --json   the same as one JSON object\n";

// The #define and array names are quoted here as text only; renaming them in the exporter does not
// change this help.
inline constexpr const char* EXPORTHELP =
    "Usage: mosarix-tool export FILE OUT.c [--tiles] [--map] [--colours] [/8]\n"
    "\n"
    "Writes the data file FILE as C source to OUT.c, byte for byte as the\n"
    "editor's File menu Export writes it: the arrays MSRX_tiles, MSRX_map and\n"
    "MSRX_colours with their #define lines.\n"
    "\n"
    "  --tiles, --map, --colours   only the items named (all three when none is)\n";

// The formula repeats a component's top two bits at the bottom, so the range is filled evenly from
// 0 to 255: 32 gives 128 | 2 = 130.
inline constexpr const char* RENDERHELP =
    "Usage: mosarix-tool render FILE OUT.png [/8]\n"
    "\n"
    "Draws the whole map of the data file FILE with its tiles, one tile-sized\n"
    "block per map cell, into OUT.png: an 8-bit indexed PNG whose pixels are the\n"
    "tiles' colour indices and whose palette is the colour map (a component c of\n"
    "0 to 63 becomes (c << 2) | (c >> 4), so 63 gives 255).\n";

// The default and the range repeat defaultcolumns and columnsvalue in pictureverbs.cpp. The count
// for --used is raised to one there, so a file without a tiles section still gives a picture of
// tile 0.
inline constexpr const char* SHEETHELP =
    "Usage: mosarix-tool sheet FILE OUT.png [--columns N] [--used] [/8]\n"
    "\n"
    "Puts the 256 tiles of the data file FILE in a grid, left to right and top\n"
    "to bottom from tile 0, into OUT.png: an 8-bit indexed PNG whose palette is\n"
    "the colour map.\n"
    "\n"
    "  --columns N   N tiles a row, 1 to 256 (default 16)\n"
    "  --used        only the tiles the file stores (at least one)\n";

// The ending is compared in lower case, so OUT.GPL is accepted as well; any other ending is a
// usage error.
inline constexpr const char* PALETTEHELP =
    "Usage: mosarix-tool palette FILE OUT.gpl|OUT.pal [/8]\n"
    "\n"
    "Writes the colour map of the data file FILE, 256 entries in 8 bits a\n"
    "component, as a GIMP palette when OUT ends in .gpl, or as a JASC palette\n"
    "when it ends in .pal.\n";

// The ids are one higher than the tile numbers because TMX keeps 0 for an empty cell: tile 0 is id
// 1 and tile 255 is id 256. The 16 columns are defaultcolumns in pictureverbs.cpp.
inline constexpr const char* TMXHELP =
    "Usage: mosarix-tool tmx FILE OUT.tmx [/8]\n"
    "\n"
    "Writes the map of the data file FILE as a TMX map: one tile layer in CSV,\n"
    "tile n as tile id n + 1, with an embedded tileset whose picture is the\n"
    "sheet of all 256 tiles in 16 columns, written beside it as OUT-tiles.png.\n";

// A picture of 320 x 200 holds 20 x 12 = 240 whole tiles of 16 x 16, with 8 pixel rows left over
// at the bottom. It fits for --at values up to 16, since 256 - 16 = 240; checkfit in
// importverb.cpp refuses higher ones and does not store a part. The shift by 2 turns a component
// of 255 into 63, the highest the colour map holds.
inline constexpr const char* IMPORTHELP =
    "Usage: mosarix-tool import PICTURE FILE [--at TILE] [--colours] [/8]\n"
    "\n"
    "Cuts PICTURE into whole tiles, left to right and top to bottom (what is\n"
    "left over at the right and bottom is not taken), and stores them in the\n"
    "data file FILE from tile TILE on. PICTURE is an indexed PNG, or a PCX\n"
    "picture of 8 bits a pixel in one plane, at most 320 x 200. FILE must exist;\n"
    "it keeps its tile size, its map and its colours, and is replaced only when\n"
    "the whole import succeeded.\n"
    "\n"
    "  --at TILE    the first tile to store, 0 to 255 (default 0)\n"
    "  --colours    also take entries 16 to 255 of the picture's palette, each\n"
    "               component shifted right by 2; entries 0 to 15 never change\n";
