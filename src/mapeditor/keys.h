// The map editor's keys, one table: its default handler, the Map Menu's items
// and the Map Menu's help text are written from it.
#pragma once

#include "ui/keytable.h"

extern const keytable mapeditorkeytable;
