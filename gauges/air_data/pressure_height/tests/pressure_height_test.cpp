// The barometric altimeter through the stand-in host with the master block present: its records
// as tables, the needle's turn, the drums, the baro windows, the knob's events, the FAILURE flag,
// day and night.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "altimeter_fixture.h"

namespace {

// Byte offset of the night-lighting word inside the master block, used both to seed the block and
// to switch lighting with write_word.
constexpr uint32_t night_word = offsetof(master_block, night_lighting);

// Fixture for every test in this file: the master block exists before the gauge is placed, and its
// night word starts at 0, so each test begins in day lighting unless it writes that word.
class altimeter_connected : public altimeter {
 protected:
    void SetUp() override {
        // ASSERT rather than EXPECT: if the block cannot be made, SetUp stops before place() and
        // the test does not run against a gauge without a block.
        ASSERT_TRUE(create_block({{night_word, 0}}));
        place();
    }
};

// ---- records ----

TEST_F(altimeter_connected, HeaderAndVariables) {
    kit::expect_header(header(), "pressure_height", 50);
    EXPECT_EQ(roots().size(), 1u);
    // Order matters: the tokens must be registered exactly as 279 then 10.
    EXPECT_EQ(registered_tokens(), (std::vector<int32_t>{279, 10}));
    EXPECT_EQ(host_.query(gauge_), 16);
}

// One expected record per element, in chain order; each day row is followed by its night row.
struct element_row {
    int32_t kind;
    int32_t resource;
    int32_t x, y;
    // Compared with the hidden bit masked off, so the check holds whatever visibility the last
    // update left.
    uint32_t flags;
    int32_t token;  // needle, icon, string: the source; moving image: Y source
    double y_max;   // moving images
    int failures;   // 0 none, 1 drum list, 2 needle list
};

// Rows pair up as day copy then night copy, with flags 3 (or 1) against 7 (or 5). The three digit
// drums share resources 106 and 110 and differ only in x (148, 101, 75), while the pair drum has
// its own images and a y range of 100 instead of 110.
const element_row element_table[] = {
    {element_static_image, 101, 0, 0, 1, 0, 0, 0},       {element_static_image, 102, 0, 0, 5, 0, 0, 0},
    {element_string, -1, 70, 198, 6, 75, 0, 0},          {element_string, -1, 160, 198, 6, 76, 0, 0},
    {element_moving_image, 114, 168, 86, 3, 74, 100, 1}, {element_moving_image, 118, 168, 86, 7, 74, 100, 1},
    {element_moving_image, 106, 148, 86, 3, 74, 110, 1}, {element_moving_image, 110, 148, 86, 7, 74, 110, 1},
    {element_moving_image, 106, 101, 86, 3, 74, 110, 1}, {element_moving_image, 110, 101, 86, 7, 74, 110, 1},
    {element_moving_image, 106, 75, 86, 3, 74, 110, 1},  {element_moving_image, 110, 75, 86, 7, 74, 110, 1},
    {element_needle, 103, 151, 151, 3, 74, 0, 2},        {element_needle, 104, 151, 151, 7, 74, 0, 2},
    {element_icon, 105, 70, 85, 3, 286, 0, 0},           {element_icon, 105, 70, 85, 7, 286, 0, 0},
};

TEST_F(altimeter_connected, ElementChainAsDeclared) {
    const std::vector<element_header*> all = elements();
    ASSERT_EQ(all.size(), std::size(element_table));
    kit::expect_chain(all);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const element_row& want = element_table[i];
        const element_header* e = all[i];
        EXPECT_EQ(e->kind, want.kind);
        EXPECT_EQ(e->resource_id, want.resource);
        EXPECT_EQ(e->position.x, want.x);
        EXPECT_EQ(e->position.y, want.y);
        // Only the image flags are masked; every other field must match the row exactly.
        EXPECT_EQ(e->image_flags & ~image_hidden, want.flags);
        EXPECT_EQ(e->gauge, header());
        // Needles alone carry a non-zero offset (13, 13), which the needle branch checks instead.
        if (want.kind != element_needle) {
            EXPECT_EQ(e->offset.x, 0);
            EXPECT_EQ(e->offset.y, 0);
        }
        switch (want.failures) {
            case 1:
                kit::expect_failures(e->failure_list, {{7, 1}, {3, 2}, {1, 1}});
                // Compared by pointer: every drum row must hold the very list the pair drum holds,
                // not an equal copy.
                EXPECT_EQ(e->failure_list, element(pair_day)->failure_list) << "one drum list";
                break;
            case 2:
                kit::expect_failures(e->failure_list, {{7, 2}, {3, 2}});
                break;
            default:
                EXPECT_EQ(e->failure_list, nullptr);
        }
        if (want.kind == element_moving_image) {
            const auto* m = reinterpret_cast<const moving_image_element*>(e);
            EXPECT_EQ(m->x_var.token, 0);
            EXPECT_NE(m->x_callback, nullptr);
            EXPECT_EQ(m->x_min, 0.0);
            EXPECT_EQ(m->x_max, 0.0);
            EXPECT_EQ(m->y_var.token, want.token);
            EXPECT_NE(m->y_callback, nullptr);
            EXPECT_EQ(m->y_min, 0.0);
            EXPECT_EQ(m->y_max, want.y_max);
        } else if (want.kind == element_needle) {
            const auto* n = reinterpret_cast<const needle_element*>(e);
            EXPECT_EQ(n->var.token, want.token);
            EXPECT_NE(n->callback, nullptr);
            EXPECT_EQ(e->offset.x, 13);
            EXPECT_EQ(e->offset.y, 13);
            EXPECT_EQ(n->second_point.x, 100);
            EXPECT_EQ(n->second_point.y, 13);
            EXPECT_EQ(n->setting, 0);
            // The entries for 0 and 1000 are the same, so the scale closes on itself and one turn
            // spans 1000 feet.
            kit::expect_table(n, {{0, 151, 36}, {500, 151, 265}, {1000, 151, 36}});
        } else if (want.kind == element_icon) {
            const auto* c = reinterpret_cast<const icon_element*>(e);
            EXPECT_EQ(c->var.token, want.token);
            EXPECT_NE(c->callback, nullptr);
            EXPECT_EQ(c->picture_count, 1);
        }
    }
    // Distinct pointers: each needle must own its table, even though both tables hold the same
    // entries.
    EXPECT_NE(reinterpret_cast<needle_element*>(element(needle_day))->table,
              reinterpret_cast<needle_element*>(element(needle_night))->table);
    // each digit drum's pair shares its callback; the three digit drums differ
    auto y_callback = [&](int i) { return reinterpret_cast<moving_image_element*>(element(i))->y_callback; };
    EXPECT_EQ(y_callback(hundreds_day), y_callback(hundreds_night));
    EXPECT_NE(y_callback(hundreds_day), y_callback(thousands_day));
    EXPECT_NE(y_callback(thousands_day), y_callback(ten_thousands_day));
}

