// Geometry that a gauge's element records, mouse list and pictures share: sizes, top-left places
// and boxes, in gauge pixels.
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

}  // namespace gauge_layout
