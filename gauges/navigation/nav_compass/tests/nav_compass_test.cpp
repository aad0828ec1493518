// The horizontal situation indicator through the stand-in host, without a master block: its
// records as tables, the knobs' rows, the heading-relative needles, the TO/FROM pointer, the NAV
// flag and glide-slope states, and the readouts. No test here creates the block.
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "hsi_fixture.h"

namespace {

// A quiet NaN is fed as a validity and as readout input. It compares unequal to everything, itself
// included, so the pass-through checks below accept it through isnan instead of equality.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// ---- records ----

TEST_F(hsi, HeaderAndStandaloneVariables) {
    // The size word 83 is the layout's size_word. Only the day face is a root, so every other
    // element hangs off it.
    kit::expect_header(header(), "nav_compass", 83);
    ASSERT_EQ(roots().size(), 1u);
    EXPECT_EQ(roots()[0], element(face_day));
    // The registration order fixes the indices later tests use. registered_variables()[4] is the
    // left readout's token 39, and [5] is the right readout's token 32.
    EXPECT_EQ(registered_tokens(), (std::vector<int32_t>{279, 10, 84, 43, 39, 32}));
    // list, then the gauge's step
    host_.clear_service_calls();
    update();
    ASSERT_FALSE(host_.service_calls().empty());
    EXPECT_EQ(host_.service_calls().front().service, "element_list_update");
}

// One expected record per element: kind, bitmap id (-1 for the text readouts), position, offset
// point, image flags, and the (failure key, action) pairs attached to it.
struct element_row {
    int32_t kind;
    int32_t resource;
    int32_t x, y;
    int32_t offset_x, offset_y;
    uint32_t flags;
    std::vector<std::pair<int32_t, int32_t>> failures;
};

// Each pair is a failure key and its action. card_keys uses the layout's failure_card key and
// nav_keys its failure_nav key, and the shown elements attach one list or none.
const std::vector<std::pair<int32_t, int32_t>> none;
const std::vector<std::pair<int32_t, int32_t>> card_keys = {{1, 2}};
const std::vector<std::pair<int32_t, int32_t>> nav_keys = {{14, 1}};

// Rows are indexed by hsi_element, so row i is checked against element i. Each night row is its
// day row with flag bit 0x4 added (1→5, 3→7, 0→4). Sprites carry the pivot 175,179 as their
// offset, and needles sit on the pivot with their own offset points.
const element_row element_table[hsi_element_count] = {
    {element_static_image, 101, 0, 0, 0, 0, 1, none},      {element_static_image, 135, 0, 0, 0, 0, 5, none},
    {element_sprite, 115, 71, 76, 175, 179, 0, card_keys}, {element_sprite, 131, 71, 76, 175, 179, 4, card_keys},
    {element_needle, 119, 175, 179, -83, 12, 3, none},     {element_needle, 119, 175, 179, -83, 12, 7, none},
    {element_needle, 103, 175, 179, 14, 45, 3, nav_keys},  {element_needle, 125, 175, 179, 14, 45, 7, nav_keys},
    {element_needle, 104, 175, 179, 80, 46, 3, none},      {element_needle, 126, 175, 179, 80, 46, 7, none},
    {element_sprite, 105, 96, 101, 175, 179, 3, none},     {element_sprite, 127, 96, 101, 175, 179, 7, none},
    {element_static_image, 102, 171, 51, 0, 0, 1, none},   {element_static_image, 124, 171, 51, 0, 0, 5, none},
    {element_slider, 107, 42, 145, 0, 0, 3, nav_keys},     {element_slider, 107, 42, 145, 0, 0, 7, nav_keys},
    {element_slider, 111, 292, 145, 0, 0, 3, nav_keys},    {element_slider, 111, 292, 145, 0, 0, 7, nav_keys},
    {element_icon, 120, 136, 35, 0, 0, 3, card_keys},      {element_icon, 120, 136, 35, 0, 0, 7, card_keys},
    {element_icon, 123, 153, 153, 0, 0, 3, none},          {element_icon, 123, 153, 153, 0, 0, 7, none},
    {element_string, -1, 38, 29, 0, 0, 6, none},           {element_string, -1, 238, 29, 0, 0, 6, none},
};

TEST_F(hsi, ElementChainAsDeclared) {
    std::vector<element_header*> all = elements();
    ASSERT_EQ(all.size(), size_t{hsi_element_count});
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const element_row& want = element_table[i];
        const element_header* e = all[i];
        kit::expect_element(e, {want.kind, want.resource, want.x, want.y, want.offset_x, want.offset_y, want.flags},
                            header());
        EXPECT_EQ(kit::failures_of(e), want.failures);
        // Both words must be zero in every record. A stray value would fail here even when the
        // visible fields match.
        EXPECT_EQ(e->root_word, 0u);
        EXPECT_EQ(e->zero, 0u);
    }
    kit::expect_chain(all);
}