struct window_row {
    int index;
    int32_t token;
    uint32_t background;
};

TEST_F(altimeter_connected, BaroWindowsAsDeclared) {
    // Both windows are checked field by field. Only the token and the background differ: 0x070707
    // for millibars and black for inches.
    for (window_row w : {window_row{millibar_window, 75, 0x070707}, window_row{inch_window, 76, 0x000000}}) {
        SCOPED_TRACE(w.index);
        const auto* s = reinterpret_cast<const string_element*>(element(w.index));
        EXPECT_EQ(s->vars[0].token, w.token);
        EXPECT_EQ(s->vars[1].token, 0);
        EXPECT_EQ(s->vars[2].token, 0);
        EXPECT_NE(s->callback, nullptr);
        EXPECT_EQ(s->box_width, 73);
        EXPECT_EQ(s->box_height, 25);
        EXPECT_EQ(s->text_colour, 0xFFFFFFu);
        EXPECT_EQ(s->background_colour, w.background);
        EXPECT_STREQ(s->font, "Glass Gauge");
        EXPECT_EQ(s->font_weight, 400);
        EXPECT_EQ(s->char_set, 1);
        EXPECT_EQ(s->format, 0x25u);
        // Five characters is the width that the baro cases' dash rule relies on.
        EXPECT_EQ(s->char_count, 5);
        EXPECT_EQ(s->zero_a, 0u);
        EXPECT_EQ(s->zero_b, 0u);
    }
}

TEST_F(altimeter_connected, KnobRaisesTheBaroEvents) {
    // The first row's size comes from the host, so only its other fields are compared. The down
    // zone spans x 10 to 40 and the up zone x 40 to 70, both from y 240 with a height of 60.
    kit::expect_mouse_rows(mouse_list(),
                           {
                               {mouse_region, 0, 0, 0, 0, cursor_none, 0xa101, 0, 0, false},
                               {mouse_child, 10, 240, 30, 60, cursor_decrease, 0, mouse_click | mouse_repeat, 0, true},
                               {mouse_child, 40, 240, 30, 60, cursor_increase, 0, mouse_click | mouse_repeat, 0, true},
                               {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, false},
                               {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, false},
                           },
                           kit::first_row::sized_by_host);
    // (25, 270) lies in the down zone, so the click and the repeat each raise 65884.
    click(25, 270);  // down
    repeat(25, 270);
    click(55, 250);  // up
    // (69, 299) sits in the up zone's far corner and still counts, giving the second 65883.
    repeat(69, 299);
    // Both remaining points miss: x 75 is right of the up zone and y 235 is above both zones. So
    // exactly four events are expected.
    click(75, 270);  // beside the knob
    click(25, 235);
    using keys = std::vector<std::pair<uint32_t, int32_t>>;
    EXPECT_EQ(events(), (keys{{65884, 0}, {65884, 0}, {65883, 0}, {65883, 0}}));
}

