// Every callback of the seven engine modules fed values no simulator should send: NaN, infinities,
// huge magnitudes, negative zero and integer extremes, as doubles and as integers in the low half.
// Run under the sanitizers, nothing may trap, and what the host draws with stays in range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "gauges/engines/common/tests/engine_test_support.h"

namespace {

using namespace engine_test;

struct extreme {
    const char* name;
    bool as_integer;
    double f64;
    int32_t i32;
};

const double inf = std::numeric_limits<double>::infinity();

const extreme extremes[] = {
    {"NaN", false, std::numeric_limits<double>::quiet_NaN(), 0},
    {"-NaN", false, -std::numeric_limits<double>::quiet_NaN(), 0},
    {"+inf", false, inf, 0},
    {"-inf", false, -inf, 0},
    {"+1e300", false, 1e300, 0},
    {"-1e300", false, -1e300, 0},
    {"-0.0", false, -0.0, 0},
    {"denormal", false, std::numeric_limits<double>::denorm_min(), 0},
    {"INT32_MAX", false, 2147483647.0, 0},
    {"INT32_MIN", false, -2147483648.0, 0},
    {"INT64_MAX", false, 9223372036854775807.0, 0},
    {"INT64_MIN", false, -9223372036854775807.0 - 1.0, 0},
    {"UINT32_MAX", false, 4294967295.0, 0},
    {"i32 INT32_MAX", true, 0, INT32_MAX},
    {"i32 INT32_MIN", true, 0, INT32_MIN},
    {"i32 -1", true, 0, -1},
};

void feed(host::panel_host& h, int32_t token, const extreme& x) {
    if (x.as_integer) {
        h.set_i32(token, x.i32);
    } else {
        h.set_f64(token, x.f64);
    }
}

TEST(EngineRobustness, ElementCallbacksStayInRangeForExtremeReadings) {
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        host::panel_host h;
        engine_gauge g = place_engine(h, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        for (const extreme& x : extremes) {
            SCOPED_TRACE(x.name);
            // The element records with tokens 0 and 1 (drum X, EPR bug) get the same value.
            for (int32_t token : {0, 1, b.token}) {
                feed(h, token, x);
            }
            h.frame();
            double raw = h.get(b.token).f64;
            double needle = g.needle();
            if (std::isnan(raw)) {
                EXPECT_TRUE(std::isnan(needle));
            } else {
                EXPECT_EQ(needle, raw > b.needle_clamp ? b.needle_clamp : raw);
            }
            for (element_header* drum :
                 {g.day_units, g.day_tens, g.day_hundreds, g.night_units, g.night_tens, g.night_hundreds}) {
                double y = g.value(drum, 1);
                EXPECT_TRUE(y >= 0.0 && y < 10.2) << y;
                EXPECT_EQ(g.value(drum, 0), 1.0);
                if (!(raw >= 0.0)) {
                    EXPECT_EQ(y, 0.0) << "negative or undefined reading";
                }
            }
            if (b.kind == exhaust_temp) {
                double lamp = g.value(g.own[0]);
                EXPECT_EQ(lamp, raw >= 18097.0 ? 1.0 : 0.0);
            }
            if (b.kind == pressure_ratio) {
                EXPECT_EQ(g.value(g.own[0]), 60.0);
                EXPECT_EQ(g.value(g.own[1]), 60.0);
            }
        }
    }
}

// The mouse callbacks ignore position and flags: extreme ones change nothing but the bug's one
// unit per call, which stays within its stops.
TEST(EngineRobustness, MouseCallbacksIgnoreExtremePositionsAndFlags) {
    const mouse_position positions[] = {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {0, 0}, {-1, 1}};
    const uint32_t flags[] = {0u, 0xffffffffu, mouse_click | mouse_repeat, mouse_drag};
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        host::panel_host h;
        engine_gauge g = place_engine(h, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        int callbacks = 0;
        for (const mouse_rect* row = g.mouse_list(); row->kind != mouse_list_end; ++row) {
            EXPECT_EQ(row->key_event, 0u);
            mouse_callback callback = row->callback;
            if (callback == nullptr) {
                continue;
            }
            ++callbacks;
            for (int round = 0; round < 40; ++round) {
                for (const mouse_position& p : positions) {
                    for (uint32_t f : flags) {
                        mouse_position copy = p;
                        EXPECT_EQ(callback(&copy, f), 0);
                    }
                }
            }
            g.update();
            double bug = g.value(g.own[0]);
            EXPECT_TRUE(bug == 0.0 || bug == 100.0) << bug;
        }
        EXPECT_EQ(callbacks, b.kind == pressure_ratio ? 2 : 0);
        EXPECT_TRUE(h.key_events().empty());
    }
}

}  // namespace
