// Geometry that a gauge's element records, mouse list and pictures share: sizes, top-left places,
// boxes and dial points, in gauge pixels.
#pragma once

#include <cstdint>

namespace gauge_layout {

struct size {
    int32_t width;
    int32_t height;
};

struct place {
    int32_t x;
    int32_t y;
};

struct box {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// A needle table's dial point: the value and the gauge point the needle points at there.
struct dial_point {
    double value;
    int32_t x;
    int32_t y;
};

}  // namespace gauge_layout
