// The NAV1 radio through the stand-in host, without a master block: its records as tables, the
// tuning zones with their wraps and the one tune per update, the read-back from the simulator, the
// power and ident switches, and the frequency window. No test here creates the block.
#include <algorithm>
#include <cstring>
#include <set>

#include "radio_fixture.h"

namespace {

// ---- records ----

TEST_F(radio, HeaderVariableAndElements) {
    // Checks the records against tables: one root, the frequency token 24 as the only registered
    // variable, and six elements in radio_element order.
    const gauge_header* h = header();
    kit::expect_header(h, "vor_receiver", 50);
    ASSERT_EQ(roots().size(), 1u);
    EXPECT_EQ(registered_tokens(), (std::vector<int32_t>{24}));

    struct row {
        int32_t kind;
        int32_t resource;
        int32_t x, y;
        uint32_t flags;
    };
    // The rows follow radio_element: face 101, dark face 110, the frequency string at 34,38, the
    // overlay 109 after the string, then the ident and power icons, which share picture resource
    // 102 at x 120 and 21.
    const row rows[] = {
        {element_static_image, 101, 0, 0, 1}, {element_static_image, 110, 0, 0, 1}, {element_string, -1, 34, 38, 6},
        {element_static_image, 109, 0, 0, 1}, {element_icon, 102, 120, 100, 3},     {element_icon, 102, 21, 100, 3},
    };
    std::vector<element_header*> all = elements();
    ASSERT_EQ(all.size(), std::size(rows));
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const element_header* e = all[i];
        kit::expect_element(e, {rows[i].kind, rows[i].resource, rows[i].x, rows[i].y, 0, 0, rows[i].flags}, h);
        // Only the frequency window carries a failure list, and that list holds nothing but its
        // ending row with key 0.
        if (i == frequency_window) {
            // a list with the end row only
            ASSERT_NE(e->failure_list, nullptr);
            EXPECT_EQ(e->failure_list[0].key, 0);
        } else {
            EXPECT_EQ(e->failure_list, nullptr);
        }
    }
    kit::expect_chain(all);
    const auto* s = reinterpret_cast<const string_element*>(element(frequency_window));
    EXPECT_EQ(s->vars[0].token, 1);
    EXPECT_EQ(s->vars[1].token, 16);
    EXPECT_EQ(s->vars[2].token, 18);
    EXPECT_NE(s->callback, nullptr);
    // The box is 103 by 35 with white text on black, and char_count 6 fits six-character texts
    // such as 108.50.
    EXPECT_EQ(s->box_width, 103);
    EXPECT_EQ(s->box_height, 35);
    EXPECT_EQ(s->text_colour, 0x00FFFFFFu);
    EXPECT_EQ(s->background_colour, 0u);
    EXPECT_STREQ(s->font, "Arial");
    EXPECT_EQ(s->font_weight, 700);
    EXPECT_EQ(s->char_set, 1);
    EXPECT_EQ(s->format, 0x25u);
    EXPECT_EQ(s->char_count, 6);
    // Neither lever has a variable of its own (token 0). Each has three pictures, one per lever
    // position.
    for (int i : {ident_switch, power_switch}) {
        const auto* icon = reinterpret_cast<const icon_element*>(element(i));
        EXPECT_EQ(icon->var.token, 0);
        EXPECT_NE(icon->callback, nullptr);
        EXPECT_EQ(icon->picture_count, 3);
    }
    // The two switches toggle through separate callbacks.
    EXPECT_NE(reinterpret_cast<const icon_element*>(element(ident_switch))->callback,
              reinterpret_cast<const icon_element*>(element(power_switch))->callback);
}

