// The seven engine builds through the stand-in host, without a master block: each loads under its
// own gauge name, follows only its own engine's variable and carries its build's data.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "gauges/engines/common/tests/engine_test_support.h"
#include "tests/kit/record_checks.h"

namespace {

using namespace engine_test;

// For each build, the test loads the module, places it, then drives one update, generate, draw and
// kill, checking the exact sequence of host services each step calls. The shipped check looks for
// the module name followed by a newline. If shipped.txt cannot be opened, the stream copy leaves
// the text empty, so every build reports "not shipped".
TEST(EngineBuilds, EachLoadsUnderItsOwnGaugeNameWithTheEngineRoutines) {
    std::ifstream shipped_file(host::panel_host::default_module_dir() + "/shipped.txt");
    std::stringstream shipped;
    shipped << shipped_file.rdbuf();
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        kit::bench g;
        g.load(b.module);
        kit::expect_header(g.header(), b.gauge_name, 50);
        EXPECT_NE(shipped.str().find(std::string(b.module) + "\n"), std::string::npos) << "not shipped";

        // Clearing the recorded calls first means the list holds only what placing the gauge
        // calls.
        g.host_.clear_service_calls();
        g.place_gauge(77);
        // Install registers no standalone variables; initialize opens the block, then the list.
        EXPECT_EQ(g.services(), (std::vector<std::string>{"element_list_install", "mouse_list_install",
                                                          "mouse_list_register", "element_list_initialize"}));
        // The 77 given to place_gauge must reach the host as the argument of element_list_install,
        // the first call.
        EXPECT_EQ(g.host_.service_calls()[0].argument, 77);
        EXPECT_TRUE(g.host_.registered_variables().empty());

        // Each build has one mouse region carrying its build's help id. Only the spool builds (N2
        // and N1) show the action cursor; the others show none.
        const mouse_rect* mouse = g.mouse_list();
        ASSERT_NE(mouse, nullptr);
        EXPECT_EQ(mouse->kind, mouse_region);
        EXPECT_EQ(mouse->help_id, b.help_id);
        EXPECT_EQ(mouse->cursor, b.kind == spool ? cursor_action : cursor_none);

        // The list now collects update, generate, plot, and then kill's two calls, so index 1 is
        // element_list_generate and must carry the 3 passed to generate.
        g.host_.clear_service_calls();
        g.update();
        EXPECT_EQ(g.host_.generate(g.gauge_, 3), 1);
        EXPECT_EQ(g.host_.draw(g.gauge_), 1);
        g.kill();
        EXPECT_EQ(g.services(),
                  (std::vector<std::string>{"element_list_update", "element_list_generate", "element_list_plot",
                                            "mouse_list_unregister", "element_list_kill"}));
        EXPECT_EQ(g.host_.service_calls()[1].argument, 3);
        // Unloading ends each pass, so the next build loads its own module fresh.
        g.host_.unload(g.module_);
    }
}

// Every N2, N1, EPR and EGT variable of all four engines is set to 12000, except this build's own,
// which is set to 0. The needle and drums must still read 0, which shows that no other variable
// feeds them. Setting the build's own variable to 12000 must then move both needles to exactly
// 12000.
TEST(EngineBuilds, OnlyTheirOwnEngineVariableMovesThem) {
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        host::panel_host h;
        engine_gauge g = place_engine(h, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        for (int32_t token : all_engine_tokens()) {
            h.set_f64(token, token == b.token ? 0.0 : 12000.0);
        }
        g.update();
        EXPECT_EQ(g.needle(), 0.0);
        expect_readout(g.drums(), {0, 0, 0}, 0.0, "others moved");
        if (b.kind == exhaust_temp) {
            // 18500 is above egt_lamp_threshold (18097) in engine_layout, so the lamp would light
            // if it followed the other EGT build's variable.
            h.set_f64(b.token == 144 ? 249 : 144, 18500.0);  // the other EGT build's engine over-temperature
            g.update();
            EXPECT_EQ(g.value(g.own[0]), 0.0) << "lamp lit by another engine";
        }

        h.set_f64(b.token, 12000.0);
        g.update();
        EXPECT_EQ(g.needle(), 12000.0);
        EXPECT_EQ(g.value(g.night_needle), 12000.0);
        // This only asks that some drum moved; the exact digits are checked elsewhere.
        EXPECT_GT(g.drums().hundreds + g.drums().tens + g.drums().units, 0.0);
    }
}

