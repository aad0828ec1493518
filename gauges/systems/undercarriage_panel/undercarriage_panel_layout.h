// The landing-gear panel's numbers, shared by its element records, its mouse table and its
// pictures: bitmap ids and sizes, element positions, the lever's scale and stops, the click zones,
// the tokens it reads, the key events it raises and the lamp sequence's counts.
#pragma once

#include <cstdint>

#include "framework/layout.h"

namespace undercarriage_panel_layout {

// Bitmaps. An icon's pictures are id (green, picture 0) and id + 3 (red, picture 1).
constexpr int32_t face_id = 101;
constexpr int32_t dark_face_id = 102;
constexpr int32_t lever_knob_id = 107;
constexpr int32_t gear_lamp_id = 109;
constexpr int32_t gear_open_lamp_id = 113;
constexpr int32_t gear_closed_lamp_id = 117;
constexpr int32_t red_lever_knob_id = 121;
constexpr int32_t red_picture_offset = 3;

using gauge_layout::box;
using gauge_layout::place;
using gauge_layout::size;

constexpr size face_size = {145, 381};
constexpr size knob_size = {35, 73};
constexpr size lamp_size = {31, 16};

constexpr place knob_place = {50, 132};  // the knob's top left at UP
constexpr place gear_lamp_place = {54, 55};
constexpr place gear_open_lamp_place = {30, 31};
constexpr place gear_closed_lamp_place = {77, 31};

// The knob moves down by the lever value times this, in pixels.
constexpr double lever_scale = 175.0 / 16384.0;

// Lever positions.
constexpr double lever_up = 0.0;
constexpr double lever_off = 8196.0;
constexpr double lever_down = 16383.0;
constexpr double lever_step = 1024.0;  // per update while the lever travels to the handle

// Click zones, full width, one above the other.
constexpr box up_zone = {0, 142, 145, 100};
constexpr box off_zone = {0, 243, 145, 30};
constexpr box down_zone = {0, 275, 145, 105};
constexpr uint32_t panel_help_id = 0xA014;

// Tokens.
constexpr int32_t handle_token = 331;  // gear handle, 0 up to 16383 down
constexpr int32_t leg_tokens[3] = {332, 333, 334};
constexpr int32_t on_ground_token = 60;

// Key events.
constexpr uint32_t gear_up_event = 66079;
constexpr uint32_t gear_down_event = 66080;

// The lamp sequence.
constexpr int32_t lamp_count_full = 100;  // updates GEAR OPEN counts up and GEAR CLOSED back down
constexpr double lamp_step = 128.0;       // GEAR's follow step per update
constexpr double leg_up = 0.0;
constexpr double leg_down = 16383.0;

constexpr const char* warning_sound_path = ".\\Sound\\gearwarn.wav";

}  // namespace undercarriage_panel_layout
