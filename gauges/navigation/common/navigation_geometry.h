// The geometry types of the navigation instruments' layouts: sizes, points and boxes in pixels.
#pragma once

#include <cstdint>

namespace navigation {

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

}  // namespace navigation
