// The seven engine modules drawn by the stand-in host from the values they give it: the needle
// lies along its table's angle for the reading fed in, and the drums show their digits. Frames are
// also written to engine_previews/ in the test's folder, to look at.
#include "host/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>

#include "gauges/engines/common/tests/engine_test_support.h"
#include "tests/kit/frames.h"

namespace {

using namespace engine_test;

struct render_case {
    const char* module;
    int row_a;  // two table rows far apart on the dial
    int row_b;
    double same_digit_raw;  // a reading whose hundreds and tens drums show the same digit
};

const render_case cases[] = {
    {"core_speed_a", 1, 4, 874},       {"fan_speed_a", 1, 5, 874},        {"fan_speed_b", 2, 5, 874},
    {"pressure_ratio_a", 0, 4, 11418}, {"pressure_ratio_b", 1, 5, 11418}, {"exhaust_temp_a", 0, 2, 8392},
    {"exhaust_temp_b", 0, 1, 8392},
};

host::rgba_image frame(engine_gauge& g, double raw) {
    g.feed(raw);
    g.frame();
    return kit::rendered(g);
}

// How many of the points along the ray from the dial centre towards a dial point, 40 to 100 pixels
// out, differ between the two frames.
int differing_on_ray(const host::rgba_image& a, const host::rgba_image& b, const nonlinearity_row& towards) {
    double dx = towards.x - 151.0;
    double dy = towards.y - 151.0;
    double length = std::sqrt(dx * dx + dy * dy);
    int differing = 0;
    for (int r = 40; r <= 100; r += 5) {
        int x = static_cast<int>(std::lround(151.0 + dx / length * r));
        int y = static_cast<int>(std::lround(151.0 + dy / length * r));
        differing += a.at(x, y) != b.at(x, y) ? 1 : 0;
    }
    return differing;
}

// Whether drum window a in frame fa looks exactly like drum window b in frame fb.
bool same_window(const host::rgba_image& fa, const element_header* a, const host::rgba_image& fb,
                 const element_header* b) {
    for (int y = 0; y < 44; ++y) {
        for (int x = 0; x < 26; ++x) {
            if (fa.at(a->position.x + x, a->position.y + y) != fb.at(b->position.x + x, b->position.y + y)) {
                return false;
            }
        }
    }
    return true;
}

TEST(EngineRendering, NeedleLiesAlongTheTableAngleOfTheReadingFedIn) {
    for (const render_case& c : cases) {
        SCOPED_TRACE(c.module);
        host::panel_host h;
        ASSERT_TRUE(h.master_create());
        h.master_write(offsetof(master_block, night_lighting), 0);
        engine_gauge g = place_engine(h, c.module);
        ASSERT_NE(g.day_needle, nullptr);
        const nonlinearity_row* table = reinterpret_cast<const needle_element*>(g.day_needle)->table;
        const nonlinearity_row& a = table[c.row_a];
        const nonlinearity_row& b = table[c.row_b];
        host::rgba_image at_a = frame(g, a.value);
        host::rgba_image at_b = frame(g, b.value);
        // Where the needle lies in one frame, the dial shows in the other.
        EXPECT_GE(differing_on_ray(at_a, at_b, a), 11) << "towards row " << c.row_a;
        EXPECT_GE(differing_on_ray(at_a, at_b, b), 11) << "towards row " << c.row_b;
        // A direction the needle takes in neither frame looks the same in both.
        nonlinearity_row away = {2 * 151 - (a.x + b.x) / 2, 2 * 151 - (a.y + b.y) / 2, 0, {0, 0}};
        EXPECT_LE(differing_on_ray(at_a, at_b, away), 1);

        std::filesystem::create_directories("engine_previews");
        host::write_png(at_a, "engine_previews/" + std::string(c.module) + "_day.png");
        h.master_write(offsetof(master_block, night_lighting), 1);
        host::write_png(frame(g, c.same_digit_raw), "engine_previews/" + std::string(c.module) + "_night.png");
        h.unload(g.module_);
    }
}

TEST(EngineRendering, DrumWindowsShowTheDigitsOfTheirValues) {
    for (const render_case& c : cases) {
        SCOPED_TRACE(c.module);
        host::panel_host h;
        ASSERT_TRUE(h.master_create());
        h.master_write(offsetof(master_block, night_lighting), 0);
        engine_gauge g = place_engine(h, c.module);
        ASSERT_NE(g.day_needle, nullptr);
        host::rgba_image f = frame(g, c.same_digit_raw);
        readout d = g.drums();
        ASSERT_EQ(d.hundreds, d.tens);
        ASSERT_NE(d.units, std::floor(d.units));
        EXPECT_TRUE(same_window(f, g.day_hundreds, f, g.day_tens)) << "the same digit, drawn the same";
        EXPECT_FALSE(same_window(f, g.day_tens, f, g.day_units)) << "units " << d.units << " drawn as tens " << d.tens;
        // A reading three times as high moves the tens drum on to another digit.
        host::rgba_image higher = frame(g, c.same_digit_raw * 3);
        EXPECT_NE(g.drums().tens, d.tens);
        EXPECT_FALSE(same_window(f, g.day_tens, higher, g.day_tens));
        h.unload(g.module_);
    }
}

}  // namespace
