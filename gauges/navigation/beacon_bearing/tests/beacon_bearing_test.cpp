// The ADF bearing indicator through the stand-in host, without a master block: its records as
// tables, the knob's rows, the bearing needle and the warning flag, and the day artwork that stays
// without a block. No test here creates the block.
#include <cmath>
#include <limits>
#include <string>

#include "adf_fixture.h"

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// The registered tokens must come back in the order 279 then 10, the same order as
// registered_variables.
TEST_F(adf, HeaderAndStandaloneVariables) {
    kit::expect_header(header(), "beacon_bearing", 83);
    ASSERT_EQ(roots().size(), 1u);
    EXPECT_EQ(registered_tokens(), (std::vector<int32_t>{279, 10}));
}

TEST_F(adf, ElementChainAsDeclared) {
    struct row {
        int32_t kind;
        int32_t resource;
        int32_t x, y;
        int32_t offset_x, offset_y;
        uint32_t flags;
        bool failures;
    };
    // One row per element in drawing order: face, card and needle day and night, then the flag.
    // Only the cards and needles carry a failure list.
    const row rows[] = {
        {element_static_image, 101, 0, 0, 0, 0, 1, false}, {element_static_image, 102, 0, 0, 0, 0, 5, false},
        {element_sprite, 105, 0, 0, 149, 151, 0, true},    {element_sprite, 109, 0, 0, 149, 151, 4, true},
        {element_needle, 103, 150, 150, 107, 19, 3, true}, {element_needle, 104, 150, 150, 107, 19, 7, true},
        {element_icon, 113, 119, 15, 0, 0, 7, false},
    };
    std::vector<element_header*> all = elements();
    ASSERT_EQ(all.size(), std::size(rows));
    // The list is taken from card_day. Every other element that has failures must point at this
    // same array, not at an equal copy.
    const failure_row* shared = all[card_day]->failure_list;
    ASSERT_NE(shared, nullptr);
    const int32_t keys[3] = {5, 11, 1};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(shared[r].key, keys[r]);
        EXPECT_EQ(shared[r].action, 1);
        EXPECT_EQ(shared[r].zero, 0);
    }
    // A row with key 0 ends the list.
    EXPECT_EQ(shared[3].key, 0);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const element_header* e = all[i];
        const row& want = rows[i];
        kit::expect_element(e, {want.kind, want.resource, want.x, want.y, want.offset_x, want.offset_y, want.flags},
                            header());
        EXPECT_EQ(e->failure_list, rows[i].failures ? shared : nullptr);
        EXPECT_EQ(e->root_word, 0u);
        EXPECT_EQ(e->zero, 0u);
    }
    kit::expect_chain(all);
    // Only the rotation variable (token 22, scale 1, no callback) is set. The x and y variables
    // keep token 0 and scale 0, so nothing shifts the card.
    for (int i : {card_day, card_night}) {
        const sprite_element* s = as<sprite_element>(i);
        EXPECT_EQ(s->rotation_var.token, 22);
        EXPECT_EQ(s->rotation_scale, 1.0);
        EXPECT_EQ(s->rotation_callback, nullptr);
        EXPECT_EQ(s->x_var.token, 0);
        EXPECT_EQ(s->x_scale, 0.0);
        EXPECT_EQ(s->x_callback, nullptr);
        EXPECT_EQ(s->y_var.token, 0);
        EXPECT_EQ(s->y_scale, 0.0);
        EXPECT_EQ(s->y_callback, nullptr);
        EXPECT_EQ(s->texture_scale_x, 0.96f);
        EXPECT_EQ(s->texture_scale_y, 0.96f);
        EXPECT_EQ(s->setting_a, 75);
        EXPECT_EQ(s->setting_b, 75);
    }
    for (int i : {needle_day, needle_night}) {
        const needle_element* n = as<needle_element>(i);
        EXPECT_EQ(n->var.token, 39);
        EXPECT_NE(n->callback, nullptr);
        EXPECT_EQ(n->second_point.x, 174);
        EXPECT_EQ(n->second_point.y, 19);
        EXPECT_EQ(n->setting, 0);
        ASSERT_EQ(n->row_count, 3);
        // Rows 0 and 360 share the top point (151, 36) and 180 sits at the bottom, so a full turn
        // ends where it began.
        const int32_t xy[3][2] = {{151, 36}, {151, 265}, {151, 36}};
        const double values[3] = {0, 180, 360};
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(n->table[r].x, xy[r][0]);
            EXPECT_EQ(n->table[r].y, xy[r][1]);
            EXPECT_EQ(n->table[r].value, values[r]);
        }
    }
    EXPECT_EQ(as<needle_element>(needle_day)->callback, as<needle_element>(needle_night)->callback);
    // The callback is shared, but each needle has its own table array.
    EXPECT_NE(as<needle_element>(needle_day)->table, as<needle_element>(needle_night)->table);
    const icon_element* flag = as<icon_element>(warning_flag);
    EXPECT_EQ(flag->var.token, 20);
    EXPECT_NE(flag->callback, nullptr);
    EXPECT_EQ(flag->picture_count, 1);
}

