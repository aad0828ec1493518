// Geometry and numbers that the primary attitude indicator's element records, its mouse list and
// its pictures share: bitmap ids and sizes, element positions and scales, the flight director's
// constants, the tokens it reads. The drawing code places the pitch ladder, the flight-director
// bars, the scale marks and the inclinometer from the same positions and scales that move them.
#pragma once

#include <cstdint>

#include "framework/layout.h"
#include "gauges/attitude/common/attitude_layout.h"

namespace primary_horizon_layout {

using attitude_layout::place;
using attitude_layout::size;

using gauge_layout::box;

// ---- bitmaps ----

constexpr int32_t day_face_id = 101;
constexpr int32_t night_face_id = 151;
constexpr int32_t day_ball_id = 102;
constexpr int32_t night_ball_id = 154;
constexpr int32_t day_ring_id = 106;
constexpr int32_t night_ring_id = 158;
constexpr int32_t pitch_bar_id = 110;
constexpr int32_t roll_bar_id = 114;
constexpr int32_t aircraft_symbol_id = 118;
constexpr int32_t pointer_scale_id = 119;
constexpr int32_t scale_pointer_id = 120;
constexpr int32_t inclinometer_ball_id = 124;
constexpr int32_t day_inclinometer_window_id = 128;
constexpr int32_t night_inclinometer_window_id = 150;
constexpr int32_t right_dh_lamp_id = 129;
constexpr int32_t left_dh_lamp_id = 131;
constexpr int32_t speed_scale_id = 133;
constexpr int32_t speed_pointer_id = 134;
constexpr int32_t gs_scale_id = 139;
constexpr int32_t spd_flag_id = 140;
constexpr int32_t fd_flag_id = 141;
constexpr int32_t gs_flag_id = 142;
constexpr int32_t loc_flag_id = 143;
constexpr int32_t rt_flag_id = 144;
constexpr int32_t att_flag_id = 145;
// A sprite's window, and the extra picture each slider carries, are the bitmap at its id + 3.
constexpr int32_t extra_offset = 3;

constexpr size gauge_size = {350, 347};
constexpr size texture_size = {256, 256};
constexpr size window_size = {256, 256};
constexpr size pitch_bar_size = {174, 29};
constexpr size roll_bar_size = {36, 183};
constexpr size bar_extra_size = {183, 183};
constexpr size aircraft_symbol_size = {256, 256};
constexpr size pointer_scale_size = {170, 34};
constexpr size scale_pointer_size = {20, 19};
constexpr size pointer_extra_size = {71, 19};
constexpr size inclinometer_ball_size = {16, 18};
constexpr size inclinometer_window_size = {240, 63};
constexpr size dh_lamp_size = {29, 28};
constexpr size speed_scale_size = {38, 131};
constexpr size speed_pointer_size = {20, 19};
constexpr size speed_pointer_extra_size = {19, 71};
constexpr size gs_scale_size = {38, 131};
constexpr size spd_flag_size = {36, 83};
constexpr size fd_flag_size = {52, 65};
constexpr size gs_flag_size = {33, 55};
constexpr size loc_flag_size = {88, 41};
constexpr size rt_flag_size = {85, 21};
constexpr size att_flag_size = {43, 63};

// ---- element positions ----

constexpr place sprite_place = {47, 40};
constexpr place ball_centre = {175, 168};  // the gauge point both sprites turn about
constexpr place pitch_bar_place = {62, 168};
constexpr place roll_bar_place = {174, 65};
constexpr place aircraft_symbol_place = {50, 40};
constexpr place pointer_scale_place = {90, 270};
constexpr place scale_pointer_place = {142, 287};
constexpr place inclinometer_ball_place = {148, 320};
constexpr place inclinometer_window_place = {58, 286};
constexpr place left_dh_lamp_place = {13, 22};
constexpr place right_dh_lamp_place = {310, 20};
constexpr place speed_scale_place = {30, 109};
constexpr place speed_pointer_place = {20, 220};
constexpr place gs_scale_place = {300, 109};
constexpr place att_flag_place = {60, 60};
constexpr place rt_flag_place = {120, 285};
constexpr place loc_flag_place = {200, 247};
constexpr place gs_flag_place = {300, 132};
constexpr place spd_flag_place = {20, 150};
constexpr place fd_flag_place = {255, 58};

// ---- sprite and slider scales ----

constexpr double pitch_scale = 3.0;  // gauge pixels per degree of the ball's shift
constexpr double rotation_scale = -1.0;
constexpr float texture_scale = 1.0f;
constexpr int32_t sprite_settings = 20;
constexpr double pitch_bar_scale = -3.0;  // pixels per unit of the pitch bar's position
constexpr double roll_bar_scale = 1.6;
constexpr double scale_pointer_scale = 0.045;
constexpr double inclinometer_scale = 0.5;
constexpr double speed_pointer_scale = -0.0025;

// ---- pointer callbacks ----

constexpr double inclinometer_half_range = 55.0;    // the ball's value runs 0 to 110
constexpr double scale_pointer_half_range = 600.0;  // the pointer's value runs 0 to 1200
constexpr double speed_pointer_full = 32768.0;      // the speed pointer shows 32768 less the value

// ---- attitude ball ----

constexpr double pitch_limit = 25.0;

// ---- flight director ----

constexpr double pitch_bar_stowed = -48.0;
constexpr double roll_bar_stowed = -75.0;
constexpr double altitude_band = 200.0;
constexpr double altitude_gain = 0.075;
constexpr double altitude_command_limit = 15.0;
constexpr double glide_slope_command_low = -15.0;
constexpr double pitch_command_limit = 25.0;
constexpr double heading_band = 10.0;
constexpr double heading_gain = 2.0;
constexpr double heading_command_limit = 20.0;
constexpr int32_t pitch_ramp_step = 2;
constexpr double roll_deploy_step = 0.6;
constexpr double roll_ramp_step = 2.0;
constexpr int32_t bias_limit = 10;

// ---- tokens ----

constexpr int32_t no_token = 0;
constexpr int32_t placeholder_token = 1;
constexpr int32_t scale_pointer_token = 70;
constexpr int32_t inclinometer_token = 69;
constexpr int32_t speed_pointer_token = 349;
constexpr int32_t rt_flag_token = 287;
constexpr int32_t loc_flag_token = 43;
constexpr int32_t gs_flag_token = 44;
constexpr int32_t spd_flag_token = 44;

// Standalone variables, registered in this order.
constexpr int32_t registered_tokens[24] = {349, 276, 287, 285, 275, 2,  60, 43, 354, 84,  74,  107,
                                           109, 77,  79,  44,  43,  41, 40, 45, 103, 108, 106, 112};

// ---- mouse list ----

constexpr uint32_t help_id = 0xa004;
constexpr box bias_down_box = {0, 0, 50, 50};
constexpr box bias_up_box = {300, 0, 50, 50};

// ---- failure lists ----

constexpr int32_t failure_action = 2;
constexpr int32_t attitude_failure_key = 8;
constexpr int32_t director_failure_key = 4;
constexpr int32_t pointer_failure_key = 18;

}  // namespace primary_horizon_layout
