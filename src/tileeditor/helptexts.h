// The F1 texts of the tile editor's objects. Letters with bit 7 set are
// drawn in the hot-key colour.
#pragma once

// The Main Menu's text, written from the key table (keys.cpp).
extern const char* const mainmenuhelp;

// clang-format off
inline constexpr char edittilehelp[] =
    "[Edit Tile]\n"
    "\n"
    "This area of the screen shows\n"
    "the particular tile being editted.\n"
    "The grid can be turned on or off\n"
    "from the Optns menu.\n"
    "\n"
    "Left Press: SELECT colour.\n"
    "Left drag: SELECT region for\n"
    "     paste buffer.\n"
    "Right Press: Depends on DRAW MODE\n"
    "  P\xE1" "ste: PLACE paste selection.\n"
    "  \xC4" "ots: (& drag) PLACE colour.\n"
    "  \xCC" "ine: (& drag) PLACE line.\n"
    "Keys \xB1" "-\xB8" ": PLACE colour.";

// The mouse and key lines repeat those of edittilehelp, so a change to the panel's controls has to
// be made in both texts. Keys 1 to 8 stand for slots 0 to 7 of the recent colours, so key 1 places
// the current colour.
inline constexpr char zoomedclusterhelp[] =
    "[Zoomed Cluster]\n"
    "\n"
    "The zoomed cluster is an enlarged\n"
    "version of the cluster which may be\n"
    "editted at the pixel level. Note that\n"
    "changes are applied to all copies of\n"
    "a tile in the cluster.\n"
    "\n"
    "Left Press: SELECT colour.\n"
    "Left drag: SELECT region for\n"
    "     paste buffer.\n"
    "Right Press: Depends on DRAW MODE\n"
    "  P\xE1" "ste: PLACE paste selection.\n"
    "  \xC4" "ots: (& drag) PLACE colour.\n"
    "  \xCC" "ine: (& drag) PLACE line.\n"
    "Keys \xB1" "-\xB8" ": PLACE colour.";

// The marked letters are the keys a, d and l of the table in keys.cpp. Paste is marked on its
// second letter because p already opens the map editor there; 0xE1 is the letter a, 0x61, with bit
// 7 set.
inline constexpr char drawmodehelp[] =
    "[Draw Mode]\n"
    "\n"
    "This box determines the draw mode\n"
    "for the Edit Tile and for the\n"
    "Zoomed Cluster. Change mode\n"
    "with Left or Right button, or\n"
    "with keyboard. Modes are\n"
    "P\xE1" "ste: copy rectangles\n"
    "\xC4" "ots: freehand drawing\n"
    "\xCC" "ines: draw straight lines";

// The marked letter of each item has to agree with its hot key in filemenu.cpp. The literals are
// split after an escape because a hex escape takes in every hex digit that follows: without the
// split, the a of Map would be read as a third digit of the code before it.
inline constexpr char filemenuhelp[] =
    "[File Menu]\n"
    "\n"
    "Transfer data to and from disk.\n"
    "\n"
    "\xD4" "iles,\xCD" "ap,\xC3" "olours: choose which of\n"
    "  these items will be loaded or saved.\n"
    "\xC6" "ile Name: change the Load/Save\n"
    "  file name. The current file name is\n"
    "  shown in the message area.\n"
    "\xCC" "oad: read selected items from disc.\n"
    "\xD3" "ave: write selected items to disc.\n"
    "\xC5" "xport: write ascii format version of\n"
    "  data to a file.\n"
    "\xC9" "mport: read a PCX file. Read colours\n"
    "  from the file if colours are ON.\n"
    "  Press \xD5" " in the PCX screen to \xD5" "ndo\n"
    "  the new colours.\n"
    "\xD1" "uit: terminate the program.\n"
    "\n"
    "Click outside the menu to finish.";