// Only one record per pair is compared: the two copies may differ only in the 0x4 bit and the
// hidden flag. The hidden bit is masked out because lighting decides which copy shows.
TEST_F(hsi, PairsDifferOnlyInFlagsAndBitmapAndOwnTheirRecords) {
    for (int day = 0; day < left_readout; day += 2) {
        SCOPED_TRACE("pair " + std::to_string(day));
        const element_header* d = element(day);
        const element_header* n = element(day + 1);
        EXPECT_EQ(n->image_flags & ~image_hidden, (d->image_flags & ~image_hidden) | 0x4);
        EXPECT_EQ(d->kind, n->kind);
        EXPECT_NE(d, n);
    }
    // both copies name the same callback; each has its own table
    EXPECT_EQ(as<needle_element>(bug_day)->callback, as<needle_element>(bug_night)->callback);
    EXPECT_EQ(as<needle_element>(bug_day)->callback, as<needle_element>(arrow_day)->callback);
    EXPECT_EQ(as<needle_element>(arrow_day)->callback, as<sprite_element>(deviation_day)->rotation_callback);
    EXPECT_EQ(as<needle_element>(to_from_day)->callback, as<needle_element>(to_from_night)->callback);
    // Four distinct table addresses prove that each needle owns its copy of the heading table, so
    // a change to one cannot move another.
    std::set<const void*> tables;
    for (int i : {bug_day, bug_night, arrow_day, arrow_night}) {
        tables.insert(as<needle_element>(i)->table);
    }
    EXPECT_EQ(tables.size(), 4u);
}

TEST_F(hsi, NeedleFields) {
    struct needle_row {
        int index;
        int32_t token;
        int32_t second_x, second_y;
        bool table;
    };
    // The bug follows token 107 and the arrow and TO/FROM pointer follow course token 45. The
    // TO/FROM pointer has no table and no second point, so its callback alone places it.
    const needle_row rows[] = {
        {bug_day, 107, -73, 0, true},     {bug_night, 107, -73, 0, true}, {to_from_day, 45, 0, 0, false},
        {to_from_night, 45, 0, 0, false}, {arrow_day, 45, 174, 46, true}, {arrow_night, 45, 174, 46, true},
    };
    for (const needle_row& want : rows) {
        SCOPED_TRACE("element " + std::to_string(want.index));
        const needle_element* n = as<needle_element>(want.index);
        EXPECT_EQ(n->var.token, want.token);
        EXPECT_NE(n->callback, nullptr);
        EXPECT_EQ(n->second_point.x, want.second_x);
        EXPECT_EQ(n->second_point.y, want.second_y);
        EXPECT_EQ(n->setting, 0);
        EXPECT_EQ(n->zero[0] | n->zero[1] | n->zero[2], 0u);
        if (!want.table) {
            EXPECT_EQ(n->table, nullptr);
            EXPECT_EQ(n->row_count, 0);
            continue;
        }
        ASSERT_EQ(n->row_count, 3);
        // Rows 0 and 360 share the top point and 180 sits at the bottom, 171 pixels below the
        // pivot. Values from 0 to 360 therefore sweep one full turn.
        const int32_t xy[3][2] = {{175, 30}, {175, 350}, {175, 30}};
        const double values[3] = {0, 180, 360};
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(n->table[r].x, xy[r][0]);
            EXPECT_EQ(n->table[r].y, xy[r][1]);
            EXPECT_EQ(n->table[r].value, values[r]);
        }
    }
}

