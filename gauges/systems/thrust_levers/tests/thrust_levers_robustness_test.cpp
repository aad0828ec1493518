// Every callback of the throttle quadrant fed values no simulator should send: NaN, infinities,
// huge and negative-zero values, integers in the low half, and pointer positions at the int32
// extremes. Nothing may crash or overflow (the Linux build runs under the sanitizers), and every
// result stays one the host can draw or the simulation can take.
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "quadrant_fixture.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

const double extreme_values[] = {
    std::nan(""),
    -std::nan(""),
    inf,
    -inf,
    1e300,
    -1e300,
    -0.0,
    0.0,
    static_cast<double>(std::numeric_limits<int32_t>::min()),
    static_cast<double>(std::numeric_limits<int32_t>::max()),
    static_cast<double>(std::numeric_limits<int64_t>::min()),
    static_cast<double>(std::numeric_limits<int64_t>::max()),
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::lowest(),
    std::numeric_limits<double>::max(),
};

// Integers written into the low half of a value: what an integer variable in the store looks like.
const uint64_t low_half_patterns[] = {
    0x0000000080000000u,  // INT32_MIN over a zero high half
    0x000000007FFFFFFFu,  // INT32_MAX
    0x00000000FFFFFFFFu,  // -1
    0xFFFFFFFF80000000u,  // INT32_MIN over a high half of ones: a NaN
};

double from_bits(uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::vector<double> all_values() {
    std::vector<double> out(std::begin(extreme_values), std::end(extreme_values));
    for (uint64_t bits : low_half_patterns) {
        out.push_back(from_bits(bits));
    }
    return out;
}

const std::set<double> flap_positions = {0, 2130, 4424, 6963, 9503, 14090, 16383};

bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

class robustness : public quadrant {
 protected:
    // Every token the gauge reads, standalone records included, set to one value.
    void set_all(double v) {
        for (int32_t token : {1, 128, 163, 198, 233, 323, 324, 325, 328}) {
            host_.set_f64(token, v);
        }
    }

    void check_element_results(double v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(flap_positions.count(shown(flap_handle)), 1u) << shown(flap_handle);
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(shown(fuel_switch_1 + n), 1.0);
        }
        EXPECT_EQ(shown(parking_handle), v != 0.0 ? 1.0 : 0.0);
        EXPECT_TRUE(same(shown(toga_lamp), v));
    }
};

TEST_F(robustness, ElementCallbacksThroughTheHost) {
    for (double v : all_values()) {
        set_all(v);
        update();
        check_element_results(v);
        // the armed flag reads v too: drawn at ARM unless it is zero
        if (v != 0.0) {
            EXPECT_EQ(shown(speed_brake_handle), 4096.0) << v;
        } else {
            EXPECT_TRUE(same(shown(speed_brake_handle), v)) << v;
        }
    }
    EXPECT_EQ(events(), raised{}) << "nothing raised while the speed brake is down";
}

TEST_F(robustness, SpeedBrakePositionWithTheFlagClear) {
    for (double v : all_values()) {
        SCOPED_TRACE(v);
        set_all(v);
        host_.set_f64(324, 0.0);
        update();
        double drawn = shown(speed_brake_handle);
        EXPECT_TRUE(std::isnan(v) ? std::isnan(drawn) : drawn == std::min(v, 16383.0)) << drawn;
        EXPECT_TRUE(same(as<slider_element>(speed_brake_handle)->y_var.value.f64, drawn));
    }
}

// The element callbacks called directly on their own records, the standalone records holding a
// different extreme value from the record's.
TEST_F(robustness, ElementCallbacksCalledDirectly) {
    std::vector<double> values = all_values();
    for (size_t i = 0; i < values.size(); ++i) {
        double v = values[i];
        double other = values[(i + 3) % values.size()];
        SCOPED_TRACE(std::to_string(v) + " / " + std::to_string(other));
        set_all(other);
        for (element_header* e : elements()) {
            module_var* var = nullptr;
            element_callback callback = nullptr;
            if (e->kind == element_slider) {
                var = &reinterpret_cast<slider_element*>(e)->y_var;
                callback = reinterpret_cast<slider_element*>(e)->y_callback;
            } else if (e->kind == element_icon) {
                var = &reinterpret_cast<icon_element*>(e)->var;
                callback = reinterpret_cast<icon_element*>(e)->callback;
            }
            if (callback == nullptr) {
                continue;
            }
            var->value.f64 = v;
            double result = callback(var);
            if (e == element(flap_handle)) {
                EXPECT_EQ(flap_positions.count(result), 1u) << result;
            } else if (e == element(speed_brake_handle)) {
                EXPECT_TRUE(other != 0.0 ? result == 4096.0 : same(result, std::min(v, 16383.0))) << result;
            } else if (e == element(parking_handle)) {
                EXPECT_EQ(result, other != 0.0 ? 1.0 : 0.0);
            } else if (e == element(toga_lamp)) {
                EXPECT_TRUE(same(result, v));
            } else {
                EXPECT_EQ(result, 1.0);  // fuel control switches, never clicked
            }
        }
    }
}

