// The plain geometry types of the air data instruments' layouts, shared by their element records
// and their drawing code. Header-only, no dependencies.
#pragma once

#include <cstdint>

namespace air_data {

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

// A needle table's dial point: the value and the point on the gauge the needle points at there.
struct dial_point {
    double value;
    int32_t x;
    int32_t y;
};

}  // namespace air_data