TEST_F(hsi, SpriteSliderIconAndStringFields) {
    // The card turns straight from heading token 84 at scale 1.0 with no callback. Its rotation is
    // the host's own work, as TheCardAndTheBarsSidewaysShiftAreTheHostsOwn confirms.
    for (int i : {card_day, card_night}) {
        const sprite_element* s = as<sprite_element>(i);
        EXPECT_EQ(s->rotation_var.token, 84);
        EXPECT_EQ(s->rotation_scale, 1.0);
        EXPECT_EQ(s->rotation_callback, nullptr);
        EXPECT_EQ(s->x_var.token, 0);
        EXPECT_EQ(s->y_var.token, 0);
        EXPECT_EQ(s->x_scale, 0.0);
        EXPECT_EQ(s->y_scale, 0.0);
        EXPECT_EQ(s->x_callback, nullptr);
        EXPECT_EQ(s->y_callback, nullptr);
        EXPECT_EQ(s->texture_scale_x, 1.25f);
        EXPECT_EQ(s->texture_scale_y, 1.25f);
        EXPECT_EQ(s->setting_a, 73);
        EXPECT_EQ(s->setting_b, 73);
    }
    // The bar shifts by course deviation times -0.63, so 32 units move it -20.16 pixels. Its
    // rotation uses token 45 at scale -1.0 through the shared callback.
    for (int i : {deviation_day, deviation_night}) {
        const sprite_element* s = as<sprite_element>(i);
        EXPECT_EQ(s->x_var.token, 40);
        EXPECT_EQ(s->x_scale, -0.63);
        EXPECT_EQ(s->x_callback, nullptr);
        EXPECT_EQ(s->y_var.token, 0);
        EXPECT_EQ(s->y_scale, 0.0);
        EXPECT_EQ(s->rotation_var.token, 45);
        EXPECT_EQ(s->rotation_scale, -1.0);
        EXPECT_NE(s->rotation_callback, nullptr);
        EXPECT_EQ(s->texture_scale_x, 1.5f);
        EXPECT_EQ(s->texture_scale_y, 1.5f);
        EXPECT_EQ(s->setting_a, 108);
        EXPECT_EQ(s->setting_b, 108);
    }
    // The x variable carries the validity token 44 at scale 0.0, so validity drives only the
    // callback's hide decision and never moves the pointers. The y variable moves them: 64 units
    // times 0.47 is 30.08 pixels.
    for (int i : {glide_left_day, glide_left_night, glide_right_day, glide_right_night}) {
        const slider_element* s = as<slider_element>(i);
        EXPECT_EQ(s->x_var.token, 44);
        EXPECT_NE(s->x_callback, nullptr);
        EXPECT_EQ(s->x_scale, 0.0);
        EXPECT_EQ(s->y_var.token, 41);
        EXPECT_EQ(s->y_callback, nullptr);
        EXPECT_EQ(s->y_scale, 0.47);
    }
    for (int i : {flag_day, flag_night}) {
        EXPECT_EQ(as<icon_element>(i)->var.token, 43);
        EXPECT_NE(as<icon_element>(i)->callback, nullptr);
        EXPECT_EQ(as<icon_element>(i)->picture_count, 1);
    }
    for (int i : {aircraft_day, aircraft_night}) {
        EXPECT_EQ(as<icon_element>(i)->var.token, 0);
        EXPECT_EQ(as<icon_element>(i)->callback, nullptr);
        EXPECT_EQ(as<icon_element>(i)->picture_count, 1);
    }
    for (int i : {left_readout, right_readout}) {
        SCOPED_TRACE(i);
        const string_element* s = as<string_element>(i);
        // The readouts read only placeholder token 1. Their callbacks fetch the real values, which
        // is why the two callbacks must differ.
        EXPECT_EQ(s->vars[0].token, 1);
        EXPECT_EQ(s->vars[1].token, 0);
        EXPECT_EQ(s->vars[2].token, 0);
        EXPECT_NE(s->callback, nullptr);
        EXPECT_EQ(s->box_width, 75);
        EXPECT_EQ(s->box_height, 26);
        EXPECT_EQ(s->text_colour, 0x000000FFu);
        EXPECT_EQ(s->background_colour, 0x00000000u);
        EXPECT_STREQ(s->font, "Quartz");
        EXPECT_EQ(s->font_weight, 400);
        EXPECT_EQ(s->char_set, 1);
        EXPECT_EQ(s->format, 0x25u);
        EXPECT_EQ(s->char_count, 3);
    }
    EXPECT_NE(as<string_element>(left_readout)->callback, as<string_element>(right_readout)->callback);
}

