// Texts of the tile editor's menus and colour panels.
#pragma once

// Menu labels; the hot-key letter carries bit 7. The toggle labels, which
// change, are in menus.h.
inline constexpr char filelabel[] = "\xC6"
                                    "ile";
// A marked letter is its ASCII code plus 0x80: U is 0x55, so it is written \xD5.
inline constexpr char undolabel[] = "\xD5"
                                    "ndo";
inline constexpr char morelabel[] = "\xCD"
                                    "ore";
// The hot key is the p at the end, 0x70 plus 0x80, because More already takes the m.
inline constexpr char maplabeltext[] = "Ma\xF0";
inline constexpr char toolslabel[] = "\xD4"
                                     "ools";
inline constexpr char hueslabel[] = "\xC8"
                                    "ues";
inline constexpr char optnslabel[] = "\xCF"
                                     "ptns";

inline constexpr char filenamelabel[] = "\xC6"
                                        "ile Name";
// The literal has to be split here: a hex escape takes in every hex digit after it, so the a of
// "ave" would become part of the character code.
inline constexpr char savelabel[] = "\xD3"
                                    "ave";
inline constexpr char loadlabel[] = "\xCC"
                                    "oad";
inline constexpr char exportlabel[] = "\xC5"
                                      "xport";
inline constexpr char importlabel[] = "\xC9"
                                      "mport";
inline constexpr char quitlabel[] = "\xD1"
                                    "UIT";

// Rotate marks its t because R-Shift has the r. The order is that of toolsteps in texts.h, so an
// item's index picks the matching step name.
inline constexpr const char* toolsmenulabels[8] = {
    "\xC3"
    "lear",
    "\xC8"
    "-Flip",
    "\xD6"
    "-Flip",
    "Ro\xD4"
    "ate",
    "\xCC"
    "-Shift",
    "\xD2"
    "-Shift",
    "\xD5"
    "-Shift",
    "\xC4"
    "-Shift",
};

inline constexpr char colourtext[] = "colour %d";
// The precision cuts the name to 25 characters, so a 29-character name shows without its last
// four.
inline constexpr char filenametext[] = "File = \"%.25s\"";
inline constexpr char cancelledtext[] = "Cancelled";
inline constexpr char nametoolongtext[] = "Name longer than 29 characters";
inline constexpr char loadquestion[] = "Loading will overwrite\ncurrent state.\nLoad anyway ?";
inline constexpr char quitquestion[] = "Really Quit ?";
inline constexpr char filenameprompt[] = "file name > ";
inline constexpr char exportprompt[] = "export file > ";
inline constexpr char importprompt[] = "import file > ";
inline constexpr char importedtext[] = "pcx file imported...";
