// Geometry and numbers that the barometric altimeter's element records, mouse list and pictures
// share: bitmap ids and sizes, positions, the needle table, the drums' strips, windows and ranges,
// the baro windows and knob zones, tokens and key events. The dial's hundreds scale is drawn from
// the needle table and the drum cells from the drums' ranges.
#pragma once

#include <cstdint>

#include "gauges/air_data/common/air_data_geometry.h"

namespace pressure_height_layout {

using air_data::box;
using air_data::dial_point;
using air_data::place;
using air_data::size;

// Bitmaps. A drum's window (mask) is the bitmap three above its strip.
constexpr int32_t dial_day_id = 101;
constexpr int32_t dial_night_id = 102;
constexpr int32_t needle_day_id = 103;
constexpr int32_t needle_night_id = 104;
constexpr int32_t failure_flag_id = 105;
constexpr int32_t digit_strip_day_id = 106;
constexpr int32_t digit_window_day_id = 109;
constexpr int32_t digit_strip_night_id = 110;
constexpr int32_t digit_window_night_id = 113;
constexpr int32_t pair_strip_day_id = 114;
constexpr int32_t pair_window_day_id = 117;
constexpr int32_t pair_strip_night_id = 118;
constexpr int32_t pair_window_night_id = 121;

constexpr size gauge_size = {302, 302};
constexpr size needle_size = {139, 25};
constexpr size failure_flag_size = {136, 39};
constexpr size digit_strip_size = {26, 657};
constexpr size digit_window_size = {26, 45};
constexpr size pair_strip_size = {64, 335};
constexpr size pair_window_size = {64, 45};

// Needle.
constexpr place needle_place = {151, 151};
constexpr place needle_pivot = {13, 13};
constexpr place needle_second = {100, 13};
constexpr int32_t needle_setting = 0;  // turns through full circles
constexpr dial_point altitude_table[] = {{0, 151, 36}, {500, 151, 265}, {1000, 151, 36}};
constexpr double feet_per_turn = 1000.0;

// Drums, left to right: ten thousands, thousands, hundreds, and the two-digit tens-and-units drum.
constexpr int32_t drum_y = 86;
constexpr int32_t ten_thousands_x = 75;
constexpr int32_t thousands_x = 101;
constexpr int32_t hundreds_x = 148;
constexpr int32_t tens_units_x = 168;
// A digit drum's value is 10 times its digit; 110 shows the hatched field below the 9.
constexpr double digit_range_max = 110.0;
constexpr double hatched_value = 110.0;
// The two-digit drum: 00 20 40 60 80 00, 20 units a cell.
constexpr double pair_range_max = 100.0;
constexpr double pair_cell_step = 20.0;
constexpr double drum_range_min = 0.0;
constexpr int32_t digit_pitch = 55;  // the strips' nominal cell pitch

// Baro windows.
constexpr place millibar_place = {70, 198};
constexpr place inch_place = {160, 198};
constexpr size baro_box = {73, 25};
constexpr int32_t baro_chars = 5;
constexpr uint32_t millibar_background = 0x070707;
constexpr uint32_t inch_background = 0x000000;
constexpr uint32_t baro_text_colour = 0xFFFFFF;

// FAILURE flag over the counter window.
constexpr place failure_flag_place = {70, 85};

// Baro knob zones at the lower left.
constexpr box knob_down_box = {10, 240, 30, 60};
constexpr box knob_up_box = {40, 240, 30, 60};
constexpr uint32_t help_id = 0xa101;

// Tokens and key events.
constexpr int32_t registered_token_first = 279;
constexpr int32_t registered_token_second = 10;
constexpr int32_t altitude_token = 74;
constexpr int32_t millibar_token = 75;
constexpr int32_t inch_token = 76;
constexpr int32_t failure_token = 286;
constexpr uint32_t baro_up_event = 65883;
constexpr uint32_t baro_down_event = 65884;

constexpr uint32_t size_word = 50;

}  // namespace pressure_height_layout