// ---- needle and drums ----

struct altitude_case {
    // Feet in. Out come the needle value and the y value of each drum: the ten-thousands,
    // thousands and hundreds drums and the tens-and-units pair drum.
    double feet;
    double needle;
    double ten_thousands, thousands, hundreds, tens_units;
};

// Traced cases: 12700 puts the needle at 700, the remainder past whole thousands. -250 wraps to
// 750, while the pair drum shows -50. Below 1000 feet the thousands and ten-thousands drums stand
// at 110, the top of their range. 99.9 gives the pair drum 99, yet the needle keeps 99.9.
const altitude_case altitude_cases[] = {
    {12700, 700, 10, 20, 70, 0},      {12700.5, 700.5, 10, 20, 70, 0}, {995, 995, 110, 110, 95, 95},
    {990, 990, 110, 110, 90, 90},     {1000, 0, 110, 10, 0, 0},        {9995, 995, 110, 95, 95, 95},
    {19995, 995, 15, 95, 95, 95},     {50, 50, 110, 110, 110, 50},     {100, 100, 110, 110, 10, 0},
    {99.9, 99.9, 110, 110, 110, 99},  {-250, 750, 110, 110, 110, -50}, {-1300, 700, 110, 110, 110, 0},
    {-1000, 0, 110, 110, 110, 0},     {0, 0, 110, 110, 110, 0},        {35991, 991, 30, 51, 91, 91},
    {41999.5, 999.5, 40, 19, 99, 99}, {10000, 0, 10, 0, 0, 0},
};

class altitude : public altimeter_connected, public ::testing::WithParamInterface<altitude_case> {};

