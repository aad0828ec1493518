// N1 and N2 indicators through the stand-in host.
#include <gtest/gtest.h>

#include "gauges/engines/common/tests/engine_test_support.h"

namespace {

using namespace engine_test;

struct reading_case {
    const char* module;
    reading r;
};

TEST(SpoolSpeed, NeedleFollowsItsTableAndDrumsFollowThePercentage) {
    const reading_case cases[] = {
        // Held at the clamp: N2 reads 107, N1 114.
        {"core_speed_a", {16998, 16998, {1, 0, 7}, -1}},
        {"core_speed_a", {25000, 16998, {1, 0, 7}, -1}},
        {"fan_speed_a", {17150, 17150, {1, 1, 4}, 6}},
        {"fan_speed_b", {40000, 17150, {1, 1, 4}, 6}},
        // The two disagree: the needle on a table row, the drums on their own scale.
        {"core_speed_a", {15480, 15480, {0, 9, 7.44440522414402}, 4}},  // 097
        {"fan_speed_a", {6018, 6018, {0, 4, 0.00303206997084}, 1}},     // 040
        {"fan_speed_b", {6018, 6018, {0, 4, 0.00303206997084}, 1}},
        // Beyond the N2 table's last row the needle value still rises to the clamp.
        {"core_speed_a", {16988, 16988, {1, 0, 6.93705141781386}, 5}},
        {"core_speed_a", {16995, 16995, {1, 0, 6.98111542534416}, -1}},
        {"core_speed_a", {0, 0, {0, 0, 0}, 0}},
    };
    for (const reading_case& c : cases) {
        host::panel_host h;
        engine_gauge g = place_engine(h, c.module);
        ASSERT_NE(g.day_needle, nullptr);
        expect_reading(g, c.r);
    }
}

TEST(SpoolSpeed, ClicksOnTheDialDoNothing) {
    for (const char* module : {"core_speed_a", "fan_speed_a", "fan_speed_b"}) {
        SCOPED_TRACE(module);
        host::panel_host h;
        engine_gauge g = place_engine(h, module);
        ASSERT_NE(g.day_needle, nullptr);
        for (auto [x, y] : {std::pair{151, 151}, {260, 260}, {0, 0}, {301, 301}}) {
            EXPECT_FALSE(g.click(x, y));
            EXPECT_FALSE(g.repeat(x, y));
        }
        EXPECT_TRUE(h.key_events().empty());
    }
}

}  // namespace
