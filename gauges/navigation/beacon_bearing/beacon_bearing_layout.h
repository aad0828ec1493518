// Geometry and numbers that the ADF bearing indicator's element records, its mouse list and its
// pictures share: bitmap ids and sizes, positions and offset points, the needle table, the card's
// sprite settings, the tokens it reads and the key events of its knob.
#pragma once

#include <cstdint>

#include "gauges/navigation/common/navigation_geometry.h"

namespace beacon_bearing_layout {

using navigation::box;
using navigation::place;
using navigation::size;

// Bitmaps.
constexpr int32_t face_day_id = 101;
constexpr int32_t face_night_id = 102;
constexpr int32_t card_day_id = 105;
constexpr int32_t card_night_id = 109;
constexpr int32_t needle_day_id = 103;
constexpr int32_t needle_night_id = 104;
constexpr int32_t warning_flag_id = 113;
constexpr int32_t window_offset = 3;  // a sprite's window is its bitmap id + 3

constexpr size face_size = {302, 302};
constexpr size texture_size = {256, 256};
constexpr size needle_size = {213, 38};
constexpr size warning_flag_size = {65, 27};

// The card: a sprite at the face's corner, its texture centred on the card centre.
constexpr place card_place = {0, 0};
constexpr place card_centre = {149, 151};
constexpr float card_texture_scale = 0.96f;
constexpr int32_t card_sprite_setting = 75;
constexpr double card_rotation_scale = 1.0;
// The card's window: twice the distance from the element's position to the texture centre.
constexpr size card_window_size = {2 * (card_centre.x - card_place.x), 2 * (card_centre.y - card_place.y)};

// The bearing needle turns about the face's centre.
constexpr place needle_place = {150, 150};
constexpr place needle_offset = {107, 19};
constexpr place needle_second = {174, 19};

struct dial_row {
    int32_t x;
    int32_t y;
    double value;
};
constexpr int32_t bearing_rows = 3;
constexpr dial_row bearing_dial_rows[bearing_rows] = {{151, 36, 0.0}, {151, 265, 180.0}, {151, 36, 360.0}};

constexpr place warning_flag_place = {119, 15};

// Tokens.
constexpr int32_t placeholder_token = 0;
constexpr int32_t card_token = 22;
constexpr int32_t bearing_token = 39;
constexpr int32_t signal_token = 20;
constexpr int32_t registered_only_tokens[2] = {279, 10};

// Failure rows shared by the cards and the needles: {key, action}.
constexpr int32_t failure_keys[3] = {5, 11, 1};
constexpr int32_t failure_action = 1;

// Mouse: the knob in the bottom-right corner, a decreasing left and an increasing right half.
constexpr box knob_box = {230, 230, 70, 70};
constexpr box knob_left_half = {0, 0, 35, 70};
constexpr box knob_right_half = {35, 0, 35, 70};
constexpr uint32_t help_gauge = 0xa000;
constexpr uint32_t help_knob = 0xa501;
constexpr uint32_t knob_decrease_event = 65882;
constexpr uint32_t knob_increase_event = 65881;

constexpr int32_t size_word = 83;

}  // namespace beacon_bearing_layout
