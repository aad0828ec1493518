// Geometry and numbers that the horizontal situation indicator's element records, its mouse list
// and its pictures share: bitmap ids and sizes, positions and offset points, the needle table,
// slider and sprite scales, the tokens it reads and the key events of its knobs. The drawing code
// places the card, the scales and the knob symbols from the same numbers that turn and move the
// elements.
#pragma once

#include <cstdint>

#include "gauges/navigation/common/navigation_geometry.h"

namespace nav_compass_layout {

using navigation::box;
using navigation::place;
using navigation::size;

// Bitmaps, day / night.
constexpr int32_t face_day_id = 101;
constexpr int32_t face_night_id = 135;
constexpr int32_t card_day_id = 115;
constexpr int32_t card_night_id = 131;
constexpr int32_t heading_bug_id = 119;
constexpr int32_t to_from_day_id = 103;
constexpr int32_t to_from_night_id = 125;
constexpr int32_t course_arrow_day_id = 104;
constexpr int32_t course_arrow_night_id = 126;
constexpr int32_t deviation_bar_day_id = 105;
constexpr int32_t deviation_bar_night_id = 127;
constexpr int32_t lubber_day_id = 102;
constexpr int32_t lubber_night_id = 124;
constexpr int32_t glide_slope_left_id = 107;
constexpr int32_t glide_slope_right_id = 111;
constexpr int32_t nav_flag_id = 120;
constexpr int32_t aircraft_id = 123;
// A sprite's window is its bitmap id + 3.
constexpr int32_t window_offset = 3;

constexpr size face_size = {350, 347};
constexpr size texture_size = {256, 256};
constexpr size heading_bug_size = {21, 23};
constexpr size to_from_size = {33, 25};
constexpr size course_arrow_size = {166, 93};
constexpr size lubber_size = {10, 75};
constexpr size glide_slope_size = {18, 17};
constexpr size nav_flag_size = {32, 42};
constexpr size aircraft_size = {46, 55};

// The dial's centre: every needle turns about it, the sprites' textures are centred on it.
constexpr place pivot = {175, 179};

// Positions and offset points.
constexpr place card_place = {71, 76};
constexpr place deviation_bar_place = {96, 101};
constexpr place heading_bug_offset = {-83, 12};
constexpr place heading_bug_second = {-73, 0};
constexpr place to_from_offset = {14, 45};
constexpr place course_arrow_offset = {80, 46};
constexpr place course_arrow_second = {174, 46};
constexpr place lubber_place = {171, 51};
constexpr place glide_slope_left_place = {42, 145};
constexpr place glide_slope_right_place = {292, 145};
constexpr place nav_flag_place = {136, 35};
constexpr place aircraft_place = {153, 153};
constexpr place left_readout_place = {38, 29};
constexpr place right_readout_place = {238, 29};
constexpr size readout_box = {75, 26};

// A sprite's window: twice the distance from the element's position to the texture centre, so the
// aperture is centred on the dial.
constexpr size window_of(place at) {
    return {2 * (pivot.x - at.x), 2 * (pivot.y - at.y)};
}
constexpr size card_window_size = window_of(card_place);                // 208 x 206
constexpr size deviation_window_size = window_of(deviation_bar_place);  // 158 x 156

// Scales.
constexpr float card_texture_scale = 1.25f;
constexpr float deviation_texture_scale = 1.5f;
constexpr int32_t card_sprite_setting = 73;
constexpr int32_t deviation_sprite_setting = 108;
constexpr double card_rotation_scale = 1.0;
constexpr double deviation_x_scale = -0.63;  // gauge pixels per unit of course deviation
constexpr double deviation_rotation_scale = -1.0;
constexpr double glide_slope_y_scale = 0.47;  // gauge pixels per unit of glide-slope deviation

// Scale marks: the deviation dots stand where the bar and the pointers are at these deviations.
constexpr double course_dot_units[2] = {32.0, 64.0};
constexpr double glide_slope_dot_units[2] = {64.0, 128.0};

// The heading table: dial point and value of each row.
struct dial_row {
    int32_t x;
    int32_t y;
    double value;
};
constexpr int32_t heading_rows = 3;
constexpr dial_row heading_dial_rows[heading_rows] = {{175, 30, 0.0}, {175, 350, 180.0}, {175, 30, 360.0}};

// Tokens.
constexpr int32_t placeholder_token = 0;
constexpr int32_t readout_placeholder_token = 1;
constexpr int32_t heading_token = 84;
constexpr int32_t heading_bug_token = 107;
constexpr int32_t course_token = 45;
constexpr int32_t course_deviation_token = 40;
constexpr int32_t glide_slope_valid_token = 44;
constexpr int32_t glide_slope_token = 41;
constexpr int32_t to_from_token = 43;
constexpr int32_t left_readout_token = 39;
constexpr int32_t right_readout_token = 32;
constexpr int32_t registered_only_tokens[2] = {279, 10};

// TO/FROM values.
constexpr int32_t to_from_none = 0;
constexpr int32_t to_from_reversed = 2;

// Failure keys and actions.
constexpr int32_t failure_card = 1;
constexpr int32_t failure_nav = 14;

// Readouts.
constexpr uint32_t readout_text_colour = 0x000000FF;
constexpr uint32_t readout_background = 0x00000000;
constexpr const char* readout_font = "Quartz";
constexpr int32_t readout_font_weight = 400;
constexpr int32_t readout_char_set = 1;
constexpr uint32_t readout_format = 0x25;
constexpr int32_t readout_chars = 3;

// Mouse: the two knobs, each split into a decreasing left and an increasing right half.
constexpr box left_knob_box = {18, 283, 65, 65};
constexpr box right_knob_box = {270, 283, 65, 65};
constexpr box knob_left_half = {0, 0, 32, 65};
constexpr box knob_right_half = {33, 0, 32, 65};
constexpr uint32_t help_gauge = 0xa610;
constexpr uint32_t help_left_knob = 0xa01c;
constexpr uint32_t help_right_knob = 0xa037;
constexpr uint32_t course_decrease_event = 65662;
constexpr uint32_t course_increase_event = 65663;
constexpr uint32_t heading_bug_decrease_event = 65880;
constexpr uint32_t heading_bug_increase_event = 65879;

constexpr int32_t size_word = 83;

}  // namespace nav_compass_layout