// Rotate is marked on its T because R already stands for the shift to the right. An escape has to
// sit on the letter that is the item's key, not simply on the first one.
inline constexpr char toolsmenuhelp[] =
    "[Tools Menu]\n"
    "\n"
    "Perform operations on the\n"
    "current tile\n"
    "\n"
    "\xC3" "lear: set whole tile to black\n"
    "\xC8" "/\xD6" " -flip: reflect in the\n"
    "    horizontal or vertical direction\n"
    "Ro\xD4" "ate: rotate by a quarter turn\n"
    "\xCC" "/\xD2" "/\xD5" "/\xC4" " -Shift: shift whole tile\n"
    "    left/right/up/down by one pixel\n"
    "    (with wrap around).\n"
    "\n"
    "Click outside the menu to finish.";

// The marked G and S are the keys g and s in optionsmenu.cpp. The compressed view is possible
// because layout.h gives it 16 x 16 cells of 9 x 6 pixels, which puts 256 tiles in 144 x 96
// pixels.
inline constexpr char optionsmenuhelp[] =
    "[Options Menu]\n"
    "\n"
    "Set display options\n"
    "\n"
    "\xC7" "rid: turn edit tile grid on or off.\n"
    "\xD3" "howall: when set the tile selection\n"
    "    displays all the tiles, but in a\n"
    "    compressed form.";

// All copies change together because the cluster holds tile numbers, not pixels: two cells with
// the number 12 both show tile 12 of the tileset, and an edit goes to that one tile.
inline constexpr char clusterhelp[] =
    "[Cluster]\n"
    "\n"
    "The cluster is a group of tiles\n"
    "which can be pasted in a block\n"
    "into the global map. The cluster\n"
    "may contain several instances of\n"
    "the SAME tile, so all will change\n"
    "when one is editted. The cluster\n"
    "can be resized using the small red\n"
    "square and from the tile selection\n"
    "\n"
    "Left Press:\n"
    "        SELECT tile to edit\n"
    "Right Press:\n"
    "        PLACE edit tile in cluster";

// The right press is carried out by replacecurrentcolour, which goes by zoommode: when set, each
// distinct cluster tile is recoloured once, otherwise the current tile alone.
inline constexpr char colourmaphelp[] =
    "[Colour Map]\n"
    "\n"
    "The colour map displays all the\n"
    "available colours.\n"
    "\n"
    "Left Press:\n"
    "    SELECT new edit colour\n"
    "Right Press:\n"
    "    REPLACE old edit colour by new\n"
    "    colour in the whole edit tile, or\n"
    "    the cluster (in ZOOM mode)";

// The range 1-8 matches RECENTCOLOURS in colours.cpp and the key test in pixelpanel.cpp, so a
// different number of slots means changing all three. After a right press the old colour takes the
// slot that was pressed.
inline constexpr char colourselectionhelp[] =
    "[Colour Selection]\n"
    "\n"
    "The colour selection shows recently\n"
    "selected colours. The topmost colour\n"
    "is the current edit colour. The colours\n"
    "can be accessed by keys 1-8 in the\n"
    "edit tile.\n"
    "\n"
    "Left Press:\n"
    "    SELECT new edit colour\n"
    "Right Press:\n"
    "    REPLACE old edit colour by new\n"
    "    colour in the whole edit tile, or\n"
    "    the cluster (in ZOOM mode)";

// MORE and Showall are named as menu items, so a renamed label has to be followed here. The pages
// are the tile banks that the key m steps through.
inline constexpr char tileselectionhelp[] =
    "[Tile Selection]\n"
    "\n"
    "The tile selection shows all the tiles\n"
    "which may be editted. There may be\n"
    "several pages which can be seen by\n"
    "selecting MORE from the main menu.\n"
    "All tiles can be seen (in compressed\n"
    "form) by selecting Showall from the\n"
    "Optns menu\n"
    "\n"
    "Left Press and Drag:\n"
    "    SELECT a tile to edit, or drag\n"
    "    to select a region for the cluster.\n"
    "Right Press:\n"
    "    PLACE copy of current edit tile,\n"
    "    overwriting the previous contents.";

// However far the drag goes, clustersizerhandler keeps the size between one tile and the cluster's
// largest number of columns and rows.
inline constexpr char clustersizerhelp[] =
    "[Cluster Sizer]\n"
    "\n"
    "Use this object to change the\n"
    "size of the cluster by clicking\n"
    "and dragging it to the required\n"
    "size.";
// clang-format on
