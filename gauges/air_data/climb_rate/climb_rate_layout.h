// Geometry and numbers that the vertical speed indicator's element records and pictures share:
// bitmap ids and sizes, the needle's position, pivot and second point, and the vertical-speed
// table whose rows are the dial's 0, 1 and 6 marks.
#pragma once

#include <cstdint>

#include "gauges/air_data/common/air_data_geometry.h"

namespace climb_rate_layout {

using air_data::dial_point;
using air_data::place;
using air_data::size;

// Bitmaps.
constexpr int32_t dial_day_id = 101;
constexpr int32_t needle_day_id = 102;
constexpr int32_t needle_night_id = 103;
constexpr int32_t dial_night_id = 104;

constexpr size gauge_size = {302, 302};
constexpr size needle_size = {138, 17};

constexpr place needle_place = {151, 152};
constexpr place needle_pivot = {37, 11};
constexpr place needle_second = {135, 11};
constexpr int32_t needle_setting = 6;

// Vertical speed in 1/256 metre per second: 1300 is 1000 feet per minute, 7800 is 6000.
constexpr dial_point vertical_speed_table[] = {
    {-7800, 267, 160}, {-1300, 132, 258}, {0, 0, 149}, {1300, 132, 31}, {7800, 268, 131}};
constexpr double units_per_thousand_fpm = 1300.0;
constexpr double speed_limit = 7800.0;

constexpr uint32_t help_id = 0xa01f;
constexpr int32_t vertical_speed_token = 65;

constexpr uint32_t size_word = 50;

}  // namespace climb_rate_layout
