// The primary attitude indicator without a master block: its two element lists, standalone
// variables and mouse list as tables, the two-list routine forms, the flags and pointers, and the
// gyro toppled by its failure variable. This executable never creates the block.
#include <cmath>
#include <string>
#include <vector>

#include "primary_fixture.h"

namespace {

// Checks the header against the gauge name and the host's record of the two element-list roots,
// then the exact order of the standalone variables the gauge registers.
TEST_F(primary, HeaderAndStandaloneVariables) {
    kit::expect_header(header(), "primary_horizon", 89);
    ASSERT_EQ(roots().size(), 2u);
    // Twenty-four tokens in all, 12 per row, and 43 appears twice, at positions 7 and 16; the next
    // check shows each occurrence got its own variable record rather than sharing one.
    ASSERT_EQ(registered_tokens(), (std::vector<int32_t>{349, 276, 287, 285, 275, 2,  60, 43, 354, 84,  74,  107,
                                                         109, 77,  79,  44,  43,  41, 40, 45, 103, 108, 106, 112}));
    // token 43 has two records of its own
    EXPECT_NE(host_.registered_variables()[7], host_.registered_variables()[16]);
}

// Install, initialize and kill work on both lists, day first; update, generate and draw on the
// active list only (the day list here, without a block); query always asks for the day root.
TEST_F(primary, TwoListRoutineForms) {
    element_header* day_root = roots()[0];
    element_header* night_root = roots()[1];
    auto targets = [this] {
        std::vector<std::pair<std::string, const void*>> out;
        for (const host::service_call& c : host_.service_calls()) {
            out.emplace_back(c.service, c.target);
        }
        return out;
    };
    using calls = std::vector<std::pair<std::string, const void*>>;

    // Clearing the recorded calls first makes the indexes below count from this install alone.
    host_.clear_service_calls();
    host_.install(gauge_, 9);
    calls installed = targets();
    // Four list calls (day install, night install, mouse list install, mouse list register)
    // followed by one initialize_var per registered token, 24 in all, matching the token list
    // checked above.
    ASSERT_EQ(installed.size(), 4u + 24u);
    EXPECT_EQ(installed[0], std::make_pair(std::string("element_list_install"), (const void*)day_root));
    EXPECT_EQ(installed[1], std::make_pair(std::string("element_list_install"), (const void*)night_root));
    // The install argument, 9 here, is passed on unchanged to both element lists.
    EXPECT_EQ(host_.service_calls()[0].argument, 9);
    EXPECT_EQ(host_.service_calls()[1].argument, 9);
    EXPECT_EQ(installed[2].first, "mouse_list_install");
    // The day list's first element is the face's static image; the mouse list install is handed a
    // pointer to that image's size, which is how the 0 x 0 region ends up 350 x 347 in
    // MouseListAsDeclared.
    const auto* face_record = reinterpret_cast<const static_image_element*>(day_root);
    EXPECT_EQ(host_.service_calls()[2].extra, &face_record->image->size);
    EXPECT_EQ(installed[3].first, "mouse_list_register");
    for (size_t i = 4; i < installed.size(); ++i) {
        EXPECT_EQ(installed[i].first, "initialize_var");
    }

    host_.clear_service_calls();
    host_.initialize(gauge_);
    EXPECT_EQ(targets(), (calls{{"element_list_initialize", day_root}, {"element_list_initialize", night_root}}));

    host_.clear_service_calls();
    // Without a block the day list is the active one, so update reaches it first.
    update();
    EXPECT_EQ(targets().front(), std::make_pair(std::string("element_list_update"), (const void*)day_root));
    host_.clear_service_calls();
    // Query goes to the day root whatever list is active, as the night test in the master tests
    // also shows.
    EXPECT_EQ(host_.query(gauge_), 21);
    EXPECT_EQ(host_.generate(gauge_, 5), 1);
    EXPECT_EQ(host_.draw(gauge_), 1);
    EXPECT_EQ(targets(), (calls{{"element_list_query", day_root},
                                {"element_list_generate", day_root},
                                {"element_list_plot", day_root}}));
    // The generate argument, 5 here, is passed to the list's generate call unchanged.
    EXPECT_EQ(host_.service_calls()[1].argument, 5);

    host_.clear_service_calls();
    // Kill takes the mouse list down before the lists, then day before night, so three calls in
    // that order.
    kill();
    calls killed = targets();
    ASSERT_EQ(killed.size(), 3u);
    EXPECT_EQ(killed[0].first, "mouse_list_unregister");
    EXPECT_EQ(killed[1], std::make_pair(std::string("element_list_kill"), (const void*)day_root));
    EXPECT_EQ(killed[2], std::make_pair(std::string("element_list_kill"), (const void*)night_root));
    place_gauge();
}

// ---- element lists ----

enum class axis { none, x, y };

// One row per element, checked against both lists; only the resource id and image flags may differ
// between day and night, everything else must match in both.
struct element_row {
    primary_element e;
    int32_t kind;
    int32_t day_id;
    int32_t night_id;
    int32_t x, y;
    uint32_t day_flags;
    uint32_t night_flags;
    std::vector<int32_t> failure_keys;  // action 2 each; empty: no failure list
    axis moving;                        // sliders: the axis that moves
    int32_t token;                      // sliders: the moving axis's; icons: the element's
    double scale;
};

// In the table the night flags are the day flags with bit 4 set (1 becomes 5, 3 becomes 7, and 7
// stays 7), and the two director bars share resource ids 110 and 114 across the lists.
const std::vector<element_row>& element_table() {
    static const std::vector<element_row> rows = {
        {face, element_static_image, 101, 151, 0, 0, 1, 5, {8}, axis::none, 0, 0},
        {ball, element_sprite, 102, 154, 47, 40, 1, 5, {8}, axis::none, 0, 0},
        {ring, element_sprite, 106, 158, 47, 40, 1, 5, {8}, axis::none, 0, 0},
        {pitch_bar, element_slider, 110, 110, 62, 168, 3, 7, {8, 4}, axis::y, 1, -3.0},
        {roll_bar, element_slider, 114, 114, 174, 65, 3, 7, {8, 4}, axis::x, 1, 1.6},
        {aircraft_symbol, element_static_image, 118, 118, 50, 40, 1, 5, {}, axis::none, 0, 0},
        {pointer_scale, element_static_image, 119, 119, 90, 270, 1, 5, {}, axis::none, 0, 0},
        {scale_pointer, element_slider, 120, 120, 142, 287, 3, 7, {18}, axis::x, 70, 0.045},
        {inclinometer_ball, element_slider, 124, 124, 148, 320, 3, 7, {}, axis::x, 69, 0.5},
        {inclinometer_window, element_static_image, 128, 150, 58, 286, 1, 5, {}, axis::none, 0, 0},
        {left_dh_lamp, element_icon, 131, 131, 13, 22, 7, 7, {}, axis::none, 0, 0},
        {right_dh_lamp, element_icon, 129, 129, 310, 20, 7, 7, {}, axis::none, 0, 0},
        {speed_scale, element_static_image, 133, 133, 30, 109, 1, 5, {}, axis::none, 0, 0},
        {speed_pointer, element_slider, 134, 134, 20, 220, 3, 7, {}, axis::y, 349, -0.0025},
        {gs_scale, element_icon, 139, 139, 300, 109, 3, 7, {}, axis::none, 0, 0},
        {att_flag, element_icon, 145, 145, 60, 60, 3, 7, {}, axis::none, 1, 0},
        {rt_flag, element_icon, 144, 144, 120, 285, 3, 7, {}, axis::none, 287, 0},
        {loc_flag, element_icon, 143, 143, 200, 247, 3, 7, {}, axis::none, 43, 0},
        {gs_flag, element_icon, 142, 142, 300, 132, 3, 7, {}, axis::none, 44, 0},
        {spd_flag, element_icon, 140, 140, 20, 150, 3, 7, {}, axis::none, 44, 0},
        {fd_flag, element_icon, 141, 141, 255, 58, 3, 7, {}, axis::none, 1, 0},
    };
    return rows;
}

// Only the token of a variable is compared; its value changes with each update and is checked
// elsewhere.
void expect_var(const module_var& v, int32_t token) {
    EXPECT_EQ(v.token, token);
}

TEST_F(primary, BothElementListsAsDeclared) {
    for (size_t which : {day, night}) {
        SCOPED_TRACE(which == day ? "day list" : "night list");
        std::vector<element_header*> all = list(which);
        // Both lists must hold exactly element_count elements, and expect_chain checks they link
        // in order, so r.e can index them directly.
        ASSERT_EQ(all.size(), static_cast<size_t>(element_count));
        kit::expect_chain(all);
        for (const element_row& r : element_table()) {
            SCOPED_TRACE("element " + std::to_string(r.e + 1));
            const element_header* e = all[r.e];
            EXPECT_EQ(e->kind, r.kind);
            EXPECT_EQ(e->resource_id, which == day ? r.day_id : r.night_id);
            EXPECT_EQ(e->position.x, r.x);
            EXPECT_EQ(e->position.y, r.y);
            EXPECT_EQ(e->image_flags, which == day ? r.day_flags : r.night_flags);
            EXPECT_EQ(e->gauge, header());
            if (r.failure_keys.empty()) {
                EXPECT_EQ(e->failure_list, nullptr);
            } else {
                ASSERT_NE(e->failure_list, nullptr);
                size_t k = 0;
                for (; k < r.failure_keys.size(); ++k) {
                    EXPECT_EQ(e->failure_list[k].key, r.failure_keys[k]);
                    EXPECT_EQ(e->failure_list[k].action, 2);
                }
                // After the listed keys the failure list must end with an entry whose key is 0.
                EXPECT_EQ(e->failure_list[k].key, 0);
            }
            // Both sprites turn about (175, 168), the same point the render tests use; only the
            // ball has a vertical variable, token 1 with a callback at 3 pixels per unit, while
            // both turn with token 1 at a scale of -1.
            if (r.kind == element_sprite) {
                const auto* s = reinterpret_cast<const sprite_element*>(e);
                const bool is_ball = r.e == ball;
                EXPECT_EQ(e->offset.x, 175);
                EXPECT_EQ(e->offset.y, 168);
                expect_var(s->x_var, 0);
                EXPECT_EQ(s->x_callback, nullptr);
                EXPECT_EQ(s->x_scale, 0.0);
                expect_var(s->y_var, is_ball ? 1 : 0);
                EXPECT_EQ(s->y_callback != nullptr, is_ball);
                EXPECT_EQ(s->y_scale, is_ball ? 3.0 : 0.0);
                expect_var(s->rotation_var, 1);
                EXPECT_NE(s->rotation_callback, nullptr);
                EXPECT_EQ(s->rotation_scale, -1.0);
                EXPECT_EQ(s->texture_scale_x, 1.0f);
                EXPECT_EQ(s->texture_scale_y, 1.0f);
                EXPECT_EQ(s->setting_a, 20);
                EXPECT_EQ(s->setting_b, 20);
            } else {
                EXPECT_EQ(e->offset.x, 0);
                EXPECT_EQ(e->offset.y, 0);
            }
            // A slider moves on one axis only: that axis holds the row's token, scale and a
            // callback, while the other has token 0, no callback and scale 0.
            if (r.kind == element_slider) {
                const auto* s = reinterpret_cast<const slider_element*>(e);
                const bool x = r.moving == axis::x;
                expect_var(s->x_var, x ? r.token : 0);
                EXPECT_EQ(s->x_callback != nullptr, x);
                EXPECT_EQ(s->x_scale, x ? r.scale : 0.0);
                expect_var(s->y_var, x ? 0 : r.token);
                EXPECT_EQ(s->y_callback != nullptr, !x);
                EXPECT_EQ(s->y_scale, x ? 0.0 : r.scale);
            }
            // Each icon shows one picture, chosen by its callback from the row's token.
            if (r.kind == element_icon) {
                const auto* i = reinterpret_cast<const icon_element*>(e);
                expect_var(i->var, r.token);
                EXPECT_NE(i->callback, nullptr);
                EXPECT_EQ(i->picture_count, 1);
            }
        }
    }
    // The two lists are separate records that call the same callbacks.
    EXPECT_NE(at(ball, day), at(ball, night));
    EXPECT_EQ(reinterpret_cast<const slider_element*>(at(pitch_bar, day))->y_callback,
              reinterpret_cast<const slider_element*>(at(pitch_bar, night))->y_callback);
    EXPECT_EQ(reinterpret_cast<const icon_element*>(at(left_dh_lamp))->callback,
              reinterpret_cast<const icon_element*>(at(right_dh_lamp))->callback);
    EXPECT_EQ(reinterpret_cast<const sprite_element*>(at(ball))->rotation_callback,
              reinterpret_cast<const sprite_element*>(at(ring))->rotation_callback);
}

// The list is the outer region, two child areas, a region end and a list end, in that order.
TEST_F(primary, MouseListAsDeclared) {
    const mouse_rect* m = mouse_list();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m[0].kind, mouse_region);
    EXPECT_EQ(m[0].width, 350);  // declared 0 x 0, sized from the day face at install
    EXPECT_EQ(m[0].height, 347);
    EXPECT_EQ(m[0].cursor, cursor_none);
    EXPECT_EQ(m[0].help_id, 0xa004u);
    EXPECT_EQ(m[0].flags, 0u);
    EXPECT_EQ(m[0].callback, nullptr);
    struct child {
        int32_t x, y, w, h, cursor;
    };
    // The child areas are the 50 x 50 corners at the top: x 0 to 49 lowers the bias, x 300 to 349
    // raises it, which is why the click tests use x 10 and x 310.
    const child children[] = {{0, 0, 50, 50, cursor_decrease}, {300, 0, 50, 50, cursor_increase}};
    for (size_t i = 0; i < 2; ++i) {
        const mouse_rect& r = m[1 + i];
        EXPECT_EQ(r.kind, mouse_child);
        EXPECT_EQ(r.x, children[i].x);
        EXPECT_EQ(r.y, children[i].y);
        EXPECT_EQ(r.width, children[i].w);
        EXPECT_EQ(r.height, children[i].h);
        EXPECT_EQ(r.cursor, children[i].cursor);
        EXPECT_EQ(r.help_id, 0u);
        EXPECT_EQ(r.flags, mouse_click | mouse_repeat);
        EXPECT_EQ(r.key_event, 0u);
        EXPECT_NE(r.callback, nullptr);
    }
    // Each area has a callback of its own, one per direction.
    EXPECT_NE(m[1].callback, m[2].callback);
    EXPECT_EQ(m[3].kind, mouse_region_end);
    EXPECT_EQ(m[4].kind, mouse_list_end);
}

