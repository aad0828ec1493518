// The reverser strip placed on a fresh stand-in host, with its lamps by engine.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/panel_host.h"

constexpr int32_t lever_tokens[4] = {128, 163, 198, 233};
constexpr int32_t full_reverse_value_token = 269;

class reverser_strip : public ::testing::Test {
 protected:
    void SetUp() override {
        module_ = host_.load("deflector_lamps");
        gauge_ = host_.place(module_);
    }

    std::vector<element_header*> elements() const {
        return host::panel_host::tree(host::panel_host::roots(host_.header(module_))[0]);
    }
    element_header* day_strip() const { return elements().at(0); }
    element_header* night_strip() const { return elements().at(1); }
    element_header* full_reverse(int engine) const { return elements().at(2 + 2 * static_cast<size_t>(engine)); }
    element_header* reverse_employ(int engine) const { return elements().at(3 + 2 * static_cast<size_t>(engine)); }
    static bool shown(const element_header* e) { return !host::panel_host::hidden(e); }

    // "F" for each FULL REVERSE lamp lit, "R" for each REVERSE EMPLOY lamp lit, "-" for a dark one,
    // engine by engine: "F R - - ..." as eight characters.
    std::string lamps() const {
        std::string out;
        for (int n = 0; n < 4; ++n) {
            out += shown(full_reverse(n)) ? 'F' : '-';
            out += shown(reverse_employ(n)) ? 'R' : '-';
        }
        return out;
    }

    void levers(double value) {
        for (int32_t t : lever_tokens) {
            host_.set_f64(t, value);
        }
    }

    host::panel_host host_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;
};
