// Geometry and numbers that the airspeed indicator's element records and pictures share: bitmap
// ids and sizes, the needles' positions, pivots and second points, the speed table, the caps and
// the fixed markers, the Mach window. The dial's knot scale is drawn from the speed table, so each
// mark stands where the pointer points for that speed.
#pragma once

#include <cstdint>

#include "gauges/air_data/common/air_data_geometry.h"

namespace airspeed_mach_layout {

using air_data::dial_point;
using air_data::place;
using air_data::size;

// Bitmaps.
constexpr int32_t dial_day_id = 101;
constexpr int32_t dial_night_id = 109;
constexpr int32_t pointer_day_id = 103;
constexpr int32_t pointer_night_id = 110;
constexpr int32_t max_pointer_day_id = 104;
constexpr int32_t max_pointer_night_id = 102;
constexpr int32_t lozenge_id = 105;
constexpr int32_t marker_id = 107;  // one bit per pixel

constexpr size gauge_size = {302, 302};
constexpr size pointer_size = {140, 43};
constexpr size lozenge_size = {30, 13};
constexpr size marker_size = {30, 13};

// Needles, all turning about the dial's centre.
constexpr place dial_centre = {151, 151};
constexpr place pointer_pivot = {21, 21};
constexpr place pointer_second = {115, 21};
constexpr place lozenge_pivot = {-100, 6};  // rides on the rim, about 100 pixels out
constexpr place lozenge_second = {22, 12};
constexpr place marker_pivot = {-120, 7};  // about 120 pixels out
constexpr place marker_second = {35, 7};
constexpr int32_t needle_setting = 6;

// Speed table, knots.
constexpr dial_point speed_table[] = {{0, 151, 20}, {60, 172, 30}, {280, 46, 202}, {450, 103, 20}};

// Caps: a value strictly above becomes the cap.
constexpr double airspeed_cap = 400.0;
constexpr double max_speed_cap = 340.0;
constexpr double lozenge_cap = 400.0;

// The four fixed speed markers, knots.
constexpr double marker_speeds[4] = {165.0, 185.0, 195.0, 245.0};

// Mach window: "0." and the hundredths, from the Mach number in 1/20480.
constexpr place mach_place = {105, 82};
constexpr size mach_box = {92, 35};
constexpr int32_t mach_chars = 4;
constexpr int32_t mach_unit = 20480;
constexpr uint32_t mach_text_colour = 0xFFFFFF;
constexpr uint32_t mach_background = 0x000000;

constexpr uint32_t help_id = 0xa003;

// Tokens.
constexpr int32_t registered_token_first = 279;
constexpr int32_t registered_token_second = 10;
constexpr int32_t airspeed_token = 61;
constexpr int32_t max_speed_token = 63;
constexpr int32_t lozenge_token = 116;
constexpr int32_t mach_token = 64;

constexpr uint32_t size_word = 50;

}  // namespace airspeed_mach_layout
