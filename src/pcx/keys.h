// The PCX screens' keys, one table for both: their default handler and the
// line of their help texts that tells the colours' undo are written from it.
#pragma once

#include "ui/keytable.h"

extern const keytable pcxkeytable;
