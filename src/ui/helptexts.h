// The help texts of the objects, in the order they are tested against the
// object asked about.
#pragma once

#include "ui/help.h"

// On which screens a text applies.
enum helpscreen { HS_ANY, HS_NOTHUEEDITOR, HS_HUEEDITOR };

struct helpentry {
    helptopic topic;
    helpscreen screen;
    const char* text;
};

inline constexpr int HELPTEXTS = 23;
extern const helpentry helptable[HELPTEXTS];