// ---- flags ----

// The visibility words start at 0: the first update hides all ten; from the second each follows
// the condition its callback found in the update before. Without a block: FD shown, DH dark, the
// director's pitch bar hidden, the gauge powered.
TEST_F(primary, FirstFrameHidesTheTenThenEachFollowsItsCondition) {
    // All ten visibility words begin at 0, so the first update hides every flagged element
    // whatever the inputs.
    update();
    for (primary_element e : flagged_elements) {
        EXPECT_FALSE(shown_now(e)) << e;
    }
    update();
    // With every input at 0 and no block: the FD flag shows because the director word is not 1,
    // LOC because TO/FROM is 0, and GS because the glide-slope signal is exactly 0.
    const std::vector<primary_element> shown_without_inputs = {fd_flag, loc_flag, gs_flag};
    for (primary_element e : flagged_elements) {
        bool expected =
            std::find(shown_without_inputs.begin(), shown_without_inputs.end(), e) != shown_without_inputs.end();
        EXPECT_EQ(shown_now(e), expected) << e;
    }
    // Elements that carry no visibility word stay as declared.
    for (primary_element e : {face, ball, ring, roll_bar, aircraft_symbol, speed_pointer}) {
        EXPECT_TRUE(shown_now(e)) << e;
    }
}

