// The horizontal situation indicator: a compass card that turns with the heading, a heading bug,
// a course arrow with its deviation bar, a TO/FROM pointer, two glide-slope pointers, a NAV flag
// and two three-digit readouts.
//
// Every element but the readouts exists as a day and a night copy; the update step shows one copy
// of each pair, by night_lighting, and applies the flag, pointer and glide-slope states that the
// callbacks worked out during the same update. The readouts follow avionics_power. The two knobs
// are mouse rows whose key events the host raises itself.
#include <cstddef>
#include <iterator>

#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "framework/numeric.h"
#include "framework/text_window.h"
#include "gauges/navigation/common/navigation_text.h"
#include "nav_compass_layout.h"
#include "platform/win32.h"

using namespace nav_compass_layout;
using namespace element_builders;

// Builds the instrument as one chain of element records, each day copy followed by its night copy,
// ending with the two readouts, plus a mouse list and six standalone variables that module_gauge
// hands to the host. The element callbacks refresh the heading and TO/FROM variables, turn course
// and bug angles into angles measured from the heading, and set two module words, nav_flag_shown
// and glide_slope_hidden. The readout callbacks also read nav_flag_shown, so the state
// nav_flag_check last saw decides whether they show 0. nav_compass_update_step then refreshes
// power and lighting and picks a copy of each pair by gauge_night, showing the switched pairs only
// as those two words allow.
extern string_element left_readout;
// Defined at the end of the file; declared here so the readout callbacks and after_aircraft_night
// can name them before their records exist.
extern string_element right_readout;