// The needle's value follows the raw reading unchanged up to the build's clamp, and is held at the
// clamp for anything above it, including 1e300 and infinity. Values below the table (-40) are not
// raised.
TEST(EngineBuilds, NeedlesFollowTheReadingUpToTheirClampAndPassNaNThrough) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        host::panel_host h;
        engine_gauge g = place_engine(h, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        struct row {
            double raw;
            double needle;
        } rows[] = {
            {0.0, 0.0},
            {1234.5, 1234.5},
            {-40.0, -40.0},  // below the table: the host holds it at the first row
            {b.needle_clamp, b.needle_clamp},
            {b.needle_clamp + 0.001, b.needle_clamp},
            {1e300, b.needle_clamp},
            {inf, b.needle_clamp},
        };
        for (const row& r : rows) {
            g.feed(r.raw);
            g.update();
            EXPECT_EQ(g.needle(), r.needle) << "raw " << r.raw;
            EXPECT_EQ(g.value(g.night_needle), r.needle) << "raw " << r.raw;
        }
        // NaN passes through to both needles, but the drums show zeros for it.
        g.feed(std::nan(""));
        g.update();
        EXPECT_TRUE(std::isnan(g.needle()));
        EXPECT_TRUE(std::isnan(g.value(g.night_needle)));
        expect_readout(g.drums(), {0, 0, 0}, 0.0, "NaN");
    }
}

// The expected digits come from readout_top. N2's 107 gives whole 107, hundreds 1, tens 107/10%10
// = 0, units 107 - 100 = 7. EPR's 171.27 gives 1, 7, 1.27. Each build's top has a units value
// below 9, so no rolling enters the expected tens.
TEST(EngineBuilds, DrumsHoldAtTheReadoutClampAboveIt) {
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        host::panel_host h;
        engine_gauge g = place_engine(h, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        double top = b.readout_top;
        int32_t whole = static_cast<int32_t>(top);
        readout want = {static_cast<double>(whole / 100), static_cast<double>(whole / 10 % 10),
                        top - 10.0 * (whole / 10)};
        // The clamp itself, one above it and 1e9 must all give the same readout, on the day and
        // the night drums alike.
        for (double raw : {b.needle_clamp, b.needle_clamp + 1.0, 1e9}) {
            g.feed(raw);
            g.update();
            expect_readout(g.drums(), want, 1e-9, "day");
            expect_readout(g.night_drums(), want, 1e-9, "night");
        }
        g.feed(-250.0);
        g.update();
        expect_readout(g.drums(), {0, 0, 0}, 0.0, "negative reading");
    }
}