// Exactly one of f64 and i32 is used per case, picked by integer; the other field is ignored.
struct flag_case {
    std::string what;
    int32_t token;
    bool integer;
    double f64;
    int32_t i32;
    primary_element e;
    bool shown;
};

// Each flag against its variable; integer variables count by their low 32 bits.
TEST_F(primary, FlagsFollowTheirVariables) {
    // 4294967296.0 * 2 is 2^33, whose low 32 bits are all zero, so the RT flag reads it as clear;
    // the glide-slope signal counts as absent only at exactly 0 or -0, so even 1e-300 hides the GS
    // flag.
    const flag_case cases[] = {
        {"RT set", token::rt, true, 0, 1, rt_flag, true},
        {"RT -1", token::rt, true, 0, -1, rt_flag, true},
        {"RT clear", token::rt, true, 0, 0, rt_flag, false},
        {"RT high half only", token::rt, false, 4294967296.0 * 2, 0, rt_flag, false},
        {"GS signal 0", token::gs_signal, false, 0.0, 0, gs_flag, true},
        {"GS signal -0", token::gs_signal, false, -0.0, 0, gs_flag, true},
        {"GS signal 1", token::gs_signal, false, 1.0, 0, gs_flag, false},
        {"GS signal tiny", token::gs_signal, false, 1e-300, 0, gs_flag, false},
        {"TO/FROM 0", token::to_from, true, 0, 0, loc_flag, true},
        {"TO/FROM 1", token::to_from, true, 0, 1, loc_flag, false},
        {"TO/FROM 2", token::to_from, true, 0, 2, loc_flag, false},
        {"gyro failure", token::gyro_failure, true, 0, 1, att_flag, true},
        {"no gyro failure", token::gyro_failure, true, 0, 0, att_flag, false},
    };
    for (const flag_case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.integer) {
            host_.set_i32(c.token, c.i32);
        } else {
            host_.set_f64(c.token, c.f64);
        }
        // Two updates: the callback finds the condition in the first and the element takes the
        // word in the second.
        update(2);
        EXPECT_EQ(shown_now(c.e), c.shown);
        // Without a block only the day list is active, so the night copies never receive the
        // visibility words.
        EXPECT_EQ(shown_now(c.e, night), true) << "the night copies are left as declared";
    }
}

