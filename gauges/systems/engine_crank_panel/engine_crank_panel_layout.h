// Geometry and numbers that the engine-start panel's element records, its mouse list and its
// pictures share: bitmap ids and sizes, element positions, the mouse boxes, the tokens it reads and
// the key events it raises. The face is drawn from the same places, so every painted button, knob
// mark and lever slot lies under the element or box that works it.
#pragma once

#include <cstdint>

#include "framework/layout.h"

namespace engine_crank_panel_layout {

constexpr int engine_count = 4;

// Bitmaps.
constexpr int32_t face_id = 101;
constexpr int32_t knob_id = 103;         // picture 0: pointing to mark 1
constexpr int32_t knob_middle_id = 106;  // picture 1: NORM or BOTH (103 + 3)
constexpr int32_t knob_right_id = 109;   // picture 2: pointing to mark 2 (103 + 6)
constexpr int32_t button_light_pushed_id = 110;
constexpr int32_t button_dark_pushed_id = 111;
constexpr int32_t toggle_off_id = 112;  // picture 0: lever down
constexpr int32_t toggle_on_id = 115;   // picture 1: lever up (112 + 3)

using gauge_layout::size;

constexpr size face_size = {246, 198};
constexpr size knob_size = {35, 35};
constexpr size button_size = {25, 25};
constexpr size toggle_size = {16, 41};

// Element positions, top left, in panel pixels.
using gauge_layout::place;

constexpr place stby_knob_place = {40, 156};
constexpr place auto_knob_place = {173, 156};
constexpr place toggle_place = {115, 141};
constexpr place button_place[engine_count] = {{9, 53}, {74, 53}, {144, 53}, {209, 53}};
// Engines 1 and 4 have light buttons, 2 and 3 dark ones.
constexpr bool button_light[engine_count] = {true, false, false, true};
constexpr int32_t button_pushed_id[engine_count] = {button_light_pushed_id, button_dark_pushed_id,
                                                    button_dark_pushed_id, button_light_pushed_id};

constexpr int32_t knob_pictures = 3;
constexpr int32_t toggle_pictures = 2;
constexpr int32_t knob_first = 0;   // mark 1
constexpr int32_t knob_middle = 1;  // NORM / BOTH
constexpr int32_t knob_last = 2;    // mark 2

// Mouse boxes, in panel pixels. Each knob's left half turns it towards mark 1, its right half
// towards mark 2. A START box covers the engine's number label and its button.
using gauge_layout::box;

constexpr box stby_decrease_box = {16, 154, 40, 40};
constexpr box stby_increase_box = {56, 154, 40, 40};
constexpr box auto_decrease_box = {149, 154, 40, 40};
constexpr box auto_increase_box = {189, 154, 40, 40};
constexpr box toggle_box = {100, 140, 40, 40};
constexpr box start_box[engine_count] = {{10, 15, 60, 60}, {75, 15, 60, 60}, {140, 15, 60, 60}, {205, 15, 60, 60}};

// Tokens. The panel reads the engines' core speeds and the start-continue value; token 60 is
// registered and never read.
constexpr int32_t core_speed_token[engine_count] = {135, 170, 205, 240};
constexpr int32_t start_continue_token = 307;
constexpr int32_t registered_only_token = 60;
constexpr int32_t icon_token = 0;

// Above this core speed an engine counts as running.
constexpr double running_speed = 9000.0;
// A start that has not reached running_speed this many seconds after its start event is aborted.
constexpr int64_t start_timeout_seconds = 10;
// Token 307 lets a start go on while it holds 1, or the engine's own second value.
constexpr double continue_any_engine = 1.0;
constexpr double continue_value[engine_count] = {2.0, 2.0, 3.0, 3.0};

// Key events, all raised with the value 0: for engine n the start event is 65928 + 6(n - 1), the
// running event one above it, the abort event one below.
constexpr uint32_t start_event[engine_count] = {65928, 65934, 65940, 65946};
constexpr uint32_t running_event[engine_count] = {65929, 65935, 65941, 65947};
constexpr uint32_t abort_event[engine_count] = {65927, 65933, 65939, 65945};

// The click of the knobs and the toggle, relative to the simulator's working folder.
constexpr const char* click_sound_path = ".\\Sound\\clack2.wav";

}  // namespace engine_crank_panel_layout
