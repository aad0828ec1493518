// An attitude indicator placed on a fresh stand-in host. A fixture whose tests need the master
// block has the host create it before the module is placed; the block then outlives the test, so
// every test writes the words it relies on.
#pragma once

#include <cstddef>

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

class attitude_gauge : public kit::gauge_test {
 protected:
    attitude_gauge(const char* module_name, bool with_master) : name_(module_name), with_master_(with_master) {}

    void SetUp() override {
        if (with_master_) {
            ASSERT_TRUE(create_block({{offsetof(master_block, panel_power), 1},
                                      {offsetof(master_block, night_lighting), 0},
                                      {offsetof(master_block, flight_director_on), 0},
                                      {offsetof(master_block, dh_lamp), 0},
                                      {offsetof(master_block, fd_pitch_bias), 0}}));
        }
        load(name_);
        ASSERT_NE(module_, nullptr);
        place_gauge();
    }

    const char* name_;
    bool with_master_;
};