namespace {

// ---- module words ----

int32_t nav_flag_shown = 0;      // no TO/FROM indication: flag shown, pointer hidden, readouts 0
// Both words start at 0, so until a callback changes them the glide-slope pointers and the TO/FROM
// pointer are shown and the NAV flag is hidden.
int32_t glide_slope_hidden = 0;  // glide-slope validity exactly 0: both pointers hidden

// ---- standalone variables, registered at install in this order ----

module_var registered_a = var_of(registered_only_tokens[0]);
module_var registered_b = var_of(registered_only_tokens[1]);
module_var heading_var = var_of(heading_token);
module_var to_from_var = var_of(to_from_token);
module_var left_readout_var = var_of(left_readout_token);
module_var right_readout_var = var_of(right_readout_token);
// The host gets this array together with the count 6 in module_gauge, so adding or removing a
// variable means changing that count as well.
module_var* const registered_variables[] = {&registered_a, &registered_b,     &heading_var,
                                            &to_from_var,  &left_readout_var, &right_readout_var};

// The callbacks call this before reading heading_var, to_from_var or a readout variable, so they
// read the host's current value rather than the one left from the last update.
void refresh(module_var* var) {
    panels()->lookup_var(var);
}

// The value's angle from the heading, a full turn added when negative; written back.
double from_heading(module_var* var) {
    // Example: course 10 and heading 350 give -340, which becomes 20 once the turn is added. Only
    // one turn is ever added, so a difference below -360 stays negative.
    var->value.f64 = var->value.f64 - heading_var.value.f64;
    return navigation::add_turn_if_negative(var);
}

// ---- element callbacks ----

double GAUGE_CALL relative_to_heading(module_var* var) {
    // The heading is refreshed first because from_heading reads heading_var directly, while the
    // element's own value already arrives in var.
    refresh(&heading_var);
    return from_heading(var);
}

// With no TO/FROM indication the value comes back unchanged, not made relative to the heading. The
// update step hides this pointer in that state whenever nav_flag_check has seen the same value.
double GAUGE_CALL to_from_pointer_angle(module_var* var) {
    refresh(&heading_var);
    refresh(&to_from_var);
    int32_t to_from = to_from_var.value.i32;
    if (to_from == to_from_none) {
        return var->value.f64;
    }
    double v = from_heading(var);
    // Reversed turns the pointer half a turn. Example: course 30 and heading 90 give -60, then
    // 300, and subtracting 180 gives 120. Course 90 and heading 30 give 60, then -120, which the
    // second call turns into 240.
    if (to_from == to_from_reversed) {
        var->value.f64 = v - 180.0;
        v = navigation::add_turn_if_negative(var);
    }
    return v;
}

double GAUGE_CALL glide_slope_check(module_var* var) {
    // Only an exact 0 hides the pointers; any other validity, negative or NaN included, leaves
    // them shown. The value goes back unchanged, so the slider still reads what the host supplied.
    glide_slope_hidden = var->value.f64 == 0.0 ? 1 : 0;
    return var->value.f64;
}

double GAUGE_CALL nav_flag_check(module_var* var) {
    // The value is read as a 32-bit integer, not as a double, and the flag shows only when it
    // equals to_from_none.
    int32_t n = var->value.i32;
    nav_flag_shown = n == to_from_none ? 1 : 0;
    return static_cast<double>(n);
}

// A readout's number in three characters, right-aligned; blank while unpowered. A value without
// a 32-bit integer part, or a number that needs more than three characters, shows dashes.
void show_readout(string_element* readout, double v) {
    // Unpowered, the window gets an empty string and show_int32_text is never reached, so no
    // dashes appear either.
    if (gauge_powered == 0) {
        write_element_text(readout->text, readout->char_count, "");
        return;
    }
    // Example: 45 shows " 45" and 360 shows "360"; 1000 needs four characters and shows "---".
    show_int32_text(readout, "%3d", v, "---");
}

// Returns its argument unchanged; the text is written as a side effect.
double GAUGE_CALL left_readout_text(double value) {
    refresh(&left_readout_var);
    // Unlike the right readout, this writes the turned value back into the record, so -10 becomes
    // 350 and shows "350". The 0 set under the flag stays in the record until the next refresh.
    navigation::add_turn_if_negative(&left_readout_var);
    if (nav_flag_shown != 0) {
        left_readout_var.value.f64 = 0.0;
    }
    show_readout(&left_readout, left_readout_var.value.f64);
    return value;
}

// A negative reading shows 0, as does any reading while the NAV flag shows; the record keeps the
// host's value.
double GAUGE_CALL right_readout_text(double value) {
    refresh(&right_readout_var);
    double v = right_readout_var.value.f64;
    // The lower bound keeps values at or below -2147483649, which have no 32-bit integer part, out
    // of the zeroing, so they reach show_readout and show dashes instead of 0. A NaN also fails
    // the test and is passed on as it is.
    if (nav_flag_shown != 0 || (v < 0.0 && v > -2147483649.0)) {
        v = 0.0;
    }
    show_readout(&right_readout, v);
    return value;
}

// ---- mouse list: the knobs' rows carry key events that the host raises ----

constinit mouse_rect nav_compass_mouse[] = {
    region({0, 0, 0, 0}, help_gauge),
    region(left_knob_box, help_left_knob),
    key_zone(knob_left_half, cursor_decrease, course_decrease_event),
    key_zone(knob_right_half, cursor_increase, course_increase_event),
    region_end,
    region(right_knob_box, help_right_knob),
    key_zone(knob_left_half, cursor_decrease, heading_bug_decrease_event),
    key_zone(knob_right_half, cursor_increase, heading_bug_increase_event),
    region_end,
    region_end,
    list_end,
};
// The count fixes the layout at eleven rows: one whole-gauge row, then for each knob a region, two
// key zones and an end row, then the closing region_end and the list end.
static_assert(std::size(nav_compass_mouse) == 11);

// ---- element records: one chain in drawing order, day copy then night copy ----

constexpr uint32_t night_flag = 0x4;

// Each list stops at a row whose key is 0. card_failures serves the card and both NAV flag copies;
// nav_failures serves the TO/FROM pointers and all four glide-slope copies.
failure_row card_failures[] = {{failure_card, 2, 0}, {0, 0, 0}};
failure_row nav_failures[] = {{failure_nav, 1, 0}, {0, 0, 0}};

// Each of the four needles gets its own table built from the same rows, so no two records share
// one array.
constinit auto heading_bug_day_table = needle_table_of(heading_dial_rows);
constinit auto heading_bug_night_table = needle_table_of(heading_dial_rows);
constinit auto course_arrow_day_table = needle_table_of(heading_dial_rows);
constinit auto course_arrow_night_table = needle_table_of(heading_dial_rows);

}  // namespace

