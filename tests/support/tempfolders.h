// Folders and files a test makes in the temporary directory ($TMPDIR, else
// /tmp). Each is removed when the test's process ends: not when a child of
// it ends (a death test's, a forked program's), which ends first.
#pragma once

#include <string>

namespace testsupport {

// $TMPDIR when it is set and not empty, else /tmp.
std::string tempdirectory();

// A new empty folder named mosarix-KIND-XXXXXX in the temporary directory.
// When none can be made the test fails and the temporary directory itself
// is given, which stays.
std::string maketempfolder(const std::string& kind);

// A new empty file named mosarix-KIND-XXXXXX followed by suffix, open for
// writing: path is set and the descriptor returned (-1 when none could be
// made).
int maketempfile(std::string& path, const std::string& kind, const std::string& suffix);

} // namespace testsupport
