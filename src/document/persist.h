// Files that live on beyond the program only once the host has stored them
// elsewhere (a web page's folder, kept in the browser's storage): the host
// says whether a file just written got there in time.
#pragma once

// 1 when the file name is kept, 0 when storing it failed or took too long.
using persisthook = int (*)(const char* name);
void setpersisthook(persisthook hook);

// The hook's answer for a file just written; 1 when no hook is installed.
int persistwritten(const char* name);
