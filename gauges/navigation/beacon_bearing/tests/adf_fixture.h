// An ADF bearing indicator placed on a fresh stand-in host, with its elements by name.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "gauges/navigation/common/tests/navigation_test_support.h"
#include "host/panel_host.h"

enum adf_element { face_day = 0, face_night, card_day, card_night, needle_day, needle_night, warning_flag };

using navigation_test::raised;

class adf : public ::testing::Test {
 protected:
    void SetUp() override { load(); }

    void load() {
        module_ = host_.load("beacon_bearing");
        gauge_ = host_.place(module_);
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
    double value(int index, int n = 0) const {
        const host::element_values* v = host_.values(element(index));
        EXPECT_NE(v, nullptr);
        return v != nullptr ? v->values[n] : -1e9;
    }
    raised events() const { return navigation_test::events_of(host_); }

    host::panel_host host_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;
};