TEST_P(altitude, NeedleAndDrums) {
    const altitude_case& c = GetParam();
    host_.set_f64(altitude_token, c.feet);
    update();
    // lit is 0 or 1, so each night element is checked at its day index plus one; this relies on
    // the night copy directly following the day copy.
    for (int lit : {0, 1}) {
        SCOPED_TRACE(lit != 0 ? "night copy" : "day copy");
        EXPECT_EQ(value(needle_day + lit), c.needle);
        // Rules out a needle value of -0.0, which EXPECT_EQ alone would accept as equal to 0 in
        // cases such as -1000 feet.
        EXPECT_FALSE(std::signbit(value(needle_day + lit)));
        // The callback's result must also be written back into the element's variable, not just
        // returned.
        EXPECT_EQ(reinterpret_cast<needle_element*>(element(needle_day + lit))->var.value.f64, c.needle);
        EXPECT_EQ(value(ten_thousands_day + lit, 1), c.ten_thousands);
        EXPECT_EQ(value(thousands_day + lit, 1), c.thousands);
        EXPECT_EQ(value(hundreds_day + lit, 1), c.hundreds);
        EXPECT_EQ(value(pair_day + lit, 1), c.tens_units);
        for (int drum : {pair_day, hundreds_day, thousands_day, ten_thousands_day}) {
            EXPECT_EQ(value(drum + lit), 1.0) << "the drums do not move sideways";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Altimeter, altitude, ::testing::ValuesIn(altitude_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

// ---- baro windows ----

struct baro_case {
    // A setting in and the exact text each window must show.
    double millibars;
    const char* millibar_text;
    double inches;
    const char* inch_text;
};

// Kept as named constants so the table below can list non-finite settings.
const double nan = std::numeric_limits<double>::quiet_NaN();

const double inf = std::numeric_limits<double>::infinity();

// A setting whose text does not fit the five characters, or that is not a finite number, shows
// dashes: never a cut-off number.
const baro_case baro_cases[] = {
    {1013.25, "1013", 29.92, "29.92"},  {1013.99, "1013", 29.916, "29.92"}, {948, "948", 9.5, "9.50"},
    {-5.5, "-5", -1.25, "-1.25"},       {99999, "99999", 99.99, "99.99"},   {100000, "----", 99.996, "--.--"},
    {-9999, "-9999", 100, "--.--"},     {-10000, "----", -9.99, "-9.99"},   {2147483647, "----", -10, "--.--"},
    {123456, "----", 123.456, "--.--"}, {1e10, "----", 1e10, "--.--"},      {nan, "----", nan, "--.--"},
    {inf, "----", inf, "--.--"},        {-inf, "----", -inf, "--.--"},      {1e300, "----", 1e300, "--.--"},
};

class baro : public altimeter_connected, public ::testing::WithParamInterface<baro_case> {};

TEST_P(baro, WindowsShowTheSettings) {
    const baro_case& c = GetParam();
    // Both settings are set before a single update, so one pass fills both windows.
    host_.set_f64(millibar_token, c.millibars);
    host_.set_f64(inch_token, c.inches);
    update();
    EXPECT_EQ(text(millibar_window), c.millibar_text);
    EXPECT_EQ(text(inch_window), c.inch_text);
    // the callbacks hand the value back unchanged
    const auto* mb = reinterpret_cast<const string_element*>(element(millibar_window));
    // NaN is skipped because it never compares equal to itself, even when handed back unchanged.
    if (!std::isnan(c.millibars)) {
        EXPECT_EQ(mb->callback(c.millibars), c.millibars);
    }
    // Holds for every case, dashes included: the window text never exceeds the five characters.
    EXPECT_LE(std::strlen(mb->text), 5u);
}

INSTANTIATE_TEST_SUITE_P(Altimeter, baro, ::testing::ValuesIn(baro_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

// ---- FAILURE flag, day and night ----

TEST_F(altimeter_connected, FailureFlagFollowsTheLowWordInTheSameUpdate) {
    // With the failure token never set, both flags start hidden.
    update();
    EXPECT_TRUE(hidden(flag_day));
    EXPECT_TRUE(hidden(flag_night));
    // In day lighting only the day flag follows the token; the night flag stays hidden.
    host_.set_i32(failure_token, 1);
    update();
    EXPECT_FALSE(hidden(flag_day));
    EXPECT_TRUE(hidden(flag_night));
    // Any non-zero low word shows the flag, including negative values.
    host_.set_i32(failure_token, -1);
    update();
    EXPECT_FALSE(hidden(flag_day));
    // 2.0 as a double has zero low 32 bits, so the flag hides: only the low word is read.
    host_.set_f64(failure_token, 2.0);  // only the high half is set
    update();
    EXPECT_TRUE(hidden(flag_day));
    host_.set_i32(failure_token, 1);
    // A night word of 3, not just 1, switches to night: the night flag shows and the day flag
    // hides, in the same update.
    write_word(night_word, 3);
    update();
    EXPECT_TRUE(hidden(flag_day));
    EXPECT_FALSE(hidden(flag_night));
    host_.set_i32(failure_token, 0);
    update();
    EXPECT_TRUE(hidden(flag_day));
    EXPECT_TRUE(hidden(flag_night));
}

TEST_F(altimeter_connected, NightShowsTheLitSetAndTheWindowsStay) {
    // Each entry is a day index whose night twin sits at the next index.
    const int day_set[] = {dial_day, pair_day, hundreds_day, thousands_day, ten_thousands_day, needle_day};
    update();
    for (int i : day_set) {
        EXPECT_FALSE(hidden(i)) << i;
        EXPECT_TRUE(hidden(i + 1)) << i + 1;
    }
    write_word(night_word, 1);
    update();
    for (int i : day_set) {
        EXPECT_TRUE(hidden(i)) << i;
        EXPECT_FALSE(hidden(i + 1)) << i + 1;
    }
    // The baro windows have no night twin and stay visible in both lightings.
    EXPECT_FALSE(hidden(millibar_window));
    EXPECT_FALSE(hidden(inch_window));
}

TEST_F(altimeter_connected, WritesNothingIntoTheBlock) {
    std::vector<int32_t> before;
    // Every word gets a distinct value, so any write by the gauge changes at least one of them.
    // The night word is overwritten as well.
    for (uint32_t offset = 0; offset < master_block_size; offset += 4) {
        write_word(offset, static_cast<int32_t>(offset * 7 + 1));
        before.push_back(read_word(offset));
    }
    host_.set_f64(altitude_token, 5000);
    host_.set_i32(failure_token, 1);
    update();
    // A knob click is included, so the knob's handling must not write into the block either.
    click(25, 270);
    update();
    std::vector<int32_t> after;
    for (uint32_t offset = 0; offset < master_block_size; offset += 4) {
        after.push_back(read_word(offset));
    }
    EXPECT_EQ(after, before);
}

}  // namespace
