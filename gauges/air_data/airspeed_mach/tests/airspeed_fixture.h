// An airspeed and Mach indicator on a fresh stand-in host, with its elements by drawing order.
#pragma once

#include "gauges/air_data/common/tests/air_data_test_support.h"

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

class airspeed : public ::testing::Test {
 protected:
    void place() {
        module_ = host_.load("airspeed_mach");
        gauge_ = host_.place(module_);
        all_ = air_data_test::elements_of(host_.header(module_));
    }

    element_header* element(int index) const { return all_.at(static_cast<size_t>(index)); }
    bool hidden(int index) const { return host::panel_host::hidden(element(index)); }
    const host::element_values& shown(int index) const { return air_data_test::shown(host_, element(index)); }
    needle_element* needle(int index) const { return reinterpret_cast<needle_element*>(element(index)); }

    host::panel_host host_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;
    std::vector<element_header*> all_;
};
