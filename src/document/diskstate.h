// What the data file on disk was when this run last read or wrote it, so
// that a save can tell when another program has written it since.
#pragma once

// Notes the file name stands for now: its device, inode, size and
// modification time to the nanosecond.
void notediskstate(const char* name);
// 1 when name is the file last noted and it is not as it was then (another
// file by that name, another size or modification time); 0 otherwise, also
// when it is no longer there.
int changedondisk(const char* name);
