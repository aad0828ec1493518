// Geometry and data that the engine instruments' element records and their pictures share: ids,
// sizes, positions, offset points and needle tables. The drawing code places every mark and digit
// from these, so marks land where the needles point.
#pragma once

#include <cstdint>

#include "framework/layout.h"

namespace engine_layout {

using gauge_layout::dial_point;

// Bitmap ids, by block: day 0x1000-0x3003, night 0x4000-0x6003, the kind's own from 0x7000.
constexpr int32_t dial_day_id = 0x1000;
constexpr int32_t needle_day_id = 0x2000;
constexpr int32_t drum_strip_day_id = 0x3000;
constexpr int32_t drum_window_day_id = 0x3003;
constexpr int32_t dial_night_id = 0x4000;
constexpr int32_t needle_night_id = 0x5000;
constexpr int32_t drum_strip_night_id = 0x6000;
constexpr int32_t drum_window_night_id = 0x6003;
constexpr int32_t kind_picture_id = 0x7000;  // EPR bug; EGT lamp (and 0x7003, lit)

// Gauge and dial.
constexpr int32_t gauge_size = 302;
constexpr int32_t dial_centre_x = 151;
constexpr int32_t dial_centre_y = 151;

// Needle picture: hub centred on the offset point, the pointer along +x.
constexpr int32_t needle_width = 140;
constexpr int32_t needle_height = 43;
constexpr int32_t needle_offset_x = 21;
constexpr int32_t needle_offset_y = 21;
constexpr int32_t needle_second_x = 125;
constexpr int32_t needle_second_y = 21;

// Drums: a strip of digits 0..9 and 0 again, 55 pixels apart, the first centred 22 pixels below
// the top, moving behind a 26 x 44 window. The Y range 0 to 10.2 spans the travel (606 - 44).
constexpr int32_t drum_width = 26;
constexpr int32_t drum_strip_height = 606;
constexpr int32_t drum_window_height = 44;
constexpr int32_t drum_digit_pitch = 55;
constexpr int32_t drum_first_digit_centre = 22;
constexpr double drum_range_max = 10.2;
constexpr double drum_range_min = 0.0;  // the drums' Y min (their X range is 0 to 0)
constexpr int32_t drum_y = 227;
constexpr int32_t drum_units_x = 175;
constexpr int32_t drum_tens_x = 139;
constexpr int32_t drum_hundreds_x = 106;

// N2 and N1 needle tables (raw value, dial point).
constexpr dial_point n2_table[] = {
    {0, 49, 245}, {6350, 69, 39}, {9525, 182, 14}, {12700, 275, 82}, {15480, 285, 195}, {16988, 260, 229},
};
constexpr dial_point n1_table[] = {
    {0, 49, 245},     {6018, 30, 82},    {7522, 122, 13},   {9026, 182, 13},
    {12035, 277, 82}, {15044, 288, 195}, {17150, 265, 234},
};
constexpr int32_t n2_clamp = 16998;
constexpr double n2_scale = 107.0;
constexpr int32_t n1_clamp = 17150;
constexpr double n1_scale = 114.0;

// EPR: needle table (raw value) and bug table (bug value) on the same dial points, marks 0.8 to 1.8.
constexpr dial_point epr_table[] = {
    {7812, 67, 35}, {9766, 151, 10}, {11718, 234, 36}, {13672, 288, 108}, {15625, 287, 195}, {17538, 232, 266},
};
constexpr dial_point epr_bug_table[] = {
    {0, 67, 35}, {20, 151, 10}, {40, 234, 36}, {60, 288, 108}, {80, 287, 195}, {100, 232, 266},
};
constexpr double epr_marks[] = {0.8, 1.0, 1.2, 1.4, 1.6, 1.8};
constexpr int32_t epr_clamp = 17538;
constexpr double epr_readout_scale = 0.00976577401388571;  // 640 / 65535
constexpr int32_t epr_bug_width = 160;
constexpr int32_t epr_bug_height = 43;
constexpr int32_t epr_bright_bug_offset_x = 18;  // the bright (night) bug's offset point x
constexpr int32_t epr_knob_x = 220;              // knob area, lower right
constexpr int32_t epr_knob_y = 220;
constexpr int32_t epr_knob_size = 80;
constexpr gauge_layout::box epr_knob_box = {epr_knob_x, epr_knob_y, epr_knob_size, epr_knob_size};

// EGT: needle table (raw value), readout and lamp.
constexpr dial_point egt_table[] = {{0, 14, 167}, {16383, 292, 171}, {18574, 232, 266}};
constexpr int32_t egt_needle_clamp = 18574;
constexpr int32_t egt_readout_clamp = 16385;
constexpr double egt_readout_scale = 0.05248703082087275;  // 860 / 16385
constexpr int32_t egt_lamp_threshold = 18097;
constexpr int32_t egt_lamp_size = 34;
constexpr int32_t egt_lamp_x = 68;
constexpr int32_t egt_lamp_y = 89;

}  // namespace engine_layout
