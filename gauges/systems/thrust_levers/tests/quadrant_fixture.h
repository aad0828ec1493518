// A throttle quadrant placed on a fresh stand-in host, with helpers to reach its elements, its mouse
// rows and the key events it raised.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "host/panel_host.h"

using raised = std::vector<std::pair<uint32_t, int32_t>>;

// Elements in drawing order.
enum quadrant_element {
    background = 0,
    lever_1 = 1,
    lever_4 = 4,
    speed_brake_handle = 5,
    flap_handle = 6,
    fuel_switch_1 = 7,
    parking_handle = 11,
    toga_lamp = 12,
};

class quadrant : public ::testing::Test {
 protected:
    void SetUp() override {
        module_ = host_.load("thrust_levers");
        gauge_ = host_.place(module_);
    }

    std::vector<element_header*> elements() const {
        return host::panel_host::tree(host::panel_host::roots(host_.header(module_))[0]);
    }
    element_header* element(int index) const { return elements().at(static_cast<size_t>(index)); }
    slider_element* slider(int index) const { return reinterpret_cast<slider_element*>(element(index)); }
    icon_element* icon(int index) const { return reinterpret_cast<icon_element*>(element(index)); }

    // What the last update gave a slider (its Y value) or an icon.
    double shown(int index) const {
        const host::element_values* v = host_.values(element(index));
        EXPECT_NE(v, nullptr);
        if (v == nullptr) {
            return -1e9;
        }
        return element(index)->kind == element_slider ? v->values[1] : v->values[0];
    }

    const mouse_rect* row(int number) const { return host_.mouse_list(gauge_) + (number - 1); }  // rows from 1

    raised events() const {
        raised out;
        for (const host::key_event& e : host_.key_events()) {
            out.emplace_back(e.id, e.value);
        }
        return out;
    }

    // Presses at a point and drags through the others: the drag stays with the row under the first.
    void drag_through(std::vector<std::pair<int32_t, int32_t>> points) {
        host_.release();
        for (auto [x, y] : points) {
            host_.drag(gauge_, x, y);
        }
        host_.release();
    }

    host::panel_host host_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;
};
