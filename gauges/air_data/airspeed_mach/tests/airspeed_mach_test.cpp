// The airspeed and Mach indicator through the stand-in host with the master block present: its
// records as tables, the pointers' caps, the fixed markers, the Mach window, day and night.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "airspeed_fixture.h"

namespace {

// Byte offsets of the master block's words, as create_block and write_word take them.
constexpr uint32_t night_word = offsetof(master_block, night_lighting);
constexpr uint32_t power_word = offsetof(master_block, panel_power);

class airspeed_connected : public airspeed {
 protected:
    void SetUp() override {
        // The block is written before place(), giving day lighting and panel power on from the
        // start.
        ASSERT_TRUE(create_block({{night_word, 0}, {power_word, 1}}));
        place();
    }
};

// ---- records ----

TEST_F(airspeed_connected, HeaderAndVariables) {
    kit::expect_header(header(), "airspeed_mach", 50);
    EXPECT_EQ(roots().size(), 1u);
    // The two registered variables, in install order.
    EXPECT_EQ(registered_tokens(), (std::vector<int32_t>{279, 10}));
    // The host's query of the gauge gives 12, as many as the element rows below.
    EXPECT_EQ(host_.query(gauge_), 12);
}

// One expected element in drawing order; failures holds the first two fields of each failure row,
// without the all-zero end row.
struct element_row {
    int32_t kind;
    int32_t resource;
    int32_t offset_x, offset_y;
    uint32_t flags;
    int32_t token;
    int32_t second_x, second_y;
    std::vector<std::pair<int32_t, int32_t>> failures;
};

// The four marker rows are alike and carry token 0, since marker_source sets no token; the string
// row has no bitmap (-1).
const std::vector<element_row> element_table = {
    {element_static_image, 101, 0, 0, 1, 0, 0, 0, {}},
    {element_static_image, 109, 0, 0, 5, 0, 0, 0, {}},
    {element_string, -1, 0, 0, 6, 64, 0, 0, {{6, 2}, {1, 2}}},
    {element_needle, 103, 21, 21, 3, 61, 115, 21, {{6, 2}, {3, 2}}},
    {element_needle, 110, 21, 21, 7, 61, 115, 21, {{6, 2}, {3, 2}}},
    {element_needle, 104, 21, 21, 3, 63, 115, 21, {}},
    {element_needle, 102, 21, 21, 7, 63, 115, 21, {}},
    {element_needle, 105, -100, 6, 7, 116, 22, 12, {}},
    {element_needle, 107, -120, 7, 3, 0, 35, 7, {}},
    {element_needle, 107, -120, 7, 3, 0, 35, 7, {}},
    {element_needle, 107, -120, 7, 3, 0, 35, 7, {}},
    {element_needle, 107, -120, 7, 3, 0, 35, 7, {}},
};

TEST_F(airspeed_connected, ElementChainAsDeclared) {
    const std::vector<element_header*> all = elements();
    ASSERT_EQ(all.size(), element_table.size());
    kit::expect_chain(all);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const element_row& want = element_table[i];
        const element_header* e = all[i];
        EXPECT_EQ(e->kind, want.kind);
        EXPECT_EQ(e->resource_id, want.resource);
        EXPECT_EQ(e->offset.x, want.offset_x);
        EXPECT_EQ(e->offset.y, want.offset_y);
        // The hidden bit is masked off because the day and night step sets and clears it.
        EXPECT_EQ(e->image_flags & ~image_hidden, want.flags);
        EXPECT_EQ(e->gauge, header());
        kit::expect_failures(e->failure_list, want.failures);
        if (want.kind == element_needle) {
            const auto* n = reinterpret_cast<const needle_element*>(e);
            EXPECT_EQ(e->position.x, 151);
            EXPECT_EQ(e->position.y, 151);
            EXPECT_EQ(n->var.token, want.token);
            EXPECT_NE(n->callback, nullptr);
            EXPECT_EQ(n->second_point.x, want.second_x);
            EXPECT_EQ(n->second_point.y, want.second_y);
            EXPECT_EQ(n->setting, 6);
            // Every needle carries the same four-point speed table the dial's scale is drawn from.
            kit::expect_table(n, {{0, 151, 20}, {60, 172, 30}, {280, 46, 202}, {450, 103, 20}});
        } else {
            EXPECT_EQ(e->position.x, want.kind == element_string ? 105 : 0);
            EXPECT_EQ(e->position.y, want.kind == element_string ? 82 : 0);
        }
    }
    // every needle its own table; the white pointers share their failure list
    for (int i = pointer_day; i < static_cast<int>(all.size()); ++i) {
        for (int j = i + 1; j < static_cast<int>(all.size()); ++j) {
            EXPECT_NE(as<needle_element>(i)->table, as<needle_element>(j)->table) << i << " " << j;
        }
    }
    // Both white pointers point at the one pointer_failures array.
    EXPECT_EQ(element(pointer_day)->failure_list, element(pointer_night)->failure_list);

