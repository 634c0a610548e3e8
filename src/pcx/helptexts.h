// The F1 texts of the PCX screens' objects, written from the screens' key
// table (keys.cpp). Letters with bit 7 set are drawn in the hot-key colour.
#pragma once

extern const char* const pcximagehelp;
extern const char* const pcxtileshelp;