TEST_F(radio, MouseListAsDeclared) {
    const mouse_rect* list = mouse_list();
    // The first row spans the 168 by 145 face. Then come the four knob quadrants (25 by 25,
    // meeting at 85,94), the four window zones (25 by 35) and the power and ident switches (30 by
    // 30). Tuning rows take clicks and repeats; switch rows take clicks only.
    kit::expect_mouse_rows(list, {
                                     {mouse_region, 0, 0, 168, 145, cursor_none, 0xa128, 0, 0},  // host-sized
                                     {mouse_child, 60, 69, 25, 25, cursor_decrease, 0, mouse_click | mouse_repeat, 0},
                                     {mouse_child, 85, 69, 25, 25, cursor_increase, 0, mouse_click | mouse_repeat, 0},
                                     {mouse_child, 60, 94, 25, 25, cursor_decrease, 0, mouse_click | mouse_repeat, 0},
                                     {mouse_child, 85, 94, 25, 25, cursor_increase, 0, mouse_click | mouse_repeat, 0},
                                     {mouse_child, 35, 38, 25, 35, cursor_decrease, 0, mouse_click | mouse_repeat, 0},
                                     {mouse_child, 60, 38, 25, 35, cursor_increase, 0, mouse_click | mouse_repeat, 0},
                                     {mouse_child, 90, 38, 25, 35, cursor_decrease, 0, mouse_click | mouse_repeat, 0},
                                     {mouse_child, 115, 38, 25, 35, cursor_increase, 0, mouse_click | mouse_repeat, 0},
                                     {mouse_child, 21, 94, 30, 30, cursor_action, 0, mouse_click, 0},
                                     {mouse_child, 119, 94, 30, 30, cursor_action, 0, mouse_click, 0},
                                     {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0},
                                     {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0},
                                 });
    // the knob and the window share the four tuning callbacks; each switch has its own
    for (int row = 1; row <= 13; ++row) {
        EXPECT_EQ(list[row - 1].callback != nullptr, row >= 2 && row <= 11) << row;
    }
    for (int row = 2; row <= 5; ++row) {
        // Row r and row r+4 pair each knob quadrant with the window zone of the same step. For
        // example, row 2 (MHz down on the knob) pairs with row 6 (MHz down in the window).
        EXPECT_EQ(list[row - 1].callback, list[row + 3].callback) << row;
    }
    std::set<mouse_callback> distinct;
    for (int row = 2; row <= 11; ++row) {
        distinct.insert(list[row - 1].callback);
    }
    // Ten rows with four shared pairs leave six callbacks: four tuning steps and the two switches.
    EXPECT_EQ(distinct.size(), 6u);
    // every callback ignores where and how it was reached and returns 0
    update();
    // The position and flag passed here fall outside every row, to show they play no part in the
    // result.
    mouse_position anywhere = {-5, 1000};
    for (int row = 2; row <= 11; ++row) {
        EXPECT_EQ(list[row - 1].callback(&anywhere, 0), 0);
    }
}

// ---- tuning ----

struct tune_case {
    const char* what;
    int32_t from;  // the simulator's frequency, BCD
    zone_point knob;
    zone_point window;
    int32_t sent;  // the tune event's value
};

// In these cases the MHz byte wraps only past 117 or below 108, so 0x1750 plus one is 0x0850. The
// kHz byte moves by 5 hundredths and never carries into MHz, so 0x95 plus 5 becomes 0x00 and 0x97
// plus 5 also ends at 0x00.
const tune_case tune_cases[] = {
    {"117 plus one", 0x1750, mhz_up_knob, mhz_up_window, 0x0850},
    {"108 minus one", 0x0800, mhz_down_knob, mhz_down_window, 0x1700},
    {"112 plus one", 0x1225, mhz_up_knob, mhz_up_window, 0x1325},
    {"112 minus one", 0x1225, mhz_down_knob, mhz_down_window, 0x1125},
    {"117.95 plus 50 kHz, no carry", 0x1795, khz_up_knob, khz_up_window, 0x1700},
    {"108.00 minus 50 kHz, no carry", 0x0800, khz_down_knob, khz_down_window, 0x0895},
    {"113.40 plus 50 kHz", 0x1340, khz_up_knob, khz_up_window, 0x1345},
    {"108.25 plus 50 kHz", 0x0825, khz_up_knob, khz_up_window, 0x0830},
    {"108.25 minus 50 kHz", 0x0825, khz_down_knob, khz_down_window, 0x0820},
    {"970 plus 50 wraps to 0", 0x0897, khz_up_knob, khz_up_window, 0x0800},
    {"20 minus 50 wraps to 950", 0x0802, khz_down_knob, khz_down_window, 0x0895},
    // a zero word is 100.00: only a result above 117 or below 108 wraps
    {"100 plus one", 0x0000, mhz_up_knob, mhz_up_window, 0x0100},
    {"100 minus one", 0x0000, mhz_down_knob, mhz_down_window, 0x1700},
};

