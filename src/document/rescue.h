// The copy of a modified document written when the program is stopped from
// outside (a signal, a lost display), so that no edit is lost.
#pragma once

#include <string>

// The whole document (tiles, map and colours, whatever the options say) as
// a data file "<name>.rescue" beside name, or in the home folder when that
// folder cannot take it. The copy replaces an earlier one atomically and
// never the file name itself. It is shown to no one the data file is not
// shown to: it takes the data file's mode, group and ACL (without the group's
// access where those cannot be kept), or 0600 when there is no data file.
// 1 with where set to the copy's name, else 0.
int writerescue(const char* name, std::string& where);
// The name of the rescue copy beside name.
std::string rescuename(const char* name);

// The rescue copy of name that is newer than the file name (or there when
// the file is not): beside it or in the home folder; "" when there is none.
std::string newerrescue(const char* name);
