// The exclusive advisory lock that every write to an existing file holds
// (flock: one per open file), and the shared one that every read of a whole
// file holds. A second writer, or a reader, waits a short while for a writer
// and then gives up, having changed nothing. A lock that only processes who
// may not write the file hold keeps no one out (document/lockholders.h). A lock taken with holdlock
// before reading a file that is then written back is the one the write uses, so no other writer
// comes between.
#pragma once

#include <sys/types.h>

// How long a writer waits for another one to finish.
inline constexpr int LOCKWAITMS = 2000;

// Results of lockfile.
inline constexpr int LOCK_TAKEN = 1;
inline constexpr int LOCK_BUSY = 0;    // another writer kept it past the wait
inline constexpr int LOCK_NOFILE = -1; // the file does not open (errno tells why)

struct filelock {
    int fd = -1;       // an open descriptor of the locked file, -1 when none
    bool held = false; // the lock of holdlock, not given up by unlockfile
    dev_t device = 0;
    ino_t inode = 0;
};

// Locks the regular file path names now; the descriptor stays open until
// unlockfile. Should the name come to stand for another file while waiting
// (a writer renamed a new file onto it), that file is locked instead.
int lockfile(const char* path, filelock& lock);
void unlockfile(filelock& lock);

// A shared lock on the open regular file fd, for reading it whole: it waits
// as a writer does for a writer to finish. LOCK_TAKEN (also when this run
// holds the file's lock, or the file system has no locks), or LOCK_BUSY.
// Closing fd gives it up.
int sharelock(int fd);

// Takes the lock on path for the rest of the run: lockfile then finds it
// taken for that file. Same results as lockfile.
int holdlock(const char* path);
