// A NAV1 radio placed on a fresh stand-in host, with its elements and mouse rows by name, and a
// simulator rule that applies tune events to the NAV1 frequency.
#pragma once

#include <cstdint>
#include <string>

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

enum radio_element { face = 0, dark_face, frequency_window, face_overlay, ident_switch, power_switch };

// A point inside each zone and no earlier one.
struct zone_point {
    int32_t x, y;
};
constexpr zone_point mhz_down_knob = {70, 80};
constexpr zone_point mhz_up_knob = {95, 80};
constexpr zone_point khz_down_knob = {70, 105};
constexpr zone_point khz_up_knob = {95, 105};
constexpr zone_point mhz_down_window = {45, 50};
constexpr zone_point mhz_up_window = {70, 50};
constexpr zone_point khz_down_window = {100, 50};
constexpr zone_point khz_up_window = {125, 50};
constexpr zone_point power_zone = {30, 105};
constexpr zone_point ident_zone = {130, 105};

constexpr int32_t frequency_token = 24;
constexpr uint32_t tune_event = 65708;
constexpr uint32_t ident_on_event = 65837;
constexpr uint32_t ident_off_event = 65832;

using kit::raised;

class radio : public kit::gauge_test {
 protected:
    void SetUp() override { place(); }

    void place() { gauge_test::place("vor_receiver"); }

    // The simulator takes a tune at once: the frequency variable holds the new BCD word.
    void simulator_applies_tunes() {
        host_.set_key_rule([](uint32_t id, int32_t value, host::panel_host& h) {
            if (id == tune_event) {
                h.set_i32(frequency_token, value);
            }
        });
    }

    using gauge_test::click;
    void click(zone_point p) { ASSERT_TRUE(gauge_test::click(p.x, p.y)) << p.x << "," << p.y; }

    std::string window_text() const { return text(frequency_window); }
};
