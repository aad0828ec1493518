// An airspeed and Mach indicator on a fresh stand-in host, with its elements by drawing order.
#pragma once

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

enum airspeed_element {
    dial_day = 0,
    dial_night = 1,
    mach_window = 2,
    pointer_day = 3,
    pointer_night = 4,
    max_pointer_day = 5,
    max_pointer_night = 6,
    lozenge = 7,
    first_marker = 8,
};

constexpr int32_t airspeed_token = 61;
constexpr int32_t max_speed_token = 63;
constexpr int32_t lozenge_token = 116;
constexpr int32_t mach_token = 64;

class airspeed : public kit::gauge_test {
 protected:
    void place() { gauge_test::place("airspeed_mach"); }
};
