// Geometry and numbers that the standby attitude indicator's element records and its pictures
// share: bitmap ids and sizes, element positions, the ball's centre and scales, the tokens it reads.
#pragma once

#include <cstdint>

#include "gauges/attitude/common/attitude_layout.h"

namespace standby_horizon_layout {

using attitude_layout::place;
using attitude_layout::size;

// Bitmaps. A sprite's window is the bitmap at its id + 3.
constexpr int32_t day_face_id = 101;
constexpr int32_t night_face_id = 102;
constexpr int32_t day_ball_id = 103;
constexpr int32_t day_ring_id = 107;
constexpr int32_t night_ball_id = 111;
constexpr int32_t night_ring_id = 115;
constexpr int32_t off_flag_id = 119;
constexpr int32_t window_offset = 3;

constexpr size gauge_size = {302, 302};
constexpr size texture_size = {256, 256};
constexpr size window_size = {265, 180};
constexpr size off_flag_size = {75, 43};

// Both sprites sit at the same place and turn about the same gauge point, the centre of the
// instrument's round window.
constexpr place sprite_place = {19, 18};
constexpr place ball_centre = {149, 148};
constexpr place off_flag_place = {50, 30};

constexpr float ball_texture_scale = 0.75f;
constexpr float ring_texture_scale = 1.0f;
constexpr int32_t ball_settings = 76;
constexpr int32_t ring_settings = 48;

// Gauge pixels per degree of pitch, and the rotation scale of ball and ring.
constexpr double pitch_scale = 2.0;
constexpr double rotation_scale = -1.0;
constexpr double pitch_limit = 43.0;

// Element variables.
constexpr int32_t no_token = 0;
constexpr int32_t placeholder_token = 1;
constexpr int32_t flag_token = 5;

// Standalone variables, registered in this order.
constexpr int32_t registered_tokens[4] = {279, 10, 77, 79};
constexpr int32_t pitch_token = 77;
constexpr int32_t bank_token = 79;

constexpr uint32_t help_id = 0xa004;

// Every element's failure list.
constexpr int32_t failure_keys[2] = {8, 1};
constexpr int32_t failure_action = 2;

}  // namespace standby_horizon_layout
