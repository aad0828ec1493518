// A horizontal situation indicator placed on a fresh stand-in host, with its elements by name and
// helpers to read what the last update gave them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gauges/navigation/common/tests/navigation_test_support.h"
#include "host/panel_host.h"

// Elements in drawing order: each pair's day copy, then its night copy; the readouts last.
enum hsi_element {
    face_day = 0,
    face_night,
    card_day,
    card_night,
    bug_day,
    bug_night,
    to_from_day,
    to_from_night,
    arrow_day,
    arrow_night,
    deviation_day,
    deviation_night,
    lubber_day,
    lubber_night,
    glide_left_day,
    glide_left_night,
    glide_right_day,
    glide_right_night,
    flag_day,
    flag_night,
    aircraft_day,
    aircraft_night,
    left_readout,
    right_readout,
    hsi_element_count,
};

using navigation_test::raised;

class hsi : public ::testing::Test {
 protected:
    void SetUp() override { load(); }

    void load() {
        module_ = host_.load("nav_compass");
        gauge_ = host_.place(module_);
    }

    void reload() {
        host_.unload(module_);
        load();
    }

    std::vector<element_header*> elements() const {
        return host::panel_host::tree(host::panel_host::roots(host_.header(module_))[0]);
    }
    element_header* element(int index) const { return elements().at(static_cast<size_t>(index)); }
    template <typename T>
    T* as(int index) const {
        return reinterpret_cast<T*>(element(index));
    }
    bool hidden(int index) const { return host::panel_host::hidden(element(index)); }

    // What the last update gave an element: its value number `n` (0 for needles and icons; sprites
    // X, Y, rotation; sliders X, Y) or, for a readout, its text.
    double value(int index, int n = 0) const {
        const host::element_values* v = host_.values(element(index));
        EXPECT_NE(v, nullptr);
        return v != nullptr ? v->values[n] : -1e9;
    }
    std::string text(int index) const {
        const host::element_values* v = host_.values(element(index));
        EXPECT_NE(v, nullptr);
        return v != nullptr ? v->text : "(none)";
    }

    raised events() const { return navigation_test::events_of(host_); }

    // Every element of one set (day or night) but the readouts.
    static std::vector<int> set_of(bool night) {
        std::vector<int> out;
        for (int i = night ? 1 : 0; i < left_readout; i += 2) {
            out.push_back(i);
        }
        return out;
    }

    host::panel_host host_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;
};
