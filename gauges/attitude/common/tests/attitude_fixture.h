// An attitude indicator placed on a fresh stand-in host, with helpers to reach its elements and
// what the host last drew them with. A fixture whose tests need the master block has the host
// create it before the module is placed; the block then outlives the test, so every test writes
// the words it relies on.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "host/panel_host.h"

class attitude_gauge : public ::testing::Test {
 protected:
    attitude_gauge(const char* module_name, bool with_master) : name_(module_name), with_master_(with_master) {}

    void SetUp() override {
        if (with_master_) {
            ASSERT_TRUE(host_.master_create());
            write(offsetof(master_block, panel_power), 1);
            write(offsetof(master_block, night_lighting), 0);
            write(offsetof(master_block, flight_director_on), 0);
            write(offsetof(master_block, dh_lamp), 0);
            write(offsetof(master_block, fd_pitch_bias), 0);
        }
        module_ = host_.load(name_);
        ASSERT_NE(module_, nullptr);
        gauge_ = host_.place(module_);
    }

    void write(size_t offset, int32_t value) { host_.master_write(static_cast<uint32_t>(offset), value); }
    int32_t read(size_t offset) const { return host_.master_read(static_cast<uint32_t>(offset)); }

    // Every word of the block, in order.
    std::vector<int32_t> block_words() const {
        std::vector<int32_t> out;
        for (uint32_t offset = 0; offset < master_block_size; offset += 4) {
            out.push_back(host_.master_read(offset));
        }
        return out;
    }

    const gauge_header* header() const { return host_.header(module_); }
    std::vector<element_header*> roots() const { return host::panel_host::roots(header()); }
    std::vector<element_header*> list(size_t root) const { return host::panel_host::tree(roots().at(root)); }
    element_header* element(size_t root, size_t index) const { return list(root).at(index); }

    // What the last update gave an element: values[k] of the host's record (sprites: x, y,
    // rotation; sliders: x, y; icons: the picture value).
    double shown(const element_header* e, int k) const {
        const host::element_values* v = host_.values(e);
        EXPECT_NE(v, nullptr);
        return v == nullptr ? -1e9 : v->values[k];
    }
    static bool hidden(const element_header* e) { return host::panel_host::hidden(e); }

    void updates(int n) {
        for (int i = 0; i < n; ++i) {
            host_.update(gauge_);
        }
    }

    std::vector<std::string> services() const {
        std::vector<std::string> out;
        for (const host::service_call& c : host_.service_calls()) {
            out.push_back(c.service);
        }
        return out;
    }

    const char* name_;
    bool with_master_;
    host::panel_host host_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;
};
