// An ADF bearing indicator placed on a fresh stand-in host, with its elements by name.
#pragma once

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

enum adf_element { face_day = 0, face_night, card_day, card_night, needle_day, needle_night, warning_flag };

using kit::raised;

class adf : public kit::gauge_test {
 protected:
    void SetUp() override { place(); }

    void place() { gauge_test::place("beacon_bearing"); }
};