// ---- mouse list ----

TEST_F(hsi, MouseListAsDeclared) {
    const mouse_rect* list = mouse_list();
    // Child rectangles are relative to their knob region. The left half covers columns 0–31 and
    // the right half 33–64, so column 32 belongs to neither.
    kit::expect_mouse_rows(
        list, {
                  {mouse_region, 0, 0, 350, 347, cursor_none, 0xa610, 0, 0},  // sized by the host to the face
                  {mouse_region, 18, 283, 65, 65, cursor_none, 0xa01c, 0, 0},
                  {mouse_child, 0, 0, 32, 65, cursor_decrease, 0, mouse_click | mouse_repeat, 65662},
                  {mouse_child, 33, 0, 32, 65, cursor_increase, 0, mouse_click | mouse_repeat, 65663},
                  {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0},
                  {mouse_region, 270, 283, 65, 65, cursor_none, 0xa037, 0, 0},
                  {mouse_child, 0, 0, 32, 65, cursor_decrease, 0, mouse_click | mouse_repeat, 65880},
                  {mouse_child, 33, 0, 32, 65, cursor_increase, 0, mouse_click | mouse_repeat, 65879},
                  {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0},
                  {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0},
                  {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0},
              });
    // All 11 rows have a null callback. The knobs act only through the key events their child rows
    // name.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(list[i].callback, nullptr) << "row " << i + 1;
    }
}

TEST_F(hsi, KnobHalvesRaiseTheirEventsAndTheGaugeNothingElse) {
    struct press {
        int32_t x, y;
        raised expected;
    };
    // The left knob spans x 18–82 and y 283–347. Its halves are 18–49 and 51–82, with 50 as the
    // gap. The right knob's halves are 270–301 and 303–334, with 302 as the gap.
    const press presses[] = {
        {18, 283, {{65662, 0}}},  // left knob, left half, first pixel
        {49, 346, {{65662, 0}}},  // its last column, the face's last row
        {50, 300, {}},            // the column between the halves
        {51, 300, {{65663, 0}}},  // left knob, right half
        {82, 300, {{65663, 0}}},
        {83, 300, {}},             // past the knob
        {270, 300, {{65880, 0}}},  // right knob, left half
        {302, 300, {}},
        {303, 300, {{65879, 0}}},  // right knob, right half
        {175, 179, {}},            // the dial
    };
    for (const press& p : presses) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(events_of_click(p.x, p.y), p.expected);
        EXPECT_EQ(events_of_repeat(p.x, p.y), p.expected);
    }
    // a frame of the gauge raises nothing itself
    host_.clear_key_events();
    host_.set_i32(43, 0);
    host_.frame();
    host_.set_i32(43, 2);
    host_.frame();
    EXPECT_EQ(events(), raised{});
}

// ---- heading-relative needles ----

