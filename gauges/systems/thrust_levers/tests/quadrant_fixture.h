// A throttle quadrant placed on a fresh stand-in host, with its elements by name.
#pragma once

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

using kit::raised;

// Elements in drawing order.
enum quadrant_element {
    background = 0,
    lever_1 = 1,
    lever_4 = 4,
    speed_brake_handle = 5,
    flap_handle = 6,
    fuel_switch_1 = 7,
    parking_handle = 11,
    toga_lamp = 12,
};

class quadrant : public kit::gauge_test {
 protected:
    void SetUp() override { place("thrust_levers"); }

    // What the last update gave a slider (its Y value) or an icon.
    double shown(int index) const { return value(index, element(index)->kind == element_slider ? 1 : 0); }
};
