// The question asked before a save or an export replaces an existing file,
// and the editor's writing of a document file around it.
#pragma once

#include "document/safereplace.h"

// 1 when no file of that name can be read (a folder, a pipe or a device is
// no file) or the user agreed to replace it; 0 after reporting "No file
// written" when the user declined. The question says so when the file is the
// one last loaded or saved and has changed on disk since (diskstate.h).
int mayoverwrite(const char* name);

// Asks before replacing an existing file, then writes the document file as
// replacedocument does and reports any failure; 1 when the file is in place.
int writedocument(const char* name, void (*head)(std::FILE* stream), const itemwriter& tiles,
                  const itemwriter& map, const itemwriter& colours, const char* unfinished);
