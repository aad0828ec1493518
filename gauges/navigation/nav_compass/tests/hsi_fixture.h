// A horizontal situation indicator placed on a fresh stand-in host, with its elements by name.
#pragma once

#include <vector>

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

// Elements in drawing order: each pair's day copy, then its night copy; the readouts last.
enum hsi_element {
    face_day = 0,
    face_night,
    card_day,
    card_night,
    bug_day,
    bug_night,
    to_from_day,
    to_from_night,
    arrow_day,
    arrow_night,
    deviation_day,
    deviation_night,
    lubber_day,
    lubber_night,
    glide_left_day,
    glide_left_night,
    glide_right_day,
    glide_right_night,
    flag_day,
    flag_night,
    aircraft_day,
    aircraft_night,
    left_readout,
    right_readout,
    hsi_element_count,
};

using kit::raised;

class hsi : public kit::gauge_test {
 protected:
    void SetUp() override { place(); }

    void place() { gauge_test::place("nav_compass"); }

    // Every element of one set (day or night) but the readouts.
    static std::vector<int> set_of(bool night) {
        std::vector<int> out;
        for (int i = night ? 1 : 0; i < left_readout; i += 2) {
            out.push_back(i);
        }
        return out;
    }
};
