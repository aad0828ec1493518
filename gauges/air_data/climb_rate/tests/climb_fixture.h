// A vertical speed indicator on a fresh stand-in host: its two lists, and the services it called.
#pragma once

#include <string>

#include "gauges/air_data/common/tests/air_data_test_support.h"

constexpr int32_t vertical_speed_token = 65;

class climb : public ::testing::Test {
 protected:
    // Loads the module, then (with the service log cleared) places the gauge.
    void place() {
        module_ = host_.load("climb_rate");
        host_.clear_service_calls();
        gauge_ = host_.place(module_);
        std::vector<element_header*> roots = host::panel_host::roots(host_.header(module_));
        ASSERT_EQ(roots.size(), 2u);
        day_ = roots[0];
        night_ = roots[1];
    }

    element_header* needle_of(element_header* root) const { return root->next_element_list[0]; }

    // The services called since the last clear, as "name target" with target "day" or "night".
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const host::service_call& c : host_.service_calls()) {
            std::string target = c.target == day_ ? "day" : c.target == night_ ? "night" : "other";
            out.push_back(c.service + " " + target);
        }
        return out;
    }

    host::panel_host host_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;
    element_header* day_ = nullptr;
    element_header* night_ = nullptr;
};
