// The barometric altimeter: one needle turning once per 1000 feet over the hundreds scale, a
// counter of four drums (ten thousands, thousands, hundreds, and tens and units on one two-digit
// drum), the barometric setting in millibars and in inches of mercury, the red FAILURE flag over
// the counter, and a baro knob that raises the host's setting events. The gauge keeps no setting
// of its own and reads only the lighting from the master block.
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "framework/day_night.h"
#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "framework/numeric.h"
#include "framework/text_window.h"
#include "platform/win32.h"
#include "pressure_height_layout.h"

using namespace pressure_height_layout;
using namespace element_builders;

extern static_image_element dial_day;
extern static_image_element dial_night;
extern string_element millibar_window;
extern string_element inch_window;
extern moving_image_element tens_units_day;
extern moving_image_element tens_units_night;
extern moving_image_element hundreds_day;
extern moving_image_element hundreds_night;
extern moving_image_element thousands_day;
extern moving_image_element thousands_night;
extern moving_image_element ten_thousands_day;
extern moving_image_element ten_thousands_night;
extern needle_element altitude_needle_day;
extern needle_element altitude_needle_night;
extern icon_element failure_flag_day;
extern icon_element failure_flag_night;

namespace {

int32_t failure_cover_on = 0;

// What the baro windows show where a setting cannot be shown.
constexpr const char* millibar_dashes = "----";
constexpr const char* inch_dashes = "--.--";

// Registered at install in this order, never read.
module_var first_registered_var = var_of(registered_token_first);
module_var second_registered_var = var_of(registered_token_second);
module_var* const registered_variables[] = {&first_registered_var, &second_registered_var};

// ---- needle and drums ----

// The altitude reduced to one turn of the needle: 0 up to but not including 1000 feet, the
// fraction kept (12700.5 gives 700.5, -250 gives 750).
double GAUGE_CALL altitude_needle_callback(module_var* var) {
    double turn = std::fmod(var->value.f64, feet_per_turn);
    if (turn < 0.0) {
        turn += feet_per_turn;
    }
    if (turn >= feet_per_turn) {  // a tiny negative remainder rounds up to a whole turn
        turn -= feet_per_turn;
    }
    var->value.f64 = turn + 0.0;  // no negative zero
    return var->value.f64;
}

double GAUGE_CALL drum_x_callback(module_var*) {
    return 1.0;
}

double GAUGE_CALL tens_units_drum_callback(module_var* var) {
    return trunc_to_int32(var->value.f64) % 100;
}

// A digit drum shows the hatched field below its threshold; above it, ten times its digit, and in
// the last 9 feet before the digit changes (the lower part strictly above the roll limit) it turns
// on toward the next digit.
double digit_drum(double v, int32_t threshold, int32_t place_value) {
    if (v < threshold) {
        return hatched_value;
    }
    int32_t a = trunc_to_int32(v);
    int32_t digit = (a % (place_value * 10)) / place_value;
    int32_t lower = a % place_value;
    int32_t roll_limit = place_value - 10;
    return 10 * digit + (lower > roll_limit ? a % 10 : 0);
}

double GAUGE_CALL hundreds_drum_callback(module_var* var) {
    return digit_drum(var->value.f64, 100, 100);
}

double GAUGE_CALL thousands_drum_callback(module_var* var) {
    return digit_drum(var->value.f64, 1000, 1000);
}

double GAUGE_CALL ten_thousands_drum_callback(module_var* var) {
    return digit_drum(var->value.f64, 10000, 10000);
}

// ---- flag ----

double GAUGE_CALL failure_cover_callback(module_var* var) {
    failure_cover_on = var->value.i32 != 0 ? 1 : 0;
    return var->value.f64;
}

// ---- baro windows ----

// The setting in millibars as a signed integer ("%d"). A value without a 32-bit integer part, or
// one whose text does not fit the window, shows dashes.
double GAUGE_CALL baro_mb_callback(double value) {
    show_int32_text(&millibar_window, "%d", value, millibar_dashes);
    return value;
}

// The setting in inches of mercury ("%2.2f"). NaN, infinities and values whose text does not fit
// the window (100.00 and above, -10.00 and below) show dashes.
double GAUGE_CALL baro_inhg_callback(double value) {
    if (!std::isfinite(value)) {
        show_dashes(&inch_window, inch_dashes);
        return value;
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%2.2f", value);
    show_text(&inch_window, text, inch_dashes);
    return value;
}

// ---- baro knob ----

int32_t GAUGE_CALL baro_knob_up(mouse_position*, uint32_t) {
    panels()->trigger_key_event(baro_up_event, 0);
    return 0;
}

int32_t GAUGE_CALL baro_knob_down(mouse_position*, uint32_t) {
    panels()->trigger_key_event(baro_down_event, 0);
    return 0;
}

// ---- update step, after the element list ----

const day_night_pair lit_pairs[] = {
    {&dial_day.header, &dial_night.header},
    {&tens_units_day.header, &tens_units_night.header},
    {&hundreds_day.header, &hundreds_night.header},
    {&thousands_day.header, &thousands_night.header},
    {&ten_thousands_day.header, &ten_thousands_night.header},
    {&altitude_needle_day.header, &altitude_needle_night.header},
};
const day_night_pair flag_pair = {&failure_flag_day.header, &failure_flag_night.header};

// The altimeter does not depend on panel power; only the lighting is taken from the block. The
// windows show in both lightings.
void pressure_height_update_step() {
    refresh_power_and_lighting(offsetof(master_block, panel_power), offsetof(master_block, night_lighting));
    for (const day_night_pair& pair : lit_pairs) {
        show_pair(pair, gauge_night);
    }
    show_pair_if(flag_pair, gauge_night, failure_cover_on);
}

// ---- mouse list ----

constinit mouse_rect pressure_height_mouse[] = {
    whole_gauge_region(help_id),
    knob_zone(knob_down_box, cursor_decrease, baro_knob_down),
    knob_zone(knob_up_box, cursor_increase, baro_knob_up),
    region_end,
    list_end,
};

// ---- element records ----

failure_row drum_failures[] = {{7, 1, 0}, {3, 2, 0}, {1, 1, 0}, {0, 0, 0}};
failure_row needle_failures[] = {{7, 2, 0}, {3, 2, 0}, {0, 0, 0}};

constinit auto altitude_table_day = needle_table_of(altitude_table);
constinit auto altitude_table_night = needle_table_of(altitude_table);

constexpr needle_source altitude_source = {
    .token = altitude_token, .callback = altitude_needle_callback, .second = needle_second, .setting = needle_setting};

constexpr header_fields altitude_needle = {.at = needle_place, .offset = needle_pivot, .failures = needle_failures};

// A drum: fixed sideways (X range 0 to 0, token 0), the altitude on Y.
constexpr moving_image_element drum(int32_t strip_id, int32_t x, uint32_t image_flags, element_callback y_callback,
                                    double y_max, element_header** next) {
    return moving_image(
        {.id = strip_id, .at = {x, drum_y}, .flags = image_flags, .next = next, .failures = drum_failures},
        {.callback = drum_x_callback},
        {.token = altitude_token, .callback = y_callback, .min = drum_range_min, .max = y_max});
}

constexpr text_style baro_style(uint32_t background) {
    return {.box = {baro_box.width, baro_box.height},
            .text_colour = baro_text_colour,
            .background_colour = background,
            .font = "Glass Gauge",
            .char_count = baro_chars};
}

element_header* after_dial_day[] = {&dial_night.header, nullptr};
element_header* after_dial_night[] = {&millibar_window.header, nullptr};
element_header* after_millibar[] = {&inch_window.header, nullptr};
element_header* after_inch[] = {&tens_units_day.header, nullptr};
element_header* after_tens_units_day[] = {&tens_units_night.header, nullptr};
element_header* after_tens_units_night[] = {&hundreds_day.header, nullptr};
element_header* after_hundreds_day[] = {&hundreds_night.header, nullptr};
element_header* after_hundreds_night[] = {&thousands_day.header, nullptr};
element_header* after_thousands_day[] = {&thousands_night.header, nullptr};
element_header* after_thousands_night[] = {&ten_thousands_day.header, nullptr};
element_header* after_ten_thousands_day[] = {&ten_thousands_night.header, nullptr};
element_header* after_ten_thousands_night[] = {&altitude_needle_day.header, nullptr};
element_header* after_needle_day[] = {&altitude_needle_night.header, nullptr};
element_header* after_needle_night[] = {&failure_flag_day.header, nullptr};
element_header* after_flag_day[] = {&failure_flag_night.header, nullptr};

element_header* roots[] = {&dial_day.header, nullptr};

}  // namespace

constinit static_image_element dial_day = static_image({.id = dial_day_id, .flags = 1, .next = after_dial_day});
constinit static_image_element dial_night = static_image({.id = dial_night_id, .flags = 5, .next = after_dial_night});
constinit string_element millibar_window =
    string_window({.at = millibar_place, .next = after_millibar}, baro_style(millibar_background),
                  {.tokens = {millibar_token}, .callback = baro_mb_callback});
constinit string_element inch_window =
    string_window({.at = inch_place, .next = after_inch}, baro_style(inch_background),
                  {.tokens = {inch_token}, .callback = baro_inhg_callback});
constinit moving_image_element tens_units_day =
    drum(pair_strip_day_id, tens_units_x, 3, tens_units_drum_callback, pair_range_max, after_tens_units_day);
constinit moving_image_element tens_units_night =
    drum(pair_strip_night_id, tens_units_x, 7, tens_units_drum_callback, pair_range_max, after_tens_units_night);
constinit moving_image_element hundreds_day =
    drum(digit_strip_day_id, hundreds_x, 3, hundreds_drum_callback, digit_range_max, after_hundreds_day);
constinit moving_image_element hundreds_night =
    drum(digit_strip_night_id, hundreds_x, 7, hundreds_drum_callback, digit_range_max, after_hundreds_night);
constinit moving_image_element thousands_day =
    drum(digit_strip_day_id, thousands_x, 3, thousands_drum_callback, digit_range_max, after_thousands_day);
constinit moving_image_element thousands_night =
    drum(digit_strip_night_id, thousands_x, 7, thousands_drum_callback, digit_range_max, after_thousands_night);
constinit moving_image_element ten_thousands_day =
    drum(digit_strip_day_id, ten_thousands_x, 3, ten_thousands_drum_callback, digit_range_max, after_ten_thousands_day);
constinit moving_image_element ten_thousands_night = drum(
    digit_strip_night_id, ten_thousands_x, 7, ten_thousands_drum_callback, digit_range_max, after_ten_thousands_night);
constinit needle_element altitude_needle_day =
    needle(copy_of(altitude_needle, needle_day_id, 3, after_needle_day), altitude_source, altitude_table_day);
constinit needle_element altitude_needle_night =
    needle(copy_of(altitude_needle, needle_night_id, 7, after_needle_night), altitude_source, altitude_table_night);
constinit icon_element failure_flag_day =
    icon({.id = failure_flag_id, .at = failure_flag_place, .flags = 3, .next = after_flag_day}, failure_token,
         failure_cover_callback);
constinit icon_element failure_flag_night =
    icon({.id = failure_flag_id, .at = failure_flag_place, .flags = 7}, failure_token, failure_cover_callback);

gauge_header module_gauge_header = gauge_header_of("pressure_height", roots, size_word);

const gauge_definition module_gauge = {pressure_height_mouse,
                                       registered_variables,
                                       2,
                                       open_master_block_once,
                                       pressure_height_update_step,
                                       nullptr,
                                       nullptr};
