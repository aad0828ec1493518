// Geometry and numbers that the NAV1 radio's element records, its mouse list and its pictures
// share: bitmap ids and sizes, positions, the frequency window, the knob and switch boxes, the
// tuning ranges, the token it reads and the key events it raises.
#pragma once

#include <cstdint>

#include "gauges/navigation/common/navigation_geometry.h"

namespace vor_receiver_layout {

using navigation::box;
using navigation::place;
using navigation::size;

// Bitmaps.
constexpr int32_t face_id = 101;
constexpr int32_t dark_face_id = 110;
constexpr int32_t face_overlay_id = 109;
constexpr int32_t switch_id = 102;  // pictures 102, 105, 108: lever left, upright, right
constexpr int32_t switch_pictures = 3;
constexpr int32_t picture_step = 3;

constexpr size face_size = {168, 145};
constexpr size switch_size = {28, 14};

// The window area of the face: dark grey on the face, pure black on the overlay.
constexpr box window_area = {31, 35, 105, 36};  // x 31 to 135, y 35 to 70
constexpr uint8_t window_grey = 42;

// Elements.
constexpr place window_place = {34, 38};
constexpr size window_box = {103, 35};
constexpr place ident_switch_place = {120, 100};
constexpr place power_switch_place = {21, 100};

constexpr uint32_t window_text_colour = 0x00FFFFFF;
constexpr uint32_t window_background = 0x00000000;
constexpr const char* window_font = "Arial";
constexpr int32_t window_font_weight = 700;
constexpr int32_t window_char_set = 1;
constexpr uint32_t window_format = 0x25;
constexpr int32_t window_chars = 6;
constexpr int32_t window_tokens[3] = {1, 16, 18};

// Switch pictures: the icon's value picks 102, 105 or 108.
constexpr double lever_left = 0.0;
constexpr double lever_upright = 1.0;
constexpr double lever_right = 2.0;

// Tuning.
constexpr int32_t mhz_lowest = 108;
constexpr int32_t mhz_highest = 117;
constexpr int32_t khz_lowest = 0;
constexpr int32_t khz_highest = 950;
constexpr int32_t khz_step = 50;

// Token and key events.
constexpr int32_t frequency_token = 24;
constexpr int32_t placeholder_token = 0;
constexpr uint32_t tune_event = 65708;
constexpr uint32_t ident_on_event = 65837;
constexpr uint32_t ident_off_event = 65832;

// Mouse boxes, in face pixels.
constexpr box knob_upper_left = {60, 69, 25, 25};
constexpr box knob_upper_right = {85, 69, 25, 25};
constexpr box knob_lower_left = {60, 94, 25, 25};
constexpr box knob_lower_right = {85, 94, 25, 25};
constexpr box window_mhz_left = {35, 38, 25, 35};
constexpr box window_mhz_right = {60, 38, 25, 35};
constexpr box window_khz_left = {90, 38, 25, 35};
constexpr box window_khz_right = {115, 38, 25, 35};
constexpr box power_switch_box = {21, 94, 30, 30};
constexpr box ident_switch_box = {119, 94, 30, 30};
constexpr uint32_t help_gauge = 0xa128;

constexpr int32_t size_word = 50;

}  // namespace vor_receiver_layout
