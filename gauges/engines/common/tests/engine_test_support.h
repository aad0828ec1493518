// What the engine instruments' tests share: the seven builds as a user knows them, and a placed
// engine gauge with its elements by role (a driver of the test kit).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/kit/gauge_test.h"

namespace engine_test {

enum gauge_kind { spool, pressure_ratio, exhaust_temp };

struct build {
    const char* module;
    const char* gauge_name;
    gauge_kind kind;
    int32_t token;
    int32_t needle_setting;
    uint32_t help_id;
    double needle_clamp;  // raw reading at which the needle stops
    double readout_top;   // what the drums read at and above their clamp
};

// From the builds tables: N2 reads 107 at its clamp, N1 114, EPR 171.27, EGT 860.
inline const build builds[] = {
    {"core_speed_a", "core_speed_a", spool, 135, 3, 0xa109, 16998, 107.0},
    {"fan_speed_a", "fan_speed_a", spool, 136, 6, 0xa10b, 17150, 114.0},
    {"fan_speed_b", "fan_speed_b", spool, 241, 7, 0xa10b, 17150, 114.0},
    {"pressure_ratio_a", "pressure_ratio_a", pressure_ratio, 142, 8, 0xa40f, 17538, 171.27214465552757},
    {"pressure_ratio_b", "pressure_ratio_b", pressure_ratio, 177, 3, 0xa40f, 17538, 171.27214465552757},
    {"exhaust_temp_a", "exhaust_temp_a", exhaust_temp, 144, 8, 0xa411, 18574, 860.0},
    {"exhaust_temp_b", "exhaust_temp_c", exhaust_temp, 249, 8, 0xa411, 18574, 860.0},
};

inline const build& find_build(const std::string& module) {
    for (const build& b : builds) {
        if (module == b.module) {
            return b;
        }
    }
    throw std::logic_error("no engine build " + module);
}

// Every engine variable of the four kinds on the four engines: N2, N1, EPR and EGT of engine n lie
// 35 ids apart.
inline std::vector<int32_t> all_engine_tokens() {
    std::vector<int32_t> tokens;
    for (int32_t first : {135, 136, 142, 144}) {
        for (int32_t engine = 0; engine < 4; ++engine) {
            tokens.push_back(first + 35 * engine);
        }
    }
    return tokens;
}

struct readout {
    double hundreds;
    double tens;
    double units;
};

// A placed engine gauge, its elements by role.
struct engine_gauge : kit::driver {
    explicit engine_gauge(host::panel_host& h) : kit::driver(h) {}

    std::vector<element_header*> tree;
    element_header* day_dial = nullptr;
    element_header* night_dial = nullptr;
    std::vector<element_header*> own;  // the bug pair (EPR), the lamp (EGT)
    element_header* day_units = nullptr;
    element_header* day_tens = nullptr;
    element_header* day_hundreds = nullptr;
    element_header* night_units = nullptr;
    element_header* night_tens = nullptr;
    element_header* night_hundreds = nullptr;
    element_header* day_needle = nullptr;
    element_header* night_needle = nullptr;

    void feed(double raw) { host_.set_f64(find_build(module_name).token, raw); }
    double needle() const { return value(day_needle); }
    // The drums' Y values, as the host moves the day strips.
    readout drums() const { return {value(day_hundreds, 1), value(day_tens, 1), value(day_units, 1)}; }
    readout night_drums() const { return {value(night_hundreds, 1), value(night_tens, 1), value(night_units, 1)}; }
    // The pairs in the order the day/night step switches them (the EPR bug pair third).
    std::vector<std::pair<element_header*, element_header*>> pairs() const {
        std::vector<std::pair<element_header*, element_header*>> p = {{day_dial, night_dial},
                                                                      {day_needle, night_needle}};
        if (own.size() == 2) {
            p.push_back({own[0], own[1]});
        }
        p.push_back({day_hundreds, night_hundreds});
        p.push_back({day_tens, night_tens});
        p.push_back({day_units, night_units});
        return p;
    }
    std::string module_name;
};

// Loads and places the module's gauge and finds its elements in drawing order: day dial, night
// dial, the kind's own elements, day units, tens, hundreds, night units, tens, hundreds, day needle,
// night needle.
inline engine_gauge place_engine(host::panel_host& h, const std::string& module) {
    engine_gauge g(h);
    g.module_name = module;
    g.place(module);
    g.tree = g.list(0);
    size_t own = g.tree.size() >= 10 ? g.tree.size() - 10 : 0;
    if (g.tree.size() < 10 || own > 2) {
        ADD_FAILURE() << module << ": " << g.tree.size() << " elements";
        return g;
    }
    size_t i = 0;
    g.day_dial = g.tree[i++];
    g.night_dial = g.tree[i++];
    for (size_t k = 0; k < own; ++k) {
        g.own.push_back(g.tree[i++]);
    }
    g.day_units = g.tree[i++];
    g.day_tens = g.tree[i++];
    g.day_hundreds = g.tree[i++];
    g.night_units = g.tree[i++];
    g.night_tens = g.tree[i++];
    g.night_hundreds = g.tree[i++];
    g.day_needle = g.tree[i++];
    g.night_needle = g.tree[i++];
    return g;
}

inline void expect_readout(const readout& got, readout want, double tolerance, const std::string& what) {
    EXPECT_NEAR(got.hundreds, want.hundreds, tolerance) << what << " hundreds";
    EXPECT_NEAR(got.tens, want.tens, tolerance) << what << " tens";
    EXPECT_NEAR(got.units, want.units, tolerance) << what << " units";
}

// A raw reading and what it shows: the needle's value, the drums, and the needle table's row whose
// value the needle stands on (-1 between rows).
struct reading {
    double raw;
    double needle;
    readout drums;
    int needle_row;
};

inline void expect_reading(engine_gauge& g, const reading& r) {
    SCOPED_TRACE(g.module_name + " at " + std::to_string(r.raw));
    g.feed(r.raw);
    g.update();
    EXPECT_EQ(g.needle(), r.needle);
    if (r.needle_row >= 0) {
        const auto* needle = reinterpret_cast<const needle_element*>(g.day_needle);
        EXPECT_EQ(double(needle->table[r.needle_row].value), r.needle);
    }
    expect_readout(g.drums(), r.drums, 1e-9, "drums");
}

}  // namespace engine_test
