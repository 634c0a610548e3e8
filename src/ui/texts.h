// Texts of the dialogs, the message area and the help box.
#pragma once

inline constexpr char standingprompt[] = "press F1 for Help";
inline constexpr char helpclosehint[] = "click to continue...";

inline constexpr char helpnoobject[] =
    "You can get help on any object\nby pointing and pressing F1.";
inline constexpr char helpunknown[] = "Sorry, no help on this one.";

// The message area's own F1 text.
// clang-format off
inline constexpr char messageareahelp[] =
    "[Message Area]\n"
    "\n"
    "This is where short messages\n"
    "are displayed.";
// clang-format on

inline constexpr char helpconfirm[] = "[confirm]\n\nselect one of the\ntwo options";
inline constexpr char helpgetstring[] =
    "[getstring]\n\nEnter or modify string value.\n\n<Backspace> :\n      DELETE a character. "
    "\nRight Press or <Enter> :\n      ACCEPT\nLeft Press or <Esc> :\n      CANCEL";

// The answers every question of the program offers, and the key for the first.
inline constexpr char answeryes[] = "\xD9"
                                    "es";
inline constexpr char answerno[] = "\xCE"
                                   "o";
inline constexpr int answerkey = 'y';
