// The question asked before a save or an export replaces an existing file.
#pragma once

// 1 when nothing of that name can be read or the user agreed to replace it;
// 0 after reporting "No file written" when the user declined.
int mayoverwrite(const char* name);
