// EGT indicator through the stand-in host: the readout that stops at 860 while the needle goes on,
// and the over-temperature lamp.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gauges/engines/common/tests/engine_test_support.h"

namespace {

using namespace engine_test;

const char* const egt_modules[] = {"exhaust_temp_a", "exhaust_temp_b"};

TEST(ExhaustTemp, ReadoutStopsAt860WhileTheNeedleRisesTo18574) {
    // Above the middle row the drums already hold at 860 (16385 reads 8, 6, 0) while the needle
    // keeps rising to the table's end at 18574; a raw 25000 holds the needle there.
    const reading cases[] = {
        {16383, 16383, {8, 5.8950259383582, 9.8950259383582}, 1},  // the middle point, 859.9
        {16385, 16385, {8, 6, 0}, -1},
        {17500, 17500, {8, 6, 0}, -1},  // the needle's clamp would read 975 on the drums' scale
        {18574, 18574, {8, 6, 0}, 2},
        {25000, 18574, {8, 6, 0}, 2},
        {0, 0, {0, 0, 0}, 0},
    };
    for (const char* module : egt_modules) {
        host::panel_host h;
        engine_gauge g = place_engine(h, module);
        // The lamp is the only element the EGT module adds to the common chain, so it is own[0].
        ASSERT_EQ(g.own.size(), 1u);
        for (const reading& r : cases) {
            expect_reading(g, r);
        }
    }
}

TEST(ExhaustTemp, LampLightsFrom18097AndGoesDarkBelowIt) {
    const double inf = std::numeric_limits<double>::infinity();
    // The threshold is inclusive: 18097 lights while 18096.999 stays dark. NaN and -inf stay dark
    // because the >= test fails for them.
    struct lamp_case {
        double raw;
        double picture;
    } cases[] = {
        {0, 0}, {18096.999, 0}, {18097, 1}, {18500, 1}, {1e300, 1}, {inf, 1}, {18096, 0}, {-inf, 0}, {std::nan(""), 0},
    };
    for (const char* module : egt_modules) {
        host::panel_host h;
        engine_gauge g = place_engine(h, module);
        ASSERT_EQ(g.own.size(), 1u);
        const auto* lamp = reinterpret_cast<const icon_element*>(g.own[0]);
        EXPECT_EQ(lamp->header.kind, element_icon);
        EXPECT_EQ(lamp->header.resource_id, 0x7000);
        EXPECT_EQ(lamp->header.position.x, 68);
        EXPECT_EQ(lamp->header.position.y, 89);
        EXPECT_EQ(lamp->header.image_flags, 7u);
        EXPECT_EQ(lamp->picture_count, 2);
        for (const lamp_case& c : cases) {
            SCOPED_TRACE(std::string(module) + " at " + std::to_string(c.raw));
            g.feed(c.raw);
            g.update();
            EXPECT_EQ(g.value(g.own[0]), c.picture);
            // Unlit is picture 0, the all-black key picture, not a hidden element.
            EXPECT_FALSE(host::panel_host::hidden(g.own[0]));
        }
        // Lit at a reading the drums show as 860.
        g.feed(18097);
        g.update();
        // At the threshold the drums still show 860, so the lamp lights without any change on the
        // readout.
        expect_readout(g.drums(), {8, 6, 0}, 1e-9, "lamp lit");
    }
}

TEST(ExhaustTemp, ClicksInTheKnobCornerDoNothing) {
    for (const char* module : egt_modules) {
        SCOPED_TRACE(module);
        host::panel_host h;
        engine_gauge g = place_engine(h, module);
        ASSERT_EQ(g.own.size(), 1u);
        // Neither click nor repeat acts at these points: the knob corner's region has no callback
        // rows, and the dial centre (151, 151) falls only in the whole-gauge help region.
        for (auto [x, y] : {std::pair{230, 260}, {290, 260}, {151, 151}}) {
            EXPECT_FALSE(g.click(x, y));
            EXPECT_FALSE(g.repeat(x, y));
        }
        const mouse_rect* rows = g.mouse_list();
        // The knob box is a region closed straight after by region_end, with no knob zones inside
        // it.
        EXPECT_EQ(rows[1].kind, mouse_region);
        EXPECT_EQ(rows[1].x, 220);
        EXPECT_EQ(rows[1].width, 80);
        EXPECT_EQ(rows[2].kind, mouse_region_end);
        EXPECT_TRUE(h.key_events().empty());
    }
}

}  // namespace
