// The hue editor's keys, one table: its default handler, the Hue Menu's
// items and the Hue Menu's help text are written from it.
#pragma once

#include "ui/keytable.h"

extern const keytable hueeditorkeytable;
