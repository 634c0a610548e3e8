// The picture the adapter shows, saved as a 320 x 200 RGB PNG.
#pragma once

#include <string>

namespace host {

// False with a reason when the file cannot be written.
bool writesnapshot(const std::string& path, std::string& error);

} // namespace host