TEST_F(hsi, NeedlesAndDeviationBarTurnRelativeToTheHeading) {
    struct turn_case {
        double heading;
        double course;
        double expected;
    };
    // Expected is course minus heading, plus 360 when negative, with no reduction above 360. For
    // example, 359,0 gives -359+360 = 1, and 200,-30 gives -230+360 = 130.
    const turn_case cases[] = {
        {350, 10, 20}, {10, 350, 340},  {123.5, 123.5, 0}, {0, 360, 360},  // no reduction from above
        {0, 0, 0},     {90, 0, 270},    {359, 0, 1},       {0, 720, 720},
        {-90, 0, 90},  {200, -30, 130},  // a negative heading and a negative course
    };
    for (const turn_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heading) + " / " + std::to_string(c.course));
        host_.set_f64(84, c.heading);
        host_.set_f64(45, c.course);
        // The bug's token gets the course too, so the bug and the arrow share one expected angle.
        host_.set_f64(107, c.course);
        update();
        for (int i : {bug_day, bug_night, arrow_day, arrow_night}) {
            EXPECT_EQ(value(i), c.expected) << i;
            // written back into the element's record
            EXPECT_EQ(as<needle_element>(i)->var.value.f64, c.expected) << i;
        }
        for (int i : {deviation_day, deviation_night}) {
            // Sprite value index 2 is rotation; index 0 is the x shift and index 1 the y shift.
            EXPECT_EQ(value(i, 2), c.expected) << i;
            EXPECT_EQ(as<sprite_element>(i)->rotation_var.value.f64, c.expected) << i;
        }
    }
}

TEST_F(hsi, TheCardAndTheBarsSidewaysShiftAreTheHostsOwn) {
    host_.set_f64(84, 271.5);
    host_.set_f64(40, -40.0);
    update();
    EXPECT_EQ(value(card_day, 2), 271.5);
    EXPECT_EQ(value(card_night, 2), 271.5);
    EXPECT_EQ(value(deviation_day, 0), -40.0);
}

TEST_F(hsi, ToFromPointerAlongOrAgainstTheCourse) {
    struct to_from_case {
        int32_t to_from;
        double heading;
        double course;
        double expected;
    };
    // Value 2 adds 180 to the relative angle and drops a full turn: 0,100 gives 280 and 0,200
    // gives 380−360 = 20. Likewise 0,180 gives 0, although an along value of 360 would stay 360.
    // Value 0 passes the raw course, so 350,10 stays 10.
    const to_from_case cases[] = {
        {2, 0, 100, 280},  {2, 0, 200, 20},   {1, 0, 100, 100},
        {1, 0, 200, 200},  {2, 50, 150, 280},  // course - heading = 100
        {2, 0, 180, 0},    {2, 10, 10, 180},  {1, 350, 10, 20},
        {2, 350, 10, 200}, {7, 0, 100, 100},  // any other non-zero value: along the course
        {-1, 0, 100, 100}, {0, 0, 100, 100},  // none: the value as it came
        {0, 350, 10, 10},
    };
    for (const to_from_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to_from) + ": " + std::to_string(c.heading) + " / " + std::to_string(c.course));
        host_.set_i32(43, c.to_from);
        host_.set_f64(84, c.heading);
        host_.set_f64(45, c.course);
        update();
        EXPECT_EQ(value(to_from_day), c.expected);
        EXPECT_EQ(value(to_from_night), c.expected);
        EXPECT_EQ(as<needle_element>(to_from_day)->var.value.f64, c.expected);
    }
}

// ---- hide and show ----

TEST_F(hsi, NoToFromShowsTheNavFlagAndHidesThePointer) {
    host_.set_f64(84, 0);
    host_.set_f64(45, 90);
    host_.set_i32(43, 0);
    update();
    EXPECT_FALSE(hidden(flag_day));
    EXPECT_TRUE(hidden(to_from_day));
    EXPECT_FALSE(hidden(arrow_day));
    EXPECT_FALSE(hidden(deviation_day));
    // The flag's value is the TO/FROM value as read: 0, then 1, then 2.
    EXPECT_EQ(value(flag_day), 0.0);
    host_.set_i32(43, 1);
    update();
    EXPECT_TRUE(hidden(flag_day));
    EXPECT_FALSE(hidden(to_from_day));
    EXPECT_EQ(value(flag_day), 1.0);
    host_.set_i32(43, 2);
    update();
    EXPECT_TRUE(hidden(flag_day));
    EXPECT_FALSE(hidden(to_from_day));
    EXPECT_EQ(value(flag_day), 2.0);
    // only the low 32 bits count: a high half alone is no indication
    host_.set_f64(43, std::ldexp(1.0, 60));  // bit pattern with a zero low half
    update();
    EXPECT_FALSE(hidden(flag_day));
    EXPECT_TRUE(hidden(to_from_day));
}