// TO/FROM becoming valid hides the LOC flag from the next update; the GS scale, which comes before
// the LOC flag, sees the change one update later.
TEST_F(primary, LocFlagThenGlideSlopeScale) {
    host_.set_i32(token::to_from, 0);
    host_.set_i32(token::gs_scale_off, 0);
    update(3);
    ASSERT_TRUE(shown_now(loc_flag));
    ASSERT_FALSE(shown_now(gs_scale));
    host_.set_i32(token::to_from, 1);
    // On this update the callback sees the new TO/FROM, but the LOC flag still carries the
    // previous word.
    update();  // the change
    EXPECT_TRUE(shown_now(loc_flag));
    EXPECT_FALSE(shown_now(gs_scale));
    // The GS scale's callback ran before the LOC flag's on the previous update and so saw LOC as
    // still invalid; it catches up only now.
    update();
    EXPECT_FALSE(shown_now(loc_flag));
    EXPECT_FALSE(shown_now(gs_scale));
    update();
    EXPECT_TRUE(shown_now(gs_scale));
    // The scale's own switch hides it again; its high half does not count.
    host_.set_i32(token::gs_scale_off, 1);
    update(2);
    EXPECT_FALSE(shown_now(gs_scale));
    // 4294967296.0 is 2^32, which is zero in the low 32 bits, so the switch reads as off and the
    // scale shows.
    host_.set_f64(token::gs_scale_off, 4294967296.0);
    update(2);
    EXPECT_TRUE(shown_now(gs_scale));
}

