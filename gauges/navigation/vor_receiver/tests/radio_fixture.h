// A NAV1 radio placed on a fresh stand-in host, with its elements and mouse rows by name, and a
// simulator rule that applies tune events to the NAV1 frequency.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gauges/navigation/common/tests/navigation_test_support.h"
#include "host/panel_host.h"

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

using navigation_test::raised;

class radio : public ::testing::Test {
 protected:
    void SetUp() override { load(); }

    void load() {
        module_ = host_.load("vor_receiver");
        gauge_ = host_.place(module_);
    }

    // The simulator takes a tune at once: the frequency variable holds the new BCD word.
    void simulator_applies_tunes() {
        host_.set_key_rule([](uint32_t id, int32_t value, host::panel_host& h) {
            if (id == tune_event) {
                h.set_i32(frequency_token, value);
            }
        });
    }

    void click(zone_point p) { ASSERT_TRUE(host_.click(gauge_, p.x, p.y)) << p.x << "," << p.y; }

    std::vector<element_header*> elements() const {
        return host::panel_host::tree(host::panel_host::roots(host_.header(module_))[0]);
    }
    element_header* element(int index) const { return elements().at(static_cast<size_t>(index)); }
    bool hidden(int index) const { return host::panel_host::hidden(element(index)); }
    std::string window_text() const {
        const host::element_values* v = host_.values(element(frequency_window));
        EXPECT_NE(v, nullptr);
        return v != nullptr ? v->text : "(none)";
    }
    double picture(int index) const {
        const host::element_values* v = host_.values(element(index));
        EXPECT_NE(v, nullptr);
        return v != nullptr ? v->values[0] : -1;
    }
    raised events() const { return navigation_test::events_of(host_); }

    host::panel_host host_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;
};