TEST_F(adf, MouseListAndTheKnobsEvents) {
    const mouse_rect* list = mouse_list();
    kit::expect_mouse_rows(
        list, {
                  {mouse_region, 0, 0, 302, 302, cursor_none, 0xa000, 0, 0},  // sized by the host to the face
                  {mouse_region, 230, 230, 70, 70, cursor_none, 0xa501, 0, 0},
                  {mouse_child, 0, 0, 35, 70, cursor_decrease, 0, mouse_click | mouse_repeat, 65882},
                  {mouse_child, 35, 0, 35, 70, cursor_increase, 0, mouse_click | mouse_repeat, 65881},
                  {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0},
                  {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0},
                  {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0},
              });
    // No row has a callback, so any event comes from the host acting on the rows' event words.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(list[i].callback, nullptr) << "row " << i + 1;
    }
    struct press {
        int32_t x, y;
        raised expected;
    };
    // The knob spans x 230 to 299. The left half, 230 to 264, raises 65882 and the right half, 265
    // to 299, raises 65881. Presses at x 229 and at the centre raise nothing.
    const press presses[] = {
        {230, 230, {{65882, 0}}}, {264, 299, {{65882, 0}}}, {265, 230, {{65881, 0}}},
        {299, 299, {{65881, 0}}}, {229, 260, {}},           {150, 150, {}},
    };
    for (const press& p : presses) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(events_of_click(p.x, p.y), p.expected);
        EXPECT_EQ(events_of_repeat(p.x, p.y), p.expected);
    }
    // With the queue cleared, a frame on its own raises no event.
    host_.clear_key_events();
    host_.frame();
    EXPECT_EQ(events(), raised{});
}

TEST_F(adf, BearingNeedleAddsATurnToNegativeBearings) {
    struct bearing_case {
        double input;
        double expected;
    };
    // A negative input gains exactly one turn: -30 gives 330, -360 gives 0, and -400 only reaches
    // -40. Inputs of 0 and above pass unchanged, even 725.
    const bearing_case cases[] = {{-30, 330}, {0, 0},      {360, 360}, {-0.0, 0},
                                  {-360, 0},  {-400, -40}, {725, 725}, {179.5, 179.5}};
    for (const bearing_case& c : cases) {
        SCOPED_TRACE(c.input);
        host_.set_f64(39, c.input);
        update();
        for (int i : {needle_day, needle_night}) {
            EXPECT_EQ(value(i), c.expected);
            // The callback's result is also stored in the needle's own variable.
            EXPECT_EQ(as<needle_element>(i)->var.value.f64, c.expected);  // written back
        }
    }
    // the card turns by its token alone
    host_.set_f64(22, -45.0);
    update();
    EXPECT_EQ(value(card_day, 2), -45.0);
    EXPECT_EQ(value(card_night, 2), -45.0);
}

TEST_F(adf, WarningFlagShowsUnlessTheSignalIsAboveZero) {
    struct flag_case {
        double signal;
        bool hidden;
    };
    // Only a signal strictly above 0 hides the flag; 1e-300 is enough. NaN and -0.0 leave it shown
    // because their comparison with 0 fails. The final 0 checks that the flag returns after 1e300
    // hid it.
    const flag_case cases[] = {{0, false},         {0.5, true},   {-1, false},   {1e-300, true},
                               {nan_value, false}, {-0.0, false}, {1e300, true}, {0, false}};
    for (const flag_case& c : cases) {
        SCOPED_TRACE(c.signal);
        host_.set_f64(20, c.signal);
        update();
        EXPECT_EQ(hidden(warning_flag), c.hidden);
        // The callback returns the signal as it stands. NaN never equals itself, so that case is
        // checked with isnan.
        EXPECT_TRUE(value(warning_flag) == c.signal || std::isnan(c.signal));
    }
    // its callback alone shows and hides it: hidden by hand, the next update undoes it
    element(warning_flag)->image_flags |= image_hidden;
    host_.set_f64(20, 0.0);
    update();
    EXPECT_FALSE(hidden(warning_flag));
}

// With no master block, the day copies must stay shown and the night copies hidden on every frame.
TEST_F(adf, WithoutABlockTheDayArtworkStays) {
    for (int frame = 0; frame < 3; ++frame) {
        update();
        for (int i : {face_day, card_day, needle_day}) {
            EXPECT_FALSE(hidden(i)) << i;
        }
        for (int i : {face_night, card_night, needle_night}) {
            EXPECT_TRUE(hidden(i)) << i;
        }
    }
}

}  // namespace
