// The airspeed indicator with Mach window: a white airspeed pointer and a striped maximum-speed
// pointer over a knot scale, a red lozenge on the rim, four fixed speed markers, and the Mach
// number as "0." and two digits. Nothing to click; the master block gives only the lighting.
#include <cstddef>

#include "airspeed_mach_layout.h"
#include "framework/day_night.h"
#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "framework/numeric.h"
#include "framework/text_window.h"
#include "platform/win32.h"

using namespace airspeed_mach_layout;
using namespace element_builders;

extern static_image_element dial_day;
extern static_image_element dial_night;
extern string_element mach_window;
extern needle_element airspeed_pointer_day;
extern needle_element airspeed_pointer_night;
extern needle_element max_speed_pointer_day;
extern needle_element max_speed_pointer_night;
extern needle_element speed_lozenge;
extern needle_element marker_165;
extern needle_element marker_185;
extern needle_element marker_195;
extern needle_element marker_245;

namespace {

// What the Mach window shows where the value cannot be shown.
constexpr const char* mach_dashes = "-.--";

// Registered at install in this order, never read.
module_var first_registered_var = var_of(registered_token_first);
module_var second_registered_var = var_of(registered_token_second);
module_var* const registered_variables[] = {&first_registered_var, &second_registered_var};

// ---- pointers ----

// A value strictly above the cap becomes the cap, written back; there is no lower cap.
double capped(module_var* var, double cap) {
    if (var->value.f64 > cap) {
        var->value.f64 = cap;
    }
    return var->value.f64;
}

double GAUGE_CALL airspeed_needle_callback(module_var* var) {
    return capped(var, airspeed_cap);
}

double GAUGE_CALL max_speed_needle_callback(module_var* var) {
    return capped(var, max_speed_cap);
}

double GAUGE_CALL speed_lozenge_callback(module_var* var) {
    return capped(var, lozenge_cap);
}

double fixed_speed(module_var* var, double knots) {
    var->value.f64 = knots;
    return knots;
}

double GAUGE_CALL speed_marker_165_callback(module_var* var) {
    return fixed_speed(var, marker_speeds[0]);
}

double GAUGE_CALL speed_marker_185_callback(module_var* var) {
    return fixed_speed(var, marker_speeds[1]);
}

double GAUGE_CALL speed_marker_195_callback(module_var* var) {
    return fixed_speed(var, marker_speeds[2]);
}

double GAUGE_CALL speed_marker_245_callback(module_var* var) {
    return fixed_speed(var, marker_speeds[3]);
}

// ---- Mach window ----

// Whole Mach units are dropped; the window shows the hundredths, "0.80" for Mach 0.8. The integer
// part is taken in 64 bits, so a large value still shows its hundredths by the same steps. NaN,
// infinities, a negative integer part (-1 and below; -0.5 shows 0.00) and an integer part beyond 64
// bits show dashes; the callback then returns 0, as for no hundredths.
double GAUGE_CALL mach_window_callback(double value) {
    if (!(value > -1.0 && value < 9223372036854775808.0)) {
        show_dashes(&mach_window, mach_dashes);
        return 0.0;
    }
    const int64_t m = static_cast<int64_t>(value) % mach_unit;
    const int64_t hundredths = (100 * m) / mach_unit;
    char text[format_buffer_size];
    wsprintfA(text, "0.%02d", static_cast<int32_t>(hundredths));
    show_text(&mach_window, text, mach_dashes);
    return static_cast<double>(m);
}

// ---- mouse list: help for the whole gauge, nothing to click ----

constinit mouse_rect airspeed_mach_mouse[] = {
    whole_gauge_region(help_id),
    region_end,
    list_end,
};

// ---- element records ----

failure_row mach_failures[] = {{6, 2, 0}, {1, 2, 0}, {0, 0, 0}};
failure_row pointer_failures[] = {{6, 2, 0}, {3, 2, 0}, {0, 0, 0}};

constinit auto pointer_table_day = needle_table_of(speed_table);
constinit auto pointer_table_night = needle_table_of(speed_table);
constinit auto max_table_day = needle_table_of(speed_table);
constinit auto max_table_night = needle_table_of(speed_table);
constinit auto lozenge_table = needle_table_of(speed_table);
constinit auto marker_table_165 = needle_table_of(speed_table);
constinit auto marker_table_185 = needle_table_of(speed_table);
constinit auto marker_table_195 = needle_table_of(speed_table);
constinit auto marker_table_245 = needle_table_of(speed_table);

// The airspeed and maximum-speed pointers turn about the same pivot, as do the four markers.
constexpr header_fields pointer(int32_t id, uint32_t flags, failure_row* failures, element_header** next) {
    return {.id = id, .at = dial_centre, .offset = pointer_pivot, .flags = flags, .next = next, .failures = failures};
}
constexpr header_fields marker(element_header** next) {
    return {.id = marker_id, .at = dial_centre, .offset = marker_pivot, .flags = 3, .next = next};
}
constexpr needle_source pointer_source(int32_t token, element_callback callback) {
    return {.token = token, .callback = callback, .second = pointer_second, .setting = needle_setting};
}
constexpr needle_source marker_source(element_callback callback) {
    return {.callback = callback, .second = marker_second, .setting = needle_setting};
}

constexpr text_style mach_style = {.box = {mach_box.width, mach_box.height},
                                   .text_colour = mach_text_colour,
                                   .background_colour = mach_background,
                                   .font = "QUARTZ",
                                   .char_count = mach_chars};

element_header* after_dial_day[] = {&dial_night.header, nullptr};
element_header* after_dial_night[] = {&mach_window.header, nullptr};
element_header* after_mach[] = {&airspeed_pointer_day.header, nullptr};
element_header* after_pointer_day[] = {&airspeed_pointer_night.header, nullptr};
element_header* after_pointer_night[] = {&max_speed_pointer_day.header, nullptr};
element_header* after_max_day[] = {&max_speed_pointer_night.header, nullptr};
element_header* after_max_night[] = {&speed_lozenge.header, nullptr};
element_header* after_lozenge[] = {&marker_165.header, nullptr};
element_header* after_marker_165[] = {&marker_185.header, nullptr};
element_header* after_marker_185[] = {&marker_195.header, nullptr};
element_header* after_marker_195[] = {&marker_245.header, nullptr};

element_header* roots[] = {&dial_day.header, nullptr};

const day_night_pair lit_pairs[3] = {
    {&dial_day.header, &dial_night.header},
    {&airspeed_pointer_day.header, &airspeed_pointer_night.header},
    {&max_speed_pointer_day.header, &max_speed_pointer_night.header},
};

}  // namespace

