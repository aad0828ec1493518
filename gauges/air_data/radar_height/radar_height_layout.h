// Geometry and numbers that the radio altimeter's element records, mouse list and pictures share:
// bitmap ids and sizes, positions and offset points, the needle tables, the knob's zones and
// ladder, the tokens it reads. The dial's marks are drawn from the same tables that turn the
// needles.
#pragma once

#include <cstdint>

#include "gauges/air_data/common/air_data_geometry.h"

namespace radar_height_layout {

using air_data::box;
using air_data::dial_point;
using air_data::place;
using air_data::size;

// Bitmaps.
constexpr int32_t dial_day_id = 101;
constexpr int32_t dial_night_id = 102;
constexpr int32_t needle_day_id = 103;
constexpr int32_t needle_night_id = 104;
constexpr int32_t dh_lamp_id = 105;
constexpr int32_t off_flag_id = 109;
constexpr int32_t dh_index_id = 110;

constexpr size gauge_size = {302, 302};
constexpr size needle_size = {150, 25};
constexpr size dh_index_size = {144, 23};
constexpr size off_flag_size = {36, 71};
constexpr size dh_lamp_size = {29, 28};

// Needles: position on the gauge, offset point (pivot) and second point in the bitmap.
constexpr place needle_place = {149, 151};
constexpr place needle_pivot = {2, 8};
constexpr place needle_second = {100, 8};
constexpr place dh_index_place = {151, 151};
constexpr place dh_index_pivot = {10, 12};
constexpr place dh_index_second = {100, 12};
constexpr int32_t needle_setting = 6;

constexpr place off_flag_place = {140, 35};
constexpr place dh_lamp_place = {24, 20};

// Needle tables: feet and the dial point the needle points at.
constexpr dial_point radio_altitude_table[] = {{0, 150, 26}, {500, 150, 278}, {2500, 29, 120}, {2600, 50, 75}};
constexpr dial_point decision_height_table[] = {{0, 150, 26}, {500, 150, 278}, {2500, 29, 120}};

// Heights: the needle stops at the cap; above the flag limit the OFF flag shows, above the hide
// limit the needle is hidden.
constexpr double height_cap = 2600.0;
constexpr double off_flag_limit = 2500.0;
constexpr double needle_hide_limit = 2540.0;
constexpr double ground_elevation_scale = 0.00390625;  // 1/256 metre
constexpr double feet_per_metre = 3.28084;
constexpr double on_ground_value = 1.0;

// Decision-height knob: 10-foot steps below 500 feet, 100-foot steps from there, 0 to 2500.
constexpr int32_t dh_default = 200;
constexpr int32_t dh_fine_step = 10;
constexpr int32_t dh_coarse_step = 100;
constexpr int32_t dh_coarse_from = 500;
constexpr int32_t dh_min = 0;
constexpr int32_t dh_max = 2500;

constexpr box knob_down_box = {240, 240, 30, 60};
constexpr box knob_up_box = {270, 240, 30, 60};
constexpr uint32_t help_id = 0xa101;

// Tokens.
constexpr int32_t unused_token = 10;
constexpr int32_t ground_elevation_token = 2;
constexpr int32_t instrument_off_token = 279;
constexpr int32_t on_ground_token = 60;
constexpr int32_t altitude_token = 73;  // metres; the needles' source

constexpr uint32_t size_word = 50;

}  // namespace radar_height_layout
