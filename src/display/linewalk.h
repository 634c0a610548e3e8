// The points of a straight line from (x1, y1) to (x2, y2), both ends
// included: one point per step along the longer axis, the other coordinate
// stepping whenever the error term is not negative (ties step too). The
// walk runs from the end with the smaller coordinate on the longer axis.
#pragma once

#include <cstdlib>
#include <utility>

template <typename Visit> void walkline(int x1, int y1, int x2, int y2, Visit visit) {
    const bool alongy = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (alongy) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int step = y2 > y1 ? 1 : -1;
    const int dx = x2 - x1;
    const int dy = std::abs(y2 - y1);
    int d = 2 * dy - dx;
    int minor = y1;
    for (int major = x1; major <= x2; ++major) {
        if (alongy)
            visit(minor, major);
        else
            visit(major, minor);
        if (d >= 0) {
            minor += step;
            d += 2 * dy - 2 * dx;
        } else {
            d += 2 * dy;
        }
    }
}
