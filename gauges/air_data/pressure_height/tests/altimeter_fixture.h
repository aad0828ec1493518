// A barometric altimeter on a fresh stand-in host, with its elements by drawing order.
#pragma once

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

// Indexes into the gauge's elements in drawing order, following the chain in pressure_height.cpp;
// pair_day and pair_night are the two-digit tens-and-units drums, and any change to that chain
// must be mirrored here.
enum altimeter_element {
    dial_day = 0,
    dial_night = 1,
    millibar_window = 2,
    inch_window = 3,
    pair_day = 4,
    pair_night = 5,
    hundreds_day = 6,
    hundreds_night = 7,
    thousands_day = 8,
    thousands_night = 9,
    ten_thousands_day = 10,
    ten_thousands_night = 11,
    needle_day = 12,
    needle_night = 13,
    flag_day = 14,
    flag_night = 15,
};

// These copy the token numbers in pressure_height_layout.h and must match them, or the tests set
// values the gauge never reads.
constexpr int32_t altitude_token = 74;
constexpr int32_t millibar_token = 75;
constexpr int32_t inch_token = 76;
constexpr int32_t failure_token = 286;

class altimeter : public kit::gauge_test {
 protected:
    // Loads and places the gauge named "pressure_height".
    void place() { gauge_test::place("pressure_height"); }
};