constinit static_image_element dial_day = static_image({.id = dial_day_id, .flags = 1, .next = after_dial_day});
constinit static_image_element dial_night = static_image({.id = dial_night_id, .flags = 5, .next = after_dial_night});
constinit string_element mach_window =
    string_window({.at = mach_place, .next = after_mach, .failures = mach_failures}, mach_style,
                  {.tokens = {mach_token}, .callback = mach_window_callback});
constinit needle_element airspeed_pointer_day =
    needle(pointer(pointer_day_id, 3, pointer_failures, after_pointer_day),
           pointer_source(airspeed_token, airspeed_needle_callback), pointer_table_day);
constinit needle_element airspeed_pointer_night =
    needle(pointer(pointer_night_id, 7, pointer_failures, after_pointer_night),
           pointer_source(airspeed_token, airspeed_needle_callback), pointer_table_night);
constinit needle_element max_speed_pointer_day =
    needle(pointer(max_pointer_day_id, 3, nullptr, after_max_day),
           pointer_source(max_speed_token, max_speed_needle_callback), max_table_day);
constinit needle_element max_speed_pointer_night =
    needle(pointer(max_pointer_night_id, 7, nullptr, after_max_night),
           pointer_source(max_speed_token, max_speed_needle_callback), max_table_night);
constinit needle_element speed_lozenge = needle(
    {.id = lozenge_id, .at = dial_centre, .offset = lozenge_pivot, .flags = 7, .next = after_lozenge},
    {.token = lozenge_token, .callback = speed_lozenge_callback, .second = lozenge_second, .setting = needle_setting},
    lozenge_table);
constinit needle_element marker_165 =
    needle(marker(after_marker_165), marker_source(speed_marker_165_callback), marker_table_165);
constinit needle_element marker_185 =
    needle(marker(after_marker_185), marker_source(speed_marker_185_callback), marker_table_185);
constinit needle_element marker_195 =
    needle(marker(after_marker_195), marker_source(speed_marker_195_callback), marker_table_195);
constinit needle_element marker_245 =
    needle(marker(nullptr), marker_source(speed_marker_245_callback), marker_table_245);

gauge_header module_gauge_header = gauge_header_of("airspeed_mach", roots, size_word);

const gauge_definition module_gauge = {
    airspeed_mach_mouse, registered_variables, 2, open_master_block_once, day_night_update_step, nullptr, lit_pairs};
