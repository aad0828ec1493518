// The primary attitude indicator on the stand-in host.
#pragma once

#include "gauges/attitude/common/tests/attitude_fixture.h"

// Elements in drawing order, the same in both lists.
enum primary_element : size_t {
    // Each value is the element's index in either list, starting at 0; element_count, after the
    // last element, equals the number of elements, 21.
    face = 0,
    ball,
    ring,
    pitch_bar,
    roll_bar,
    aircraft_symbol,
    pointer_scale,
    scale_pointer,
    inclinometer_ball,
    inclinometer_window,
    left_dh_lamp,
    right_dh_lamp,
    speed_scale,
    speed_pointer,
    gs_scale,
    att_flag,
    rt_flag,
    loc_flag,
    gs_flag,
    spd_flag,
    fd_flag,
    element_count,
};

// The ten elements that follow their conditions through visibility words.
constexpr primary_element flagged_elements[] = {gs_scale, pitch_bar, fd_flag,  spd_flag,     gs_flag,
                                                loc_flag, rt_flag,   att_flag, left_dh_lamp, right_dh_lamp};

// Chooses which of the two element lists a helper reads; every helper below defaults to day.
enum : size_t { day = 0, night = 1 };

namespace token {
// Numbers such as 349, 276, 287, 43 and 44 also appear in the layout's registered_tokens; to_from
// and gs_signal share the numbers the layout gives the loc flag and gs flag tokens.
constexpr int32_t pitch = 77;
constexpr int32_t bank = 79;
constexpr int32_t gyro_failure = 276;
constexpr int32_t rt = 287;
constexpr int32_t gs_scale_off = 285;
constexpr int32_t to_from = 43;
constexpr int32_t gs_signal = 44;
constexpr int32_t inclinometer = 69;
constexpr int32_t scale_pointer = 70;
constexpr int32_t speed = 349;
constexpr int32_t heading = 84;
constexpr int32_t altitude = 74;
constexpr int32_t selected_heading = 107;
constexpr int32_t target_altitude = 109;
constexpr int32_t gs_deviation = 41;
constexpr int32_t course = 45;
constexpr int32_t mode_103 = 103;
constexpr int32_t mode_108 = 108;
constexpr int32_t mode_106 = 106;
constexpr int32_t mode_112 = 112;
}  // namespace token

class primary : public attitude_gauge {
 protected:
    // The flag goes straight to attitude_gauge; only primary_with_master passes true.
    explicit primary(bool with_master = false) : attitude_gauge("primary_horizon", with_master) {}

    // element takes the list index first and the element second, the reverse of this helper's
    // arguments.
    element_header* at(primary_element e, size_t which = day) const { return element(which, e); }
    bool shown_now(primary_element e, size_t which = day) const { return visible(at(e, which)); }
    // The ball keeps pitch in value slot 1 and bank in slot 2; the ring's bank is also in slot 2.
    double ball_pitch(size_t which = day) const { return value(at(ball, which), 1); }
    double ball_bank(size_t which = day) const { return value(at(ball, which), 2); }
    double ring_bank(size_t which = day) const { return value(at(ring, which), 2); }
    // The pitch bar's output is read from slot 1, the roll bar's from slot 0.
    double pitch_bar_out(size_t which = day) const { return value(at(pitch_bar, which), 1); }
    double roll_bar_out(size_t which = day) const { return value(at(roll_bar, which), 0); }
};

// Differs from primary only in building the base with the master flag set.
class primary_with_master : public primary {
 protected:
    primary_with_master() : primary(true) {}
};