// ---- pointers ----

struct pointer_case {
    // drawn is the value the slider reports on its moving axis, after the callback, before the
    // slider's scale is applied.
    primary_element e;
    int32_t token;
    double value;
    double drawn;
};

TEST_F(primary, PointersAsTabled) {
    // The rows show the mappings: the inclinometer adds 55 and clamps to 0..110 (10.25 gives
    // 65.25, 55.5 gives 110); the scale pointer adds 600 and clamps to 0..1200 (150 gives 750);
    // the speed pointer gives 32768 less the speed with no clamp (40000 gives -7232).
    const pointer_case cases[] = {
        {inclinometer_ball, token::inclinometer, 55, 110}, {inclinometer_ball, token::inclinometer, 55.5, 110},
        {inclinometer_ball, token::inclinometer, -55, 0},  {inclinometer_ball, token::inclinometer, -80, 0},
        {inclinometer_ball, token::inclinometer, 0, 55},   {inclinometer_ball, token::inclinometer, 10.25, 65.25},
        {scale_pointer, token::scale_pointer, 600, 1200},  {scale_pointer, token::scale_pointer, 700, 1200},
        {scale_pointer, token::scale_pointer, -700, 0},    {scale_pointer, token::scale_pointer, -600, 0},
        {scale_pointer, token::scale_pointer, 0, 600},     {scale_pointer, token::scale_pointer, 150, 750},
        {speed_pointer, token::speed, 32768, 0},           {speed_pointer, token::speed, 0, 32768},
        {speed_pointer, token::speed, 16384, 16384},       {speed_pointer, token::speed, 40000, -7232},
    };
    for (const pointer_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.token) + " at " + std::to_string(c.value));
        host_.set_f64(c.token, c.value);
        update();
        // The speed pointer slides on y, the other two on x, so the value index follows the axis.
        const int k = c.e == speed_pointer ? 1 : 0;
        EXPECT_EQ(value(at(c.e), k), c.drawn);
    }
    // The speed pointer keeps its result in its record; travel at the pointer's scale.
    host_.set_f64(token::speed, 0);
    update();
    const auto* s = reinterpret_cast<const slider_element*>(at(speed_pointer));
    // Speed 0 stores 32768, and 32768 times the y scale of -0.0025 is -81.92 pixels of travel.
    EXPECT_EQ(s->y_var.value.f64, 32768.0);
    EXPECT_DOUBLE_EQ(s->y_var.value.f64 * s->y_scale, -81.92);
}