// The chain, declared ahead so each record can name the list of the element after it.
extern static_image_element face_day, face_night, lubber_day, lubber_night;
extern sprite_element card_day, card_night, deviation_day, deviation_night;
extern needle_element heading_bug_day, heading_bug_night, to_from_day, to_from_night, course_arrow_day,
    course_arrow_night;
extern slider_element glide_left_day, glide_left_night, glide_right_day, glide_right_night;
extern icon_element nav_flag_day, nav_flag_night, aircraft_day, aircraft_night;

namespace {

// Each array holds the next element followed by a null. right_readout gets nullptr instead of an
// array, which ends the chain.
element_header* after_face_day[] = {&face_night.header, nullptr};
element_header* after_face_night[] = {&card_day.header, nullptr};
element_header* after_card_day[] = {&card_night.header, nullptr};
element_header* after_card_night[] = {&heading_bug_day.header, nullptr};
element_header* after_heading_bug_day[] = {&heading_bug_night.header, nullptr};
element_header* after_heading_bug_night[] = {&to_from_day.header, nullptr};
element_header* after_to_from_day[] = {&to_from_night.header, nullptr};
element_header* after_to_from_night[] = {&course_arrow_day.header, nullptr};
element_header* after_course_arrow_day[] = {&course_arrow_night.header, nullptr};
element_header* after_course_arrow_night[] = {&deviation_day.header, nullptr};
element_header* after_deviation_day[] = {&deviation_night.header, nullptr};
element_header* after_deviation_night[] = {&lubber_day.header, nullptr};
element_header* after_lubber_day[] = {&lubber_night.header, nullptr};
element_header* after_lubber_night[] = {&glide_left_day.header, nullptr};
element_header* after_glide_left_day[] = {&glide_left_night.header, nullptr};
element_header* after_glide_left_night[] = {&glide_right_day.header, nullptr};
element_header* after_glide_right_day[] = {&glide_right_night.header, nullptr};
element_header* after_glide_right_night[] = {&nav_flag_day.header, nullptr};
element_header* after_nav_flag_day[] = {&nav_flag_night.header, nullptr};
element_header* after_nav_flag_night[] = {&aircraft_day.header, nullptr};
element_header* after_aircraft_day[] = {&aircraft_night.header, nullptr};
element_header* after_aircraft_night[] = {&left_readout.header, nullptr};
element_header* after_left_readout[] = {&right_readout.header, nullptr};

// The card: a sprite that the host turns by the heading (no callback) about the texture centre;
// nothing moves it sideways.
constexpr sprite_element card(int32_t id, uint32_t flags, element_header** next) {
    return sprite(
        {.id = id, .at = card_place, .offset = pivot, .flags = flags, .next = next, .failures = card_failures}, {}, {},
        {.token = heading_token, .scale = card_rotation_scale},
        {.scale = card_texture_scale, .setting = card_sprite_setting});
}

constexpr sprite_element deviation_bar(int32_t id, uint32_t flags, element_header** next) {
    // The sideways shift is course_deviation times deviation_x_scale, and the turn is the course
    // relative to the heading. The other shift axis reads only placeholder_token.
    return sprite({.id = id, .at = deviation_bar_place, .offset = pivot, .flags = flags, .next = next},
                  {.token = course_deviation_token, .scale = deviation_x_scale}, {.token = placeholder_token},
                  {.token = course_token, .callback = relative_to_heading, .scale = deviation_rotation_scale},
                  {.scale = deviation_texture_scale, .setting = deviation_sprite_setting});
}

// A needle is placed at the pivot, and offset gives where the pivot lies inside its bitmap.
constexpr header_fields pointer(int32_t id, place offset, uint32_t flags, element_header** next,
                                failure_row* failures = nullptr) {
    return {.id = id, .at = pivot, .offset = offset, .flags = flags, .next = next, .failures = failures};
}

constexpr slider_element glide_slope_pointer(int32_t id, place at, uint32_t flags, element_header** next) {
    // The first token's callback stores the validity in glide_slope_hidden. The pointer then moves
    // by the glide-slope value times glide_slope_y_scale, the same scale the face's dots are drawn
    // from.
    return slider({.id = id, .at = at, .flags = flags, .next = next, .failures = nav_failures},
                  {.token = glide_slope_valid_token, .callback = glide_slope_check},
                  {.token = glide_slope_token, .scale = glide_slope_y_scale});
}

constexpr text_style readout_style = {.box = readout_box,
                                      .text_colour = readout_text_colour,
                                      .background_colour = readout_background,
                                      .font = readout_font,
                                      .font_weight = readout_font_weight,
                                      .char_set = readout_char_set,
                                      .format = readout_format,
                                      .char_count = readout_chars};

// Both readouts share one style and differ only in place, callback and next list. Their token is a
// placeholder, so the text comes from the callback reading its own variable.
constexpr string_element readout(place at, string_callback callback, element_header** next) {
    return string_window({.at = at, .next = next}, readout_style,
                         {.tokens = {readout_placeholder_token}, .callback = callback});
}

element_header* roots[] = {&face_day.header, nullptr};

// ---- update step ----

void nav_compass_update_step() {
    refresh_power_and_lighting(offsetof(master_block, avionics_power), offsetof(master_block, night_lighting));
    // Without a block gauge_night keeps its load value 0: day.
    // Shown in the active set whenever that set is shown.
    const day_night_pair always[] = {
        {&face_day.header, &face_night.header},
        {&card_day.header, &card_night.header},
        {&heading_bug_day.header, &heading_bug_night.header},
        {&course_arrow_day.header, &course_arrow_night.header},
        {&deviation_day.header, &deviation_night.header},
        {&lubber_day.header, &lubber_night.header},
        {&aircraft_day.header, &aircraft_night.header},
    };
    for (const day_night_pair& pair : always) {
        show_pair(pair, gauge_night);
    }
    // Shown in the active set by the callbacks' states.
    struct switched {
        day_night_pair pair;
        bool shown;
    };
    // Both glide-slope pointers follow one word, so they always show or hide together. The flag
    // and the TO/FROM pointer take opposite tests on nav_flag_shown, so exactly one of those two
    // pairs is shown.
    const switched by_state[] = {
        {{&glide_left_day.header, &glide_left_night.header}, glide_slope_hidden == 0},
        {{&glide_right_day.header, &glide_right_night.header}, glide_slope_hidden == 0},
        {{&nav_flag_day.header, &nav_flag_night.header}, nav_flag_shown != 0},
        {{&to_from_day.header, &to_from_night.header}, nav_flag_shown == 0},
    };
    for (const switched& s : by_state) {
        show_pair_if(s.pair, gauge_night, s.shown ? 1 : 0);
    }
}

}  // namespace