// Each case runs on both the knob and the window zone. The click only marks the tune, the next
// update sends it, the rule stores it in token 24, and a third update sends nothing.
TEST_F(radio, EachZoneStepsItsWordAndTheNextUpdateSendsTheTune) {
    simulator_applies_tunes();
    for (const tune_case& c : tune_cases) {
        for (zone_point zone : {c.knob, c.window}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(zone.x) + "," + std::to_string(zone.y));
            host_.set_i32(frequency_token, c.from);
            update();  // powered, and the words read back
            host_.clear_key_events();
            click(zone);
            EXPECT_EQ(events(), raised{}) << "the click only marks the tune";
            update();
            EXPECT_EQ(events(), (raised{{tune_event, c.sent}}));
            EXPECT_EQ(host_.get(frequency_token).i32, c.sent);
            host_.clear_key_events();
            update();
            EXPECT_EQ(events(), raised{}) << "one tune per click";
        }
    }
}

// A repeat from a tuning row steps like a click: 110.00 becomes 111.00, sent at the next update.
TEST_F(radio, ARepeatStepsLikeAClick) {
    simulator_applies_tunes();
    host_.set_i32(frequency_token, 0x1000);
    update();
    host_.clear_key_events();
    ASSERT_TRUE(repeat(mhz_up_knob.x, mhz_up_knob.y));
    update();
    EXPECT_EQ(events(), (raised{{tune_event, 0x1100}}));
}

// The event value is the BCD word itself: 0x1345 is 1·4096 + 3·256 + 4·16 + 5 = 4933 as an
// integer.
TEST_F(radio, TuningSendsTheFrequencyAsPackedBcd) {
    simulator_applies_tunes();
    host_.set_i32(frequency_token, 0x1340);
    update();
    host_.clear_key_events();
    click(khz_up_knob);
    update();
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].second, 4933);  // 113.45 as 0x1345
    EXPECT_EQ(window_text(), "113.45");
}

// Steps add up between updates. Three MHz steps up take 110.00 to 113.00, then kHz steps of +5,
// +5, -5 and +5 hundredths give 113.10, sent once as 0x1310.
TEST_F(radio, SeveralClicksBetweenUpdatesSendOneTuneWithTheirResult) {
    simulator_applies_tunes();
    host_.set_i32(frequency_token, 0x1000);
    update();
    host_.clear_key_events();
    for (int i = 0; i < 3; ++i) {
        click(mhz_up_knob);
    }
    click(khz_up_window);
    click(khz_up_knob);
    click(khz_down_knob);
    click(khz_up_window);
    update();
    EXPECT_EQ(events(), (raised{{tune_event, 0x1310}}));
    EXPECT_EQ(window_text(), "113.10");
}

TEST_F(radio, TheGaugeFollowsTheSimulatorNotItsOwnClicks) {
    // a simulator that ignores the tune: every click starts again from its frequency
    host_.set_i32(frequency_token, 0x0850);
    update();
    host_.clear_key_events();
    click(khz_up_knob);
    update();
    click(khz_up_knob);
    update();
    // With no rule the word stays 0x0850, so both clicks compute 108.55 from it and the window
    // stays at 108.50.
    EXPECT_EQ(events(), (raised{{tune_event, 0x0855}, {tune_event, 0x0855}}));
    EXPECT_EQ(window_text(), "108.50");
    // a change in the simulator shows at the next update
    host_.set_i32(frequency_token, 0x1195);
    update();
    EXPECT_EQ(window_text(), "111.95");
}