// The gyro-failure variable hides the speed pointer in the same update, in both lists.
TEST_F(primary, SpeedPointerHidesWhileTheGyroFails) {
    // Unlike the flags, this takes effect on the same update and in both lists, not only the
    // active one.
    host_.set_i32(token::gyro_failure, 1);
    update();
    EXPECT_FALSE(shown_now(speed_pointer, day));
    EXPECT_FALSE(shown_now(speed_pointer, night));
    host_.set_i32(token::gyro_failure, 0);
    update();
    EXPECT_TRUE(shown_now(speed_pointer, day));
    EXPECT_TRUE(shown_now(speed_pointer, night));
}

// ---- attitude ball and gyro ----

TEST_F(primary, PitchLimitedToTwentyFiveUpright) {
    update(2);
    struct row {
        double pitch;
        double drawn;
    };
    // The drawn pitch is clamped to plus or minus 25 while the ball's y variable keeps the raw
    // input, and a bank of -120 reaches the ball and the ring unchanged.
    for (row r : {row{25, 25}, row{25.0001, 25}, row{60, 25}, row{-25, -25}, row{-30, -25}, row{7.5, 7.5}}) {
        SCOPED_TRACE(r.pitch);
        host_.set_f64(token::pitch, r.pitch);
        host_.set_f64(token::bank, -120);
        update();
        EXPECT_EQ(ball_pitch(), r.drawn);
        EXPECT_EQ(reinterpret_cast<const sprite_element*>(at(ball))->y_var.value.f64, r.pitch);
        EXPECT_EQ(ball_bank(), -120.0);
        EXPECT_EQ(ring_bank(), -120.0);
    }
}

