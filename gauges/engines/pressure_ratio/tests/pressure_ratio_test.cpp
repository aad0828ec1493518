// EPR indicator through the stand-in host: its scaling and the reference bug with its knob.
#include <gtest/gtest.h>

#include "gauges/engines/common/tests/engine_test_support.h"

namespace {

using namespace engine_test;

const char* const epr_modules[] = {"pressure_ratio_a", "pressure_ratio_b"};

// Knob halves on the gauge: the knob spans (220, 220) to (300, 300).
constexpr int32_t decrease_x = 230;
constexpr int32_t increase_x = 290;
constexpr int32_t knob_y = 260;

double bug(const engine_gauge& g) {
    EXPECT_EQ(g.value(g.own[0]), g.value(g.own[1])) << "both bug copies show the bug";
    return g.value(g.own[0]);
}

TEST(PressureRatio, NeedleMarksAndDrumsOnTheirOwnScale) {
    const reading cases[] = {
        {9766, 9766, {0, 9, 5.37254901960785}, 1},    // 1.0 mark, drums 095
        {17538, 17538, {1, 7, 1.27214465552757}, 5},  // 1.8 mark, drums 171
        {30000, 17538, {1, 7, 1.27214465552757}, 5},  // held there
        {5000, 5000, {0, 4, 8.82887006942855}, -1},   // below the first row, drums 048
        {7812, 7812, {0, 7, 6.29022659647516}, 0},    // 0.8 mark
    };
    for (const char* module : epr_modules) {
        host::panel_host h;
        engine_gauge g = place_engine(h, module);
        ASSERT_EQ(g.own.size(), 2u);
        for (const reading& r : cases) {
            expect_reading(g, r);
        }
    }
}

// The bug is a needle pair on the same dial points as the EPR needle: bug value 0 on the 0.8 mark
// to 100 on the 1.8 mark.
TEST(PressureRatio, BugPairSitsBetweenTheDialsAndTheDrums) {
    host::panel_host h;
    engine_gauge g = place_engine(h, "pressure_ratio_a");
    ASSERT_EQ(g.own.size(), 2u);
    const auto* needle = reinterpret_cast<const needle_element*>(g.day_needle);
    int32_t offsets[] = {21, 18};
    uint32_t flags[] = {3, 7};
    for (int i = 0; i < 2; ++i) {
        const auto* b = reinterpret_cast<const needle_element*>(g.own[i]);
        EXPECT_EQ(b->header.kind, element_needle);
        EXPECT_EQ(b->header.resource_id, 0x7000);
        EXPECT_EQ(b->header.offset.x, offsets[i]);
        EXPECT_EQ(b->header.image_flags, flags[i]);
        EXPECT_EQ(b->var.token, 1);
        EXPECT_EQ(b->setting, 3);
        ASSERT_EQ(b->row_count, 6);
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(double(b->table[row].value), 20.0 * row);
            EXPECT_EQ(b->table[row].x, needle->table[row].x);
            EXPECT_EQ(b->table[row].y, needle->table[row].y);
        }
    }
}

TEST(PressureRatio, KnobHalvesMoveTheBugOneUnitPerClickAndRepeatWithinItsStops) {
    for (const char* module : epr_modules) {
        SCOPED_TRACE(module);
        host::panel_host h;
        engine_gauge g = place_engine(h, module);
        ASSERT_EQ(g.own.size(), 2u);
        g.update();
        EXPECT_EQ(bug(g), 60.0) << "the 1.4 mark at load";

        EXPECT_TRUE(g.click(increase_x, knob_y));
        g.update();
        EXPECT_EQ(bug(g), 61.0);
        EXPECT_TRUE(g.repeat(increase_x, knob_y));
        EXPECT_TRUE(g.repeat(260, 299));  // the right half's first column and last row
        g.update();
        EXPECT_EQ(bug(g), 63.0);
        EXPECT_TRUE(g.click(decrease_x, knob_y));
        EXPECT_TRUE(g.repeat(259, 220));  // the left half's last column
        g.update();
        EXPECT_EQ(bug(g), 61.0);

        for (int i = 0; i < 70; ++i) {
            g.repeat(decrease_x, knob_y);
        }
        g.update();
        EXPECT_EQ(bug(g), 0.0) << "stops at the 0.8 mark";
        EXPECT_TRUE(g.click(decrease_x, knob_y));
        g.update();
        EXPECT_EQ(bug(g), 0.0);
        EXPECT_TRUE(g.click(increase_x, knob_y));
        g.update();
        EXPECT_EQ(bug(g), 1.0);

        for (int i = 0; i < 120; ++i) {
            g.repeat(increase_x, knob_y);
        }
        g.update();
        EXPECT_EQ(bug(g), 100.0) << "stops at the 1.8 mark";

        // Outside the knob, and drags, move nothing.
        for (auto [x, y] : {std::pair{219, 260}, {151, 151}, {300, 260}, {260, 219}}) {
            EXPECT_FALSE(g.click(x, y)) << x << "," << y;
        }
        EXPECT_FALSE(g.drag(decrease_x, knob_y));
        g.update();
        EXPECT_EQ(bug(g), 100.0);
        EXPECT_TRUE(h.key_events().empty());
    }
}

TEST(PressureRatio, BugKeepsItsValueAcrossKillAndStartsAgainAtEachLoad) {
    host::panel_host h;
    engine_gauge g = place_engine(h, "pressure_ratio_b");
    ASSERT_EQ(g.own.size(), 2u);
    for (int i = 0; i < 3; ++i) {
        g.click(increase_x, knob_y);
    }
    g.kill();
    g.place_again();
    g.update();
    EXPECT_EQ(bug(g), 63.0);

    // Each module has its own bug.
    engine_gauge other = place_engine(h, "pressure_ratio_a");
    ASSERT_EQ(other.own.size(), 2u);
    other.update();
    EXPECT_EQ(bug(other), 60.0);

    h.unload(g.module_);
    engine_gauge again = place_engine(h, "pressure_ratio_b");
    ASSERT_EQ(again.own.size(), 2u);
    again.update();
    EXPECT_EQ(bug(again), 60.0);
}

}  // namespace