// Power value 1 is on and 0 is off. Switching raises no event, tunes made while off are dropped,
// and the window keeps the simulator's 111.00.
TEST_F(radio, PowerSwitchOffDropsTunesAndRaisesNothing) {
    host_.set_i32(frequency_token, 0x1100);
    update();
    EXPECT_EQ(value(power_switch), 1.0);
    host_.clear_key_events();
    click(power_zone);
    update();
    EXPECT_EQ(value(power_switch), 0.0);
    EXPECT_EQ(events(), raised{});
    click(mhz_up_knob);
    click(khz_down_window);
    update();
    EXPECT_EQ(events(), raised{});
    EXPECT_EQ(window_text(), "111.00");
    // the dropped tune is gone: switching back on sends nothing by itself
    click(power_zone);
    update();
    EXPECT_EQ(value(power_switch), 1.0);
    EXPECT_EQ(events(), raised{});
    click(mhz_up_knob);
    update();
    // From 111.00, one MHz step up sends 0x1200.
    EXPECT_EQ(events(), (raised{{tune_event, 0x1200}}));
}

// Ident value 2 is off and 1 is on. Unlike tunes, ident events are raised at the click itself,
// before any update.
TEST_F(radio, IdentSwitchRaisesOnAndOff) {
    update();
    EXPECT_EQ(value(ident_switch), 2.0);
    host_.clear_key_events();
    click(ident_zone);
    EXPECT_EQ(events(), (raised{{ident_on_event, 0}}));
    update();
    EXPECT_EQ(value(ident_switch), 1.0);
    host_.clear_key_events();
    click(ident_zone);
    EXPECT_EQ(events(), (raised{{ident_off_event, 0}}));
    update();
    EXPECT_EQ(value(ident_switch), 2.0);
}

// With the power off, each ident click still moves the lever, but its event is followed by ident
// off, so the simulator is left with ident off.
TEST_F(radio, IdentWithTheRadioOffMovesTheLeverAndEndsWithIdentOff) {
    update();
    click(power_zone);
    host_.clear_key_events();
    click(ident_zone);  // turning on
    EXPECT_EQ(events(), (raised{{ident_on_event, 0}, {ident_off_event, 0}}));
    update();
    EXPECT_EQ(value(ident_switch), 1.0);
    host_.clear_key_events();
    click(ident_zone);  // turning off
    EXPECT_EQ(events(), (raised{{ident_off_event, 0}, {ident_off_event, 0}}));
    update();
    EXPECT_EQ(value(ident_switch), 2.0);
    // switching the power raises nothing and leaves the ident as it was
    click(ident_zone);
    host_.clear_key_events();
    click(power_zone);
    update();
    EXPECT_EQ(events(), raised{});
    EXPECT_EQ(value(ident_switch), 1.0);
    EXPECT_EQ(value(power_switch), 1.0);
}

// Before the first update the gauge counts as unpowered. The tune is dropped at that update and
// not kept for the next one, and the ident click raises on, then off.
TEST_F(radio, BeforeTheFirstUpdateStepTunesAreDroppedAndIdentEndsOff) {
    simulator_applies_tunes();
    host_.set_i32(frequency_token, 0x1000);
    click(mhz_up_knob);
    click(ident_zone);
    EXPECT_EQ(events(), (raised{{ident_on_event, 0}, {ident_off_event, 0}}));
    host_.clear_key_events();
    update();  // the tune meets gauge_powered 0
    EXPECT_EQ(events(), raised{});
    update();
    EXPECT_EQ(events(), raised{});
    click(mhz_up_knob);
    update();
    EXPECT_EQ(events(), (raised{{tune_event, 0x1100}}));
}

