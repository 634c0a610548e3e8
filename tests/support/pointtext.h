// A screen point or map cell as the tests name it in a failure: "(x, y)".
#pragma once

#include <string>

namespace testsupport {

// Appended piece by piece: joining a literal to a temporary string trips
// GCC 12's overlap warning at -O3.
inline std::string pointtext(int x, int y) {
    std::string text = "(";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ')';
    return text;
}

} // namespace testsupport