// The failure variable topples the gyro though the panel is powered: the ATT flag's callback
// takes it on the same call, and the ball shows each count in the update after.
TEST_F(primary, GyroFailureTopplesAsTabled) {
    // The real attitude (pitch 10, bank 45) is held fixed, so every change the ball shows comes
    // from the topple count.
    host_.set_f64(token::pitch, 10.0);
    host_.set_f64(token::bank, 45.0);
    host_.set_i32(token::gyro_failure, 1);
    struct row {
        int count;
        double pitch;
        double bank;
    };
    // Each bank value equals the count divided by 3, rounded down; at count 90 the ball stands at
    // pitch -20, bank 30.
    const row rows[] = {{1, 0, 0}, {3, 0, 1}, {5, -1, 1}, {9, -2, 3}, {45, -10, 15}, {89, -19, 29}, {90, -20, 30}};
    // This first update takes count 1, but the ball was drawn before it, so the real pitch still
    // shows.
    update();
    EXPECT_EQ(ball_pitch(), 10.0);  // still upright when the ball was drawn
    int done = 1;
    for (const row& r : rows) {
        SCOPED_TRACE("count " + std::to_string(r.count));
        // done counts the updates made so far; a row's count shows after count + 1 updates in all,
        // so count 1 needs 1 more, count 3 two more, and so on.
        update(r.count + 1 - done);
        done = r.count + 1;
        EXPECT_EQ(ball_pitch(), r.pitch);
        EXPECT_EQ(ball_bank(), r.bank);
        EXPECT_EQ(ring_bank(), r.bank);
        EXPECT_TRUE(shown_now(att_flag));
    }
    // A nose-down attitude beyond the toppled pitch is drawn as it is.
    host_.set_f64(token::pitch, -30.0);
    update();
    EXPECT_EQ(ball_pitch(), -30.0);
    // Recovery: the flag goes at the next update, the ball comes back along the same path.
    host_.set_i32(token::gyro_failure, 0);
    host_.set_f64(token::pitch, 0.0);
    // Two updates after clearing the failure the bank reads 29, the value the count-89 row gives,
    // and 90 more bring back the real 45.
    update(2);
    EXPECT_FALSE(shown_now(att_flag));
    EXPECT_EQ(ball_bank(), 29.0);
    update(90);
    EXPECT_EQ(ball_bank(), 45.0);
}

// Kill and a new install and initialize within the same load keep the module's words.
TEST_F(primary, KillKeepsTheGyroWords) {
    host_.set_i32(token::gyro_failure, 1);
    // 31 updates with the failure leave the count at 30, following the row rule above.
    update(31);
    kill();
    place_gauge();
    host_.set_i32(token::gyro_failure, 0);
    update();
    // Bank 10 is count 30 divided by 3, which shows the count survived the kill and the new
    // install.
    EXPECT_EQ(ball_bank(), 10.0);  // count 30
}

// ---- flight director without the block ----

TEST_F(primary, NoBlockDirectorStowedAndBiasAreasInert) {
    // A 150-foot climb and a 20-degree heading error would command both bars if the director could
    // be read; with no block it never counts as on.
    host_.set_f64(token::altitude, 1000);
    host_.set_f64(token::target_altitude, 1150);
    host_.set_f64(token::selected_heading, 20);
    for (int k = 0; k < 5; ++k) {
        update();
        EXPECT_EQ(pitch_bar_out(), -48.0);
        EXPECT_EQ(roll_bar_out(), -75.0);
        EXPECT_TRUE(shown_now(roll_bar));
    }
    // After five updates the hiding word has reached the pitch bar, while the roll bar carries no
    // visibility word and stays shown.
    EXPECT_FALSE(shown_now(pitch_bar));
    // The areas report the click as handled but change nothing and raise no key event.
    EXPECT_TRUE(click(10, 10));
    EXPECT_TRUE(repeat(320, 10));
    EXPECT_TRUE(host_.key_events().empty());
}

}  // namespace
