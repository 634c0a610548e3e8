// The text of the C-source export, on the document alone: the editor's
// Export and the command-line tool write the same bytes through these.
#pragma once

#include <cstdio>

// The four lines of the comment block.
void exportcomment(std::FILE* stream);

// One part at the stream's position, for the document as it is; 1 when the
// stream's error indicator is clear afterwards, else 0.
int tilesexport(std::FILE* stream);
int mapexport(std::FILE* stream);
int coloursexport(std::FILE* stream);
