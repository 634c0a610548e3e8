// The page's folder is kept in the browser's storage, which can be full or
// slow: a file the program writes is lost with the page until it is stored.
#pragma once

namespace webhost {

// How long a save waits for the browser's storage before it is told it failed.
inline constexpr int STOREWAITMS = 5000;

// Has the page store its folder, the file name just written in it; 1 when
// that was done within STOREWAITMS, 0 when it failed or took longer (the
// page says so beside the canvas). The program waits meanwhile, the browser
// not.
int storefolder(const char* name);

} // namespace webhost