TEST_F(hsi, GlideSlopePointersHideOnlyOnAnExactZero) {
    struct gs_case {
        double validity;
        bool hidden;
    };
    // -0.0 compares equal to 0.0 and hides the pointers. NaN compares unequal to zero and keeps
    // them shown.
    const gs_case cases[] = {{0.0, true},  {-0.0, true},       {0.001, false}, {-0.001, false},
                             {1.0, false}, {nan_value, false}, {0.0, true}};
    host_.set_f64(41, 20.0);
    for (const gs_case& c : cases) {
        SCOPED_TRACE(c.validity);
        host_.set_f64(44, c.validity);
        update();
        EXPECT_EQ(hidden(glide_left_day), c.hidden);
        EXPECT_EQ(hidden(glide_right_day), c.hidden);
        // Without a block the lighting stays day, so the night pointers stay hidden whatever the
        // validity.
        EXPECT_TRUE(hidden(glide_left_night));
        EXPECT_TRUE(hidden(glide_right_night));
        // the vertical source moves the pointers; the validity value passes through
        EXPECT_EQ(value(glide_left_day, 1), 20.0);
        EXPECT_TRUE(value(glide_left_day, 0) == c.validity || std::isnan(c.validity));
    }
}

TEST_F(hsi, WithoutABlockTheDayCopiesShow) {
    host_.set_i32(43, 1);
    host_.set_f64(44, 1.0);
    for (int frame = 0; frame < 2; ++frame) {
        update();
        for (int i : set_of(false)) {
            EXPECT_EQ(hidden(i), i == flag_day) << i;  // a TO/FROM indication hides the flag
        }
        for (int i : set_of(true)) {
            EXPECT_TRUE(hidden(i)) << i;
        }
    }
    host_.set_i32(43, 0);
    update();
    EXPECT_FALSE(hidden(flag_day));
    EXPECT_TRUE(hidden(flag_night));
}

// ---- readouts ----

TEST_F(hsi, ReadoutsAreBlankInTheFirstUpdateThenShownWithoutABlock) {
    host_.set_i32(43, 1);
    host_.set_f64(39, 45.0);
    host_.set_f64(32, 7.0);
    // The first update of a fresh load leaves both readouts blank. From the second update on, they
    // show three right-aligned characters: 45 is " 45" and 7 is "  7".
    update();
    EXPECT_EQ(text(left_readout), "");
    EXPECT_EQ(text(right_readout), "");
    for (int frame = 0; frame < 3; ++frame) {
        update();
        EXPECT_EQ(text(left_readout), " 45");
        EXPECT_EQ(text(right_readout), "  7");
    }
    EXPECT_FALSE(hidden(left_readout));
    EXPECT_FALSE(hidden(right_readout));
}

struct readout_case {
    double input;
    const char* shown;
};

TEST_F(hsi, LeftReadoutAddsATurnToNegativeAngles) {
    // Negative bearings gain 360, then the value truncates toward zero. For example, -0.5 becomes
    // 359.5 and shows "359", and -459 becomes -99. Both -460 (giving -100) and 1000 need four
    // characters and show dashes.
    const readout_case cases[] = {
        {-90, "270"},
        {359.9, "359"},
        {360, "360"},
        {0, "  0"},
        {7.9, "  7"},
        {-0.5, "359"},
        {-360, "  0"},
        {999.9, "999"},
        {1000, "---"},
        {-460, "---"},
        {-459, "-99"},
        {nan_value, "---"},
        // no 32-bit integer part: dashes, never the lowest integer's digits
        {2147483647.0, "---"},
        {2147483648.0, "---"},
        {1e10, "---"},
        {-1e10, "---"},
        {std::numeric_limits<double>::infinity(), "---"},
        {-std::numeric_limits<double>::infinity(), "---"},
    };
    host_.set_i32(43, 1);
    update();  // powered from here on
    for (const readout_case& c : cases) {
        SCOPED_TRACE(c.input);
        host_.set_f64(39, c.input);
        update();
        EXPECT_EQ(text(left_readout), c.shown);
    }
    // the turn is written back into the standalone record
    host_.set_f64(39, -90);
    update();
    // Index 4 of the registration order is the left readout's record. The 270 written there shows
    // the turn is stored, not only displayed.
    const module_var* bearing = host_.registered_variables()[4];
    EXPECT_EQ(bearing->token, 39);
    EXPECT_EQ(bearing->value.f64, 270.0);
}