// After a fresh load, element_list_initialize comes before lookup_var. A second placement in the
// same load looks nothing up: with the rule removed and the word set to 0x1500, a kHz step up
// still starts from 113.70 and sends 0x1375.
TEST_F(radio, TheFirstInitializeOfTheLoadReadsTheFrequencyLaterOnesDoNot) {
    host_.unload(module_);
    host_.clear_service_calls();
    module_ = host_.load("vor_receiver");
    place_gauge();
    // the list first, then the step reads token 24
    std::vector<std::string> names = services();
    auto init = std::find(names.begin(), names.end(), "element_list_initialize");
    ASSERT_NE(init, names.end());
    EXPECT_NE(std::find(init, names.end(), "lookup_var"), names.end());
    EXPECT_EQ(host_.service_calls().back().target, host_.registered_variables()[0]);

    simulator_applies_tunes();
    host_.set_i32(frequency_token, 0x1370);
    update();
    kill();
    host_.set_key_rule(nullptr);
    host_.set_i32(frequency_token, 0x1500);
    host_.clear_service_calls();
    place_again();
    names = services();
    EXPECT_EQ(std::count(names.begin(), names.end(), "lookup_var"), 0);
    host_.clear_key_events();
    click(khz_up_knob);  // from the words as the last update left them: 113.70
    update();
    EXPECT_EQ(events(), (raised{{tune_event, 0x1375}}));
}

// ---- window ----

TEST_F(radio, WindowShowsTheBcdWordAsTheFrequency) {
    struct window_case {
        int32_t word;
        const char* shown;
    };
    // The text is '1', the high byte's two hex digits, a dot, then the low byte's two hex digits:
    // 0x0850 gives 108.50 and 0xFFFF gives 1ff.ff. Words above 0xFFFF or below zero show dashes.
    const window_case cases[] = {
        {0x0850, "108.50"}, {0x1795, "117.95"},  {0x0000, "100.00"}, {0x0805, "108.05"},    {0x1000, "110.00"},
        {0x00A0, "100.a0"},  // not BCD: shown as the hexadecimal digits stand
        {0xFFFF, "1ff.ff"}, {0x10000, "---.--"}, {-1, "---.--"},     {INT32_MIN, "---.--"}, {INT32_MAX, "---.--"},
    };
    for (const window_case& c : cases) {
        SCOPED_TRACE(c.word);
        host_.set_i32(frequency_token, c.word);
        update();
        EXPECT_EQ(window_text(), c.shown);
    }
    // the callback returns the value it was given
    auto* s = reinterpret_cast<string_element*>(element(frequency_window));
    EXPECT_EQ(s->callback(42.5), 42.5);
}

// Words far outside any band (the sanitizers watch the arithmetic): every zone still steps, one
// tune goes out per update, and the window shows dashes.
TEST_F(radio, ExtremeFrequencyWordsTuneWithoutOverflow) {
    // For each extreme word, every knob quadrant still yields exactly one tune event, and the
    // window shows dashes.
    for (int32_t word : {INT32_MAX, INT32_MIN, -1, 0x7FFF9999}) {
        for (zone_point zone : {mhz_up_knob, mhz_down_knob, khz_up_knob, khz_down_knob}) {
            SCOPED_TRACE(std::to_string(word) + " at " + std::to_string(zone.x) + "," + std::to_string(zone.y));
            host_.set_i32(frequency_token, word);
            update();
            host_.clear_key_events();
            click(zone);
            update();
            ASSERT_EQ(events().size(), 1u);
            EXPECT_EQ(events()[0].first, tune_event);
            EXPECT_EQ(window_text(), "---.--");
        }
    }
}

// With no block, the face stays shown, the dark face stays hidden, and nothing else hides across
// several updates.
TEST_F(radio, WithoutABlockTheFaceStaysAndNothingElseHides) {
    for (int frame = 0; frame < 3; ++frame) {
        update();
        EXPECT_FALSE(hidden(face));
        EXPECT_TRUE(hidden(dark_face));
        EXPECT_FALSE(hidden(face_overlay));
        EXPECT_FALSE(hidden(frequency_window));
        EXPECT_FALSE(hidden(ident_switch));
        EXPECT_FALSE(hidden(power_switch));
    }
}

}  // namespace