// Each night copy carries its day copy's flags with night_flag added.
constinit static_image_element face_day = static_image({.id = face_day_id, .flags = 1, .next = after_face_day});
constinit static_image_element face_night =
    static_image({.id = face_night_id, .flags = 1 | night_flag, .next = after_face_night});
constinit sprite_element card_day = card(card_day_id, 0, after_card_day);
constinit sprite_element card_night = card(card_night_id, night_flag, after_card_night);
// Both heading-bug copies use one picture id, as do the glide-slope, NAV flag and aircraft pairs,
// so a single picture serves day and night.
constinit needle_element heading_bug_day = needle(
    pointer(heading_bug_id, heading_bug_offset, 3, after_heading_bug_day),
    {.token = heading_bug_token, .callback = relative_to_heading, .second = heading_bug_second}, heading_bug_day_table);
constinit needle_element heading_bug_night =
    needle(pointer(heading_bug_id, heading_bug_offset, 3 | night_flag, after_heading_bug_night),
           {.token = heading_bug_token, .callback = relative_to_heading, .second = heading_bug_second},
           heading_bug_night_table);
// No table and no second point: the host turns the bitmap directly by the callback's angle.
constinit needle_element to_from_day =
    needle(pointer(to_from_day_id, to_from_offset, 3, after_to_from_day, nav_failures),
           {.token = course_token, .callback = to_from_pointer_angle});
