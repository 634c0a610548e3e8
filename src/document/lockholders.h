// Who holds a lock on a file: the kernel's table of locks (/proc/locks) and
// each holder's own credentials. A lock held only by processes that cannot
// write the file keeps no writer out: such a holder has nothing to protect
// from a reader and no right to stop the file's writers.
#pragma once

// 1 when every flock on the open file fd is held by a process that may not
// write it; 0 when a holder may write it, or when that cannot be told (the
// table or a holder unreadable, an ACL on the file).
int heldbyreadersonly(int fd);