    const auto* s = reinterpret_cast<const string_element*>(element(mach_window));
    // Only the first variable slot carries the Mach token.
    EXPECT_EQ(s->vars[1].token, 0);
    EXPECT_EQ(s->vars[2].token, 0);
    EXPECT_NE(s->callback, nullptr);
    EXPECT_EQ(s->box_width, 92);
    EXPECT_EQ(s->box_height, 35);
    EXPECT_EQ(s->text_colour, 0xFFFFFFu);
    EXPECT_EQ(s->background_colour, 0u);
    EXPECT_STREQ(s->font, "QUARTZ");
    EXPECT_EQ(s->font_weight, 400);
    EXPECT_EQ(s->char_set, 1);
    EXPECT_EQ(s->format, 0x25u);
    EXPECT_EQ(s->char_count, 4);
}

TEST_F(airspeed_connected, NothingToClick) {
    // A single region over the whole gauge giving help 0xa003, sized by the host; no row sends an
    // event.
    kit::expect_mouse_rows(mouse_list(),
                           {
                               {mouse_region, 0, 0, 0, 0, cursor_none, 0xa003, 0, 0, false},
                               {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, false},
                               {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, false},
                           },
                           kit::first_row::sized_by_host);
    // A click at the dial centre must raise no key event.
    click(151, 151);
    EXPECT_TRUE(host_.key_events().empty());
}

// ---- pointers ----

struct cap_case {
    int index;
    int32_t token;
    double in;
    double out;
};

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The cap is strict: 400 stays, 400.5 and infinity become 400; there is no lower cap, so -20 and
// -1e300 pass unchanged.
const cap_case cap_cases[] = {
    {pointer_day, airspeed_token, 400, 400},
    {pointer_day, airspeed_token, 400.5, 400},
    {pointer_day, airspeed_token, 1000, 400},
    {pointer_day, airspeed_token, 399.9, 399.9},
    {pointer_day, airspeed_token, -20, -20},
    {pointer_night, airspeed_token, 401, 400},
    {pointer_day, airspeed_token, inf, 400},
    {max_pointer_day, max_speed_token, 340.2, 340},
    {max_pointer_night, max_speed_token, 340, 340},
    {max_pointer_day, max_speed_token, 250, 250},
    {max_pointer_day, max_speed_token, -1e300, -1e300},
    {lozenge, lozenge_token, 400.5, 400},
    {lozenge, lozenge_token, 150, 150},
    {lozenge, lozenge_token, -3, -3},
};

class caps : public airspeed_connected, public ::testing::WithParamInterface<cap_case> {};

TEST_P(caps, StrictlyAboveTheCapBecomesIt) {
    const cap_case& c = GetParam();
    host_.set_f64(c.token, c.in);
    update();
    // The value the needle shows.
    EXPECT_EQ(value(c.index), c.out);
    // The capped value is also stored back in the record's variable.
    EXPECT_EQ(as<needle_element>(c.index)->var.value.f64, c.out) << "written back";
}

