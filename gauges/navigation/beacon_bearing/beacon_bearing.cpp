// The ADF bearing indicator: a compass card that the host turns by one variable, a bearing needle
// that points to the bearing given by another, and a red warning flag that shows unless a third is
// above 0. The knob is a pair of mouse rows whose key events the host raises itself. Face, card and
// needle have day and night copies, switched by the framework's day/night step.
#include <iterator>

#include "beacon_bearing_layout.h"
#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "gauges/navigation/common/navigation_text.h"

using namespace beacon_bearing_layout;
using namespace element_builders;

extern icon_element warning_flag;

namespace {

// ---- standalone variables, registered at install in this order and never read ----

module_var registered_a = var_of(registered_only_tokens[0]);
module_var registered_b = var_of(registered_only_tokens[1]);
module_var* const registered_variables[] = {&registered_a, &registered_b};

// ---- element callbacks ----

double GAUGE_CALL bearing_needle_angle(module_var* var) {
    return navigation::add_turn_if_negative(var);
}

// The flag shows while the signal is 0 or below (or not a number).
double GAUGE_CALL warning_flag_check(module_var* var) {
    show_element(&warning_flag.header, !(var->value.f64 > 0.0));
    return var->value.f64;
}

// ---- mouse list: the knob's rows carry key events that the host raises ----

constinit mouse_rect beacon_bearing_mouse[] = {
    whole_gauge_region(help_gauge),
    region(knob_box, help_knob),
    key_zone(knob_left_half, cursor_decrease, knob_decrease_event),
    key_zone(knob_right_half, cursor_increase, knob_increase_event),
    region_end,
    region_end,
    list_end,
};
static_assert(std::size(beacon_bearing_mouse) == 7);

// ---- element records: one chain in drawing order ----

failure_row shared_failures[] = {{failure_keys[0], failure_action, 0},
                                 {failure_keys[1], failure_action, 0},
                                 {failure_keys[2], failure_action, 0},
                                 {0, 0, 0}};

constinit auto needle_day_table = needle_table_of(bearing_dial_rows);
constinit auto needle_night_table = needle_table_of(bearing_dial_rows);

}  // namespace

extern static_image_element face_day, face_night;
extern sprite_element card_day, card_night;
extern needle_element needle_day, needle_night;

namespace {

element_header* after_face_day[] = {&face_night.header, nullptr};
element_header* after_face_night[] = {&card_day.header, nullptr};
element_header* after_card_day[] = {&card_night.header, nullptr};
element_header* after_card_night[] = {&needle_day.header, nullptr};
element_header* after_needle_day[] = {&needle_night.header, nullptr};
element_header* after_needle_night[] = {&warning_flag.header, nullptr};

// The card: a sprite that the host turns by one token (no callback) about the texture centre;
// nothing moves it sideways.
constexpr sprite_element card(int32_t id, uint32_t flags, element_header** next) {
    return sprite(
        {.id = id, .at = card_place, .offset = card_centre, .flags = flags, .next = next, .failures = shared_failures},
        {}, {}, {.token = card_token, .scale = card_rotation_scale},
        {.scale = card_texture_scale, .setting = card_sprite_setting});
}

constexpr header_fields bearing_needle = {.at = needle_place, .offset = needle_offset, .failures = shared_failures};

constexpr needle_source bearing = {.token = bearing_token, .callback = bearing_needle_angle, .second = needle_second};

element_header* roots[] = {&face_day.header, nullptr};

constexpr day_night_pair pairs[3] = {
    {&face_day.header, &face_night.header},
    {&card_day.header, &card_night.header},
    {&needle_day.header, &needle_night.header},
};

}  // namespace

constinit static_image_element face_day = static_image({.id = face_day_id, .flags = 1, .next = after_face_day});
constinit static_image_element face_night = static_image({.id = face_night_id, .flags = 5, .next = after_face_night});
constinit sprite_element card_day = card(card_day_id, 0, after_card_day);
constinit sprite_element card_night = card(card_night_id, 4, after_card_night);
constinit needle_element needle_day =
    needle(copy_of(bearing_needle, needle_day_id, 3, after_needle_day), bearing, needle_day_table);
constinit needle_element needle_night =
    needle(copy_of(bearing_needle, needle_night_id, 7, after_needle_night), bearing, needle_night_table);
constinit icon_element warning_flag =
    icon({.id = warning_flag_id, .at = warning_flag_place, .flags = 7}, signal_token, warning_flag_check);

gauge_header module_gauge_header = gauge_header_of("beacon_bearing", roots, size_word);

const gauge_definition module_gauge = {
    beacon_bearing_mouse, registered_variables, 2, open_master_block_once, day_night_update_step, nullptr, pairs};
