// The reverser strip placed on a fresh stand-in host, with its lamps by engine.
#pragma once

#include <cstdint>
#include <string>

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

constexpr int32_t lever_tokens[4] = {128, 163, 198, 233};
constexpr int32_t full_reverse_value_token = 269;

class reverser_strip : public kit::gauge_test {
 protected:
    void SetUp() override { place("deflector_lamps"); }

    element_header* day_strip() const { return element(0); }
    element_header* night_strip() const { return element(1); }
    element_header* full_reverse(int engine) const { return element(2 + 2 * static_cast<size_t>(engine)); }
    element_header* reverse_employ(int engine) const { return element(3 + 2 * static_cast<size_t>(engine)); }

    // "F" for each FULL REVERSE lamp lit, "R" for each REVERSE EMPLOY lamp lit, "-" for a dark one,
    // engine by engine: "F R - - ..." as eight characters.
    std::string lamps() const {
        std::string out;
        for (int n = 0; n < 4; ++n) {
            out += visible(full_reverse(n)) ? 'F' : '-';
            out += visible(reverse_employ(n)) ? 'R' : '-';
        }
        return out;
    }

    void levers(double value) {
        for (int32_t t : lever_tokens) {
            host_.set_f64(t, value);
        }
    }
};
