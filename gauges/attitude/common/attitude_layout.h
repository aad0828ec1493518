// Geometry types that both attitude indicators' layout headers use.
#pragma once

#include <cstdint>

namespace attitude_layout {

struct size {
    int32_t width;
    int32_t height;
};

// An element's place on the gauge, or a gauge point.
struct place {
    int32_t x;
    int32_t y;
};

}  // namespace attitude_layout