TEST_F(robustness, ArmedGaugeWithExtremeFlags) {
    for (double v : all_values()) {
        SCOPED_TRACE(v);
        drag_through({{80, 70}});  // ARM
        host_.clear_key_events();
        set_all(v);
        update();
        if (v != 0.0) {
            EXPECT_EQ(events(), raised{});
            EXPECT_EQ(shown(speed_brake_handle), 4096.0);
        } else {
            EXPECT_EQ(events(), (raised{{65786, 0}, {66067, 0}}));
            EXPECT_EQ(shown(speed_brake_handle), 0.0);
        }
    }
}

// Pointer positions at the int32 extremes: the drags compute in 64 bits and keep the low 32 bits
// of the result, so nothing overflows; the speed brake stays within 0 to 16383.
TEST_F(robustness, MouseCallbacksAtExtremePositions) {
    constexpr int32_t lo = std::numeric_limits<int32_t>::min();
    constexpr int32_t hi = std::numeric_limits<int32_t>::max();
    const int32_t coordinates[] = {lo, lo + 1, -70, -1, 0, 1, 69, 70, 79, 80, 81, hi - 1, hi};
    const uint32_t flag_words[] = {0u, 0xFFFFFFFFu};
    const std::set<uint32_t> known_events = {65820, 65821, 65822, 65823, 65786, 66066, 66067, 65595,
                                             65759, 65758, 65603, 65919, 65920, 65921, 65922, 65752};
    for (int number = 2; number <= 36; number += 2) {
        SCOPED_TRACE("row " + std::to_string(number));
        mouse_callback callback = row(number)->callback;
        ASSERT_NE(callback, nullptr);
        for (int32_t x : coordinates) {
            for (int32_t y : coordinates) {
                for (uint32_t flags : flag_words) {
                    mouse_position none{0, 0};
                    row(16)->callback(&none, 0);  // ARM, so that the speed brake drag sends
                    host_.clear_key_events();
                    mouse_position at{x, y};
                    EXPECT_EQ(callback(&at, flags), 0);
                    for (const host::key_event& e : host_.key_events()) {
                        EXPECT_EQ(known_events.count(e.id), 1u) << e.id;
                    }
                    if (number <= 8) {
                        const int32_t wrapped = static_cast<int32_t>((int64_t{80} - y) * 16383 / 80);
                        EXPECT_EQ(events(), (raised{{65820u + static_cast<uint32_t>(number / 2 - 1), wrapped}})) << y;
                    } else if (number == 10) {
                        ASSERT_EQ(events().size(), 1u);
                        EXPECT_GE(events()[0].second, 0);
                        EXPECT_LE(events()[0].second, 16383);
                    }
                }
            }
        }
    }
}

TEST_F(robustness, DragFormulasAtTheInt32Extremes) {
    constexpr int32_t lo = std::numeric_limits<int32_t>::min();
    constexpr int32_t hi = std::numeric_limits<int32_t>::max();
    mouse_position at{0, lo};
    row(2)->callback(&at, 0);
    at.y = hi;
    row(2)->callback(&at, 0);
    mouse_position none{0, 0};
    row(16)->callback(&none, 0);  // ARM
    at.y = lo;
    row(10)->callback(&at, 0);
    at.y = hi;
    row(10)->callback(&at, 0);
    EXPECT_EQ(
        events(),
        (raised{{65820, 1691159755}, {65820, -1691126785}, {65786, 0}, {66066, 0}, {65786, 16383}, {65786, 16383}}));
}

}  // namespace
