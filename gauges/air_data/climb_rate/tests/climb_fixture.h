// A vertical speed indicator on a fresh stand-in host: its two lists, and the services it called.
#pragma once

#include <string>
#include <vector>

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

constexpr int32_t vertical_speed_token = 65;

class climb : public kit::gauge_test {
 protected:
    // Loads the module, then (with the service log cleared) places the gauge.
    void place() {
        load("climb_rate");
        host_.clear_service_calls();
        place_gauge();
        ASSERT_EQ(roots().size(), 2u);
        day_ = roots()[0];
        night_ = roots()[1];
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

    element_header* day_ = nullptr;
    element_header* night_ = nullptr;
};