// The element data a host reads: chain order, pictures, places, flags, failure lists, the build's
// needle word and its kind's table, drum ranges.
TEST(EngineBuilds, CarryTheCommonChainWithTheirBuildData) {
    // Row count and first and last raw values of a needle table.
    struct table_ends {
        int32_t rows;
        double first;
        double last;
    };
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        host::panel_host h;
        engine_gauge g = place_engine(h, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        // Own elements: none for N1 and N2, the bug pair for EPR, the lamp for EGT.
        ASSERT_EQ(g.own.size(), b.kind == spool ? 0u : b.kind == pressure_ratio ? 2u : 1u);
        g.update();

        // The night copies carry flags 5 and 7 where the day copies carry 1 and 3. The hidden bit
        // is masked off when comparing, because the day/night step sets it.
        struct expected {
            element_header* e;
            int32_t kind;
            int32_t id;
            int32_t x;
            int32_t y;
            uint32_t flags;
        } elements[] = {
            {g.day_dial, element_static_image, 0x1000, 0, 0, 1},
            {g.night_dial, element_static_image, 0x4000, 0, 0, 5},
            {g.day_units, element_moving_image, 0x3000, 175, 227, 3},
            {g.day_tens, element_moving_image, 0x3000, 139, 227, 3},
            {g.day_hundreds, element_moving_image, 0x3000, 106, 227, 3},
            {g.night_units, element_moving_image, 0x6000, 175, 227, 7},
            {g.night_tens, element_moving_image, 0x6000, 139, 227, 7},
            {g.night_hundreds, element_moving_image, 0x6000, 106, 227, 7},
            {g.day_needle, element_needle, 0x2000, 151, 151, 3},
            {g.night_needle, element_needle, 0x5000, 151, 151, 7},
        };
        for (const expected& x : elements) {
            EXPECT_EQ(x.e->kind, x.kind);
            EXPECT_EQ(x.e->resource_id, x.id);
            EXPECT_EQ(x.e->position.x, x.x);
            EXPECT_EQ(x.e->position.y, x.y);
            EXPECT_EQ(x.e->image_flags & ~image_hidden, x.flags) << "element " << std::hex << x.id;
            const gauge_header* owner = x.e->gauge;
            EXPECT_EQ(owner, g.header());
            const failure_row* f = x.e->failure_list;
            // Static images have no failure list. Drums and needles have rows with keys 2 then 1,
            // both with action 2, ended by a row with key 0.
            if (x.kind == element_static_image) {
                EXPECT_EQ(f, nullptr);
            } else {
                ASSERT_NE(f, nullptr);
                EXPECT_TRUE(f[0].key == 2 && f[0].action == 2 && f[1].key == 1 && f[1].action == 2 && f[2].key == 0);
            }
        }
        // Each element's next list holds exactly the following element and then nullptr, so the
        // tree is a single chain in drawing order.
        for (size_t i = 0; i + 1 < g.tree.size(); ++i) {
            element_header** next = g.tree[i]->next_element_list;
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next[0], g.tree[i + 1]) << "a chain, element " << i;
            EXPECT_EQ(next[1], nullptr);
        }

        // These ends match engine_layout's tables. N2 is told apart from N1 by its clamp of 16998,
        // and its last row (16988) lies just below that clamp.
        table_ends ends = b.kind == pressure_ratio  ? table_ends{6, 7812, 17538}
                          : b.kind == exhaust_temp  ? table_ends{3, 0, 18574}
                          : b.needle_clamp == 16998 ? table_ends{6, 0, 16988}
                                                    : table_ends{7, 0, 17150};
        for (element_header* e : {g.day_needle, g.night_needle}) {
            auto* n = reinterpret_cast<needle_element*>(e);
            EXPECT_EQ(n->var.token, b.token);
            EXPECT_EQ(n->setting, b.needle_setting);
            // The hub point (21, 21) and second point (125, 21) are needle_offset and
            // needle_second from engine_layout.
            EXPECT_EQ(n->header.offset.x, 21);
            EXPECT_EQ(n->header.offset.y, 21);
            EXPECT_EQ(n->second_point.x, 125);
            EXPECT_EQ(n->second_point.y, 21);
            ASSERT_EQ(n->row_count, ends.rows);
            EXPECT_EQ(double(n->table[0].value), ends.first);
            EXPECT_EQ(double(n->table[ends.rows - 1].value), ends.last);
        }
        // All six drums move only in Y, with the build's own variable over 0 to 10.2
        // (drum_range_max). The X variable is token 0 with a range of 0 to 0.
        for (element_header* e :
             {g.day_units, g.day_tens, g.day_hundreds, g.night_units, g.night_tens, g.night_hundreds}) {
            auto* m = reinterpret_cast<moving_image_element*>(e);
            EXPECT_EQ(m->x_var.token, 0);
            EXPECT_EQ(double(m->x_min), 0.0);
            EXPECT_EQ(double(m->x_max), 0.0);
            EXPECT_EQ(g.value(e, 0), 1.0);
            EXPECT_EQ(m->y_var.token, b.token);
            EXPECT_EQ(double(m->y_min), 0.0);
            EXPECT_EQ(double(m->y_max), 10.2);
        }
    }
}

// With no master block, every element is visible as declared. From the first frame on, each day
// copy stays shown and each night copy hidden, and the EGT lamp is never hidden.
TEST(EngineBuilds, WithoutAMasterBlockTheFirstUpdateShowsTheDaySetForGood) {
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        host::panel_host h;
        engine_gauge g = place_engine(h, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        for (element_header* e : g.tree) {
            EXPECT_FALSE(host::panel_host::hidden(e)) << "hidden as declared";
        }
        for (int frame = 0; frame < 3; ++frame) {
            h.frame();
            for (auto [day, night] : g.pairs()) {
                EXPECT_FALSE(host::panel_host::hidden(day)) << "frame " << frame;
                EXPECT_TRUE(host::panel_host::hidden(night)) << "frame " << frame;
            }
            if (b.kind == exhaust_temp) {
                EXPECT_FALSE(host::panel_host::hidden(g.own[0])) << "lamp";
            }
        }
    }
}

}  // namespace
