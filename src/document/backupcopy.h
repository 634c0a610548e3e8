// The old contents of a file that is written in place, streamed to a backup
// file before the write and removed once the new contents are whole and
// synced: a kill or a power cut in the middle of the write leaves the old
// contents in the backup. The backup is "<name>.backup" beside the file (in
// the home folder when that folder takes no new file), the user's alone
// (mode 0600); one found there is never replaced or removed.
#pragma once

#include <filesystem>
#include <string>

// The backup's name beside path.
std::string backupname(const std::filesystem::path& path);

// Copies the open file fd (the file path names) to a new backup, its holes
// kept as holes, synced with its folder. 1 with made set, 0 when no backup
// could be made. fd's offset is 0 afterwards.
int makebackup(int fd, const std::filesystem::path& path, std::string& made);

// Puts the backup's contents back over fd and syncs it; 1 when that worked.
int restorebackup(const std::string& backup, int fd);

// Removes the backup and clears the name.
void dropbackup(std::string& backup);

// The backup that an earlier save of the file name leads to left behind
// ("" when there is none).
std::string keptbackup(const std::filesystem::path& path);