INSTANTIATE_TEST_SUITE_P(Airspeed, caps, ::testing::ValuesIn(cap_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

// NaN compares false with the cap, so capped() returns it as it came.
TEST_F(airspeed_connected, NotANumberReachesThePointerUnchanged) {
    host_.set_f64(airspeed_token, nan);
    update();
    EXPECT_TRUE(std::isnan(value(pointer_day)));
}

TEST_F(airspeed_connected, MarkersStandAtTheirFixedSpeeds) {
    // The markers' records read token 0, so giving it 77 checks that each callback replaces what
    // was read with its fixed speed.
    host_.set_f64(0, 77.0);  // their records' token
    update();
    const double speeds[] = {165, 185, 195, 245};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(value(first_marker + k), speeds[k]);
        EXPECT_EQ(as<needle_element>(first_marker + k)->var.value.f64, speeds[k]);
    }
}

// ---- Mach window ----

struct mach_case {
    double in;
    const char* text;
    double returned;
};

// Traced: 21000 % 20480 = 520 and 100 * 520 / 20480 = 2, "0.02"; 2147483647 % 20480 = 12287 gives
// 59; 1e10 % 20480 = 5120 gives 25; -0.5 passes the -1 test and truncates to 0; 1e300 lies beyond
// the 64-bit range and shows dashes.
const mach_case mach_cases[] = {
    {16384, "0.80", 16384},
    {20479, "0.99", 20479},
    {20480, "0.00", 0},
    {21000, "0.02", 520},
    {204, "0.00", 204},
    {205, "0.01", 205},
    {0, "0.00", 0},
    {16383.9, "0.79", 16383},
    {40960 + 16794, "0.82", 16794},
    {16793.6, "0.81", 16793},  // Mach 0.82 exactly: both steps truncate
    // the integer part in 64 bits: large values keep to the same steps
    {2147483647.0, "0.59", 12287},
    {2147483648.0, "0.60", 12288},
    {1e10, "0.25", 5120},
    // a negative integer part, or none in 64 bits, shows dashes and returns 0
    {-0.5, "0.00", 0},
    {-1, "-.--", 0},
    {-205, "-.--", 0},
    {-2048, "-.--", 0},
    {-1e10, "-.--", 0},
    {nan, "-.--", 0},
    {inf, "-.--", 0},
    {-inf, "-.--", 0},
    {1e300, "-.--", 0},
};

class mach : public airspeed_connected, public ::testing::WithParamInterface<mach_case> {};

TEST_P(mach, WindowShowsTheHundredths) {
    const mach_case& c = GetParam();
    host_.set_f64(mach_token, c.in);
    update();
    EXPECT_EQ(text(mach_window), c.text);
    // The callback's return value, the Mach number modulo one unit, or 0 where dashes are shown.
    EXPECT_EQ(value(mach_window), c.returned);
}

INSTANTIATE_TEST_SUITE_P(Airspeed, mach, ::testing::ValuesIn(mach_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

// Values whose full text would overrun four characters; the dashes "-.--" are exactly four and
// other text is shown only where it fits.
TEST_F(airspeed_connected, MachWindowNeverExceedsItsFourCharacters) {
    const auto* s = reinterpret_cast<const string_element*>(element(mach_window));
    // An update first, so the element's text is checked to be present before the callback is
    // called directly.
    update();
    ASSERT_NE(s->text, nullptr);
    for (double v : {-1.0, -16384.0, -20479.0, nan, inf, -inf, 1e300, 4294967296.0}) {
        SCOPED_TRACE(v);
        // Called directly rather than through a token, the callback writes the element's text as
        // in an update.
        s->callback(v);
        EXPECT_LE(std::strlen(s->text), 4u);
    }
}

// ---- day and night ----

TEST_F(airspeed_connected, NightSwapsThePairsAndPowerIsNotConsulted) {
    const int pairs[][2] = {{dial_day, dial_night}, {pointer_day, pointer_night}, {max_pointer_day, max_pointer_night}};
    // Elements with no night twin stay shown in both lightings.
    const int both[] = {mach_window, lozenge, first_marker, first_marker + 1, first_marker + 2, first_marker + 3};
    // Panel power is cleared, yet the pointer still reads 250: the master block is consulted only
    // for lighting.
    write_word(power_word, 0);
    host_.set_f64(airspeed_token, 250);
    update();
    EXPECT_EQ(value(pointer_day), 250.0) << "unpowered, the pointer still reads";
    for (auto [day, night] : pairs) {
        EXPECT_FALSE(hidden(day));
        EXPECT_TRUE(hidden(night));
    }
    // A nonzero night word hides each day element and shows its night twin.
    write_word(night_word, 9);
    update();
    for (auto [day, night] : pairs) {
        EXPECT_TRUE(hidden(day));
        EXPECT_FALSE(hidden(night));
    }
    for (int i : both) {
        EXPECT_FALSE(hidden(i)) << i;
    }
}

}  // namespace