constinit needle_element to_from_night =
    needle(pointer(to_from_night_id, to_from_offset, 3 | night_flag, after_to_from_night, nav_failures),
           {.token = course_token, .callback = to_from_pointer_angle});
constinit needle_element course_arrow_day = needle(
    pointer(course_arrow_day_id, course_arrow_offset, 3, after_course_arrow_day),
    {.token = course_token, .callback = relative_to_heading, .second = course_arrow_second}, course_arrow_day_table);
constinit needle_element course_arrow_night = needle(
    pointer(course_arrow_night_id, course_arrow_offset, 3 | night_flag, after_course_arrow_night),
    {.token = course_token, .callback = relative_to_heading, .second = course_arrow_second}, course_arrow_night_table);
constinit sprite_element deviation_day = deviation_bar(deviation_bar_day_id, 3, after_deviation_day);
constinit sprite_element deviation_night = deviation_bar(deviation_bar_night_id, 3 | night_flag, after_deviation_night);
constinit static_image_element lubber_day =
    static_image({.id = lubber_day_id, .at = lubber_place, .flags = 1, .next = after_lubber_day});
constinit static_image_element lubber_night =
    static_image({.id = lubber_night_id, .at = lubber_place, .flags = 1 | night_flag, .next = after_lubber_night});
constinit slider_element glide_left_day =
    glide_slope_pointer(glide_slope_left_id, glide_slope_left_place, 3, after_glide_left_day);
constinit slider_element glide_left_night =
    glide_slope_pointer(glide_slope_left_id, glide_slope_left_place, 3 | night_flag, after_glide_left_night);
constinit slider_element glide_right_day =
    glide_slope_pointer(glide_slope_right_id, glide_slope_right_place, 3, after_glide_right_day);
constinit slider_element glide_right_night =
    glide_slope_pointer(glide_slope_right_id, glide_slope_right_place, 3 | night_flag, after_glide_right_night);
// The flag reads the TO/FROM token, and nav_flag_check, run here, sets the word that the readouts
// and the update step read.
constinit icon_element nav_flag_day =
    icon({.id = nav_flag_id, .at = nav_flag_place, .flags = 3, .next = after_nav_flag_day, .failures = card_failures},
         to_from_token, nav_flag_check);
constinit icon_element nav_flag_night = icon({.id = nav_flag_id,
                                              .at = nav_flag_place,
                                              .flags = 3 | night_flag,
                                              .next = after_nav_flag_night,
                                              .failures = card_failures},
                                             to_from_token, nav_flag_check);
// No callback, and only the placeholder token to read.
constinit icon_element aircraft_day =
    icon({.id = aircraft_id, .at = aircraft_place, .flags = 3, .next = after_aircraft_day}, placeholder_token, nullptr);
constinit icon_element aircraft_night =
    icon({.id = aircraft_id, .at = aircraft_place, .flags = 3 | night_flag, .next = after_aircraft_night},
         placeholder_token, nullptr);
constinit string_element left_readout = readout(left_readout_place, left_readout_text, after_left_readout);
constinit string_element right_readout = readout(right_readout_place, right_readout_text, nullptr);

gauge_header module_gauge_header = gauge_header_of("nav_compass", roots, size_word);

// Brings together the mouse list, the variables with their count, the block opener and the update
// step; the count must match registered_variables.
const gauge_definition module_gauge = {
    nav_compass_mouse, registered_variables, 6, open_master_block_once, nav_compass_update_step, nullptr, nullptr};