TEST_F(hsi, RightReadoutShowsWholeUnitsAndNothingBelowZero) {
    // Negative values clamp to 0 and fractions truncate. -2147483648 still fits a 32-bit integer
    // and shows "  0", while -2147483649 does not fit and shows dashes.
    const readout_case cases[] = {
        {-5, "  0"},
        {12.7, " 12"},
        {0, "  0"},
        {-0.9, "  0"},
        {999.99, "999"},
        {1000, "---"},
        {-2147483648.0, "  0"},  // the lowest integer is still below zero
        // no 32-bit integer part: dashes
        {nan_value, "---"},
        {1e300, "---"},
        {1e10, "---"},
        {2147483648.0, "---"},
        {-2147483649.0, "---"},
        {std::numeric_limits<double>::infinity(), "---"},
        {-std::numeric_limits<double>::infinity(), "---"},
    };
    host_.set_i32(43, 1);
    update();
    for (const readout_case& c : cases) {
        SCOPED_TRACE(c.input);
        host_.set_f64(32, c.input);
        update();
        EXPECT_EQ(text(right_readout), c.shown);
        // the record keeps what the simulator gave
        const module_var* v = host_.registered_variables()[5];
        EXPECT_TRUE(v->value.f64 == c.input || std::isnan(c.input));
    }
}

TEST_F(hsi, WithoutToFromBothReadoutsShowZero) {
    host_.set_f64(39, 123.0);
    host_.set_f64(32, 45.0);
    host_.set_i32(43, 0);
    // The first update of the load leaves the readouts blank, so a second is needed to see the
    // zeros.
    update();
    update();
    EXPECT_EQ(text(left_readout), "  0");
    EXPECT_EQ(text(right_readout), "  0");
    // Only the left readout writes its zero back into its record, index 4.
    EXPECT_EQ(host_.registered_variables()[4]->value.f64, 0.0);  // the left one writes it back
    host_.set_i32(43, 2);
    update();
    EXPECT_EQ(text(left_readout), "123");
    EXPECT_EQ(text(right_readout), " 45");
    // the flag's zero stands for any reading, one that could not be shown included
    host_.set_f64(39, nan_value);
    host_.set_f64(32, 1e10);
    host_.set_i32(43, 0);
    update();
    update();
    EXPECT_EQ(text(left_readout), "  0");
    EXPECT_EQ(text(right_readout), "  0");
}

TEST_F(hsi, ReadoutsIgnoreTheValueTheHostPassesAndReturnIt) {
    update();
    for (int i : {left_readout, right_readout}) {
        string_element* s = as<string_element>(i);
        // Each callback returns its argument unchanged and takes its text from the tokens it reads
        // instead.
        EXPECT_EQ(s->callback(12.25), 12.25);
        EXPECT_EQ(s->callback(-3.0), -3.0);
    }
}

// ---- lifecycle ----

TEST_F(hsi, StateWordsSurviveKillAndANewInstall) {
    host_.set_i32(43, 0);
    host_.set_f64(44, 0.0);
    update();
    // The hidden flag and the readout power word set before the kill must still hold after the
    // reinstall.
    kill();
    place_again();
    // before any callback runs again, the step applies the words as they were
    host_.set_i32(43, 1);
    host_.set_f64(44, 1.0);
    host_.clear_service_calls();
    update();
    EXPECT_TRUE(hidden(flag_day));         // refreshed by this update's callbacks
    // A fresh load would leave the readouts blank in its first update. The reinstalled gauge shows
    // them at once, because its state words carried over.
    EXPECT_EQ(text(left_readout), "  0");  // powered: the word survived the kill
}

}  // namespace
