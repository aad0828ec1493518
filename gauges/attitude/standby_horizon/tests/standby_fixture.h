// The standby attitude indicator on the stand-in host.
#pragma once

#include "gauges/attitude/common/tests/attitude_fixture.h"

// Elements in drawing order.
enum standby_element : size_t {
    day_face = 0,
    night_face = 1,
    day_ball = 2,
    night_ball = 3,
    day_ring = 4,
    night_ring = 5,
    off_flag = 6,
};

// These must stay equal to pitch_token and bank_token in the layout, so that values the tests set
// reach the variables the ball's callbacks read.
constexpr int32_t pitch_token = 77;
constexpr int32_t bank_token = 79;

class standby : public attitude_gauge {
 protected:
    explicit standby(bool with_master = false) : attitude_gauge("standby_horizon", with_master) {}

    element_header* at(standby_element e) const { return element(0, e); }
    // Index 1 is pitch and index 2 is bank, in the order of the sources passed to sprite(). The
    // ring has no pitch source, so only its bank is read.
    double ball_pitch(standby_element ball = day_ball) const { return value(at(ball), 1); }
    double ball_bank(standby_element ball = day_ball) const { return value(at(ball), 2); }
    double ring_bank(standby_element ring = day_ring) const { return value(at(ring), 2); }
    bool flag_shown() const { return visible(at(off_flag)); }
};

class standby_with_master : public standby {
 protected:
    standby_with_master() : standby(true) {}
};
