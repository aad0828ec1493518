// Geometry and numbers that the throttle quadrant's element records, its mouse list and its
// pictures share: bitmap ids and sizes, element positions and slider scales, the mouse boxes, the
// tokens it reads and the key events it raises. The drawing code places every scale mark from the
// same positions and scales that move the handles.
#pragma once

#include <cstdint>

#include "framework/layout.h"

namespace thrust_levers_layout {

// Bitmaps.
constexpr int32_t background_id = 101;
constexpr int32_t lever_knob_id[4] = {102, 103, 104, 105};
constexpr int32_t flap_handle_id = 106;
constexpr int32_t fuel_switch_run_id = 107;     // picture 0
constexpr int32_t fuel_switch_cutoff_id = 110;  // picture 1 (107 + 3)
constexpr int32_t parking_brake_stowed_id = 111;
constexpr int32_t parking_brake_pulled_id = 114;  // picture 1 (111 + 3)
constexpr int32_t speed_brake_handle_id = 115;
constexpr int32_t toga_lamp_id = 116;

using gauge_layout::size;

constexpr size gauge_size = {422, 325};
constexpr size lever_knob_size = {40, 69};
constexpr size speed_brake_handle_size = {72, 76};
constexpr size flap_handle_size = {44, 48};
constexpr size fuel_switch_size = {22, 47};
constexpr size parking_brake_stowed_size = {22, 87};
constexpr size parking_brake_pulled_size = {27, 82};
constexpr size toga_lamp_size = {30, 18};

// Element positions (top left of the picture at value 0).
using gauge_layout::place;

constexpr place lever_place[4] = {{124, 189}, {168, 189}, {212, 189}, {256, 189}};
constexpr place speed_brake_place = {10, 25};
constexpr place flap_place = {343, 46};
constexpr place fuel_switch_place[4] = {{135, 270}, {177, 270}, {221, 270}, {265, 270}};
constexpr place parking_brake_place = {44, 247};
constexpr place toga_lamp_place = {289, 13};

// Slider scales, pixels per unit of the source, positive downward.
constexpr double lever_scale = -180.0 / 16384.0;
constexpr double speed_brake_scale = 140.0 / 16384.0;
constexpr double flap_scale = 200.0 / 16384.0;

// Positions in the simulator's units.
constexpr int32_t position_full = 16383;
constexpr int32_t speed_brake_armed_position = 4096;                                    // the lever drawn at ARM
constexpr int32_t flap_lever_positions[7] = {0, 2130, 4424, 6963, 9503, 14090, 16383};  // UP 1 5 15 20 25 30
constexpr const char* flap_marks[7] = {"UP", "1", "5", "15", "20", "25", "30"};

// Tokens.
constexpr int32_t lever_token[4] = {128, 163, 198, 233};
constexpr int32_t parking_brake_token = 323;
constexpr int32_t speed_brake_armed_token = 324;
constexpr int32_t speed_brake_token = 325;
constexpr int32_t flap_token = 328;
constexpr int32_t placeholder_token = 1;

// Key events.
constexpr uint32_t lever_event[4] = {65820, 65821, 65822, 65823};
constexpr uint32_t speed_brake_event = 65786;
constexpr uint32_t speed_brake_arm_event = 66066;
constexpr uint32_t speed_brake_disarm_event = 66067;
constexpr uint32_t flaps_top_event = 65595;
constexpr uint32_t flaps_upper_middle_event = 65759;
constexpr uint32_t flaps_lower_middle_event = 65758;
constexpr uint32_t flaps_bottom_event = 65603;
constexpr uint32_t fuel_control_event[4] = {65919, 65920, 65921, 65922};
constexpr uint32_t parking_brake_event = 65752;

constexpr int32_t fuel_control_run_value = 16384;
constexpr int32_t parking_brake_set_value = 51400;

// Mouse boxes, in background pixels.
using gauge_layout::box;

constexpr box lever_box[4] = {{124, 30, 40, 240}, {168, 30, 40, 240}, {218, 30, 40, 240}, {256, 30, 40, 200}};
constexpr box speed_brake_lever_box = {50, 90, 40, 100};
constexpr box speed_brake_down_box = {50, 40, 60, 25};
constexpr box speed_brake_up_box = {50, 180, 60, 25};
constexpr box speed_brake_arm_box = {50, 65, 60, 25};
constexpr box flaps_top_box = {328, 0, 92, 54};
constexpr box flaps_bottom_box = {328, 276, 92, 44};
constexpr box flaps_upper_middle_box = {328, 66, 92, 95};
constexpr box flaps_lower_middle_box = {328, 171, 92, 95};
constexpr box fuel_control_box[4] = {{124, 255, 43, 90}, {167, 255, 43, 90}, {210, 255, 43, 90}, {253, 255, 43, 90}};
constexpr box parking_brake_box = {10, 230, 90, 90};
constexpr box toga_box = {280, 5, 45, 30};

constexpr uint32_t help_thrust_lever = 0xA019;
constexpr uint32_t help_speed_brake = 0xA427;
constexpr uint32_t help_quadrant = 0xA015;

// The drag formulas' reference rows: a lever box's row 80 is the lever's base, the speed brake
// box's row 70 its full travel.
constexpr int32_t lever_base_row = 80;
constexpr int32_t speed_brake_full_row = 70;

}  // namespace thrust_levers_layout
