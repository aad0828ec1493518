// The ADF bearing indicator: a compass card that the host turns by one variable, a bearing needle
// that points to the bearing given by another, and a red warning flag that shows unless a third is
// above 0. The knob is a pair of mouse rows whose key events the host raises itself. Face, card and
// needle have day and night copies, switched by the framework's day/night step.
#include <iterator>

#include "beacon_bearing_layout.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "gauges/navigation/common/navigation_records.h"
#include "gauges/navigation/common/navigation_text.h"

using namespace beacon_bearing_layout;
using navigation::header_of;
using navigation::var_of;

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
    if (var->value.f64 > 0.0) {
        warning_flag.header.image_flags |= image_hidden;
    } else {
        warning_flag.header.image_flags &= ~image_hidden;
    }
    return var->value.f64;
}

// ---- mouse list: the knob's rows carry key events that the host raises ----

using navigation::key_half;
using navigation::region_end;

constinit mouse_rect beacon_bearing_mouse[] = {
    navigation::region({0, 0, 0, 0}, help_gauge),
    navigation::region(knob_box, help_knob),
    key_half(knob_left_half, cursor_decrease, knob_decrease_event),
    key_half(knob_right_half, cursor_increase, knob_increase_event),
    region_end,
    region_end,
    navigation::list_end,
};
static_assert(std::size(beacon_bearing_mouse) == 7);

// ---- element records: one chain in drawing order ----

failure_row shared_failures[] = {{failure_keys[0], failure_action, 0},
                                 {failure_keys[1], failure_action, 0},
                                 {failure_keys[2], failure_action, 0},
                                 {0, 0, 0}};

constexpr nonlinearity_row table_row(int i) {
    return {bearing_dial_rows[i].x, bearing_dial_rows[i].y, bearing_dial_rows[i].value, {0, 0}};
}
nonlinearity_row needle_day_table[bearing_rows] = {table_row(0), table_row(1), table_row(2)};
nonlinearity_row needle_night_table[bearing_rows] = {table_row(0), table_row(1), table_row(2)};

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

constexpr static_image_element face(int32_t id, uint32_t flags, element_header** next) {
    return navigation::static_image(id, {0, 0}, flags, next);
}

constexpr navigation::card_settings card_turn = {card_token, card_rotation_scale, card_texture_scale,
                                                 card_sprite_setting};

constexpr sprite_element card(int32_t id, uint32_t flags, element_header** next) {
    return navigation::card_sprite(id, card_place, card_centre, flags, next, shared_failures, card_turn);
}

constexpr needle_element needle(int32_t id, nonlinearity_row* rows, uint32_t flags, element_header** next) {
    return {header_of(element_needle, id, needle_place, needle_offset, flags, next, shared_failures),
            var_of(bearing_token),
            bearing_needle_angle,
            {0, 0, 0},
            {needle_second.x, needle_second.y},
            rows,
            bearing_rows,
            0,
            {}};
}

element_header* roots[] = {&face_day.header, nullptr};

constexpr day_night_pair pairs[3] = {
    {&face_day.header, &face_night.header},
    {&card_day.header, &card_night.header},
    {&needle_day.header, &needle_night.header},
};

}  // namespace

constinit static_image_element face_day = face(face_day_id, 1, after_face_day);
constinit static_image_element face_night = face(face_night_id, 5, after_face_night);
constinit sprite_element card_day = card(card_day_id, 0, after_card_day);
constinit sprite_element card_night = card(card_night_id, 4, after_card_night);
constinit needle_element needle_day = needle(needle_day_id, needle_day_table, 3, after_needle_day);
constinit needle_element needle_night = needle(needle_night_id, needle_night_table, 7, after_needle_night);
constinit icon_element warning_flag = {
    header_of(element_icon, warning_flag_id, warning_flag_place, {0, 0}, 7, nullptr, nullptr),
    var_of(signal_token),
    warning_flag_check,
    {},
    1,
    {}};

gauge_header module_gauge_header = navigation::standard_header("beacon_bearing", roots, size_word);

const gauge_definition module_gauge = {
    beacon_bearing_mouse, registered_variables, 2, open_master_block_once, day_night_update_step, nullptr, pairs};
