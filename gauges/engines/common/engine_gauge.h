// What the seven engine instruments share: the element chain (dials, drums and needles), the drum
// readout callbacks, the day/night step that switches only when the lighting word changes, and the
// gauge's routine forms.
//
// A module is built from its kind's source and engine_gauge.cpp with its build's definitions:
//   ENGINE_GAUGE_NAME       the gauge name (a bare word)
//   ENGINE_TOKEN            the engine's variable, which feeds the needles and the drums
//   ENGINE_NEEDLE_SETTING   the needles' +120 word
// and, where the kind takes them from its build, ENGINE_READING and ENGINE_HELP_ID.
//
// Each kind's source defines:
//   engine_chain            built with engine_element_chain from its needle callback and table
//   readout_value(x)        the readout value v that the drums show for a raw reading x
//   module_gauge            built with engine_gauge_definition from its mouse list and update step
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "framework/day_night.h"
#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "gauges/engines/common/engine_layout.h"

#define ENGINE_PASTE2(a, b) a##b
#define ENGINE_PASTE(a, b) ENGINE_PASTE2(a, b)
#define ENGINE_STRING2(a) #a
#define ENGINE_STRING(a) ENGINE_STRING2(a)

// The common elements of the chain and their lists of following elements, in drawing order:
// day dial (root), night dial, the kind's own elements, the day units, tens and hundreds drums,
// the night units, tens and hundreds drums, day needle, night needle. Each element is the only
// child of the one before.
struct engine_elements {
    static_image_element day_dial;
    static_image_element night_dial;
    moving_image_element day_units;
    moving_image_element day_tens;
    moving_image_element day_hundreds;
    moving_image_element night_units;
    moving_image_element night_tens;
    moving_image_element night_hundreds;
    needle_element day_needle;
    needle_element night_needle;
    element_header* after_day_dial[2];
    element_header* after_night_dial[2];
    element_header* to_drums[2];  // the day units drum: follows the kind's last own element
    element_header* after_day_units[2];
    element_header* after_day_tens[2];
    element_header* after_day_hundreds[2];
    element_header* after_night_units[2];
    element_header* after_night_tens[2];
    element_header* after_night_hundreds[2];
    element_header* after_day_needle[2];
    element_header* roots[2];
};

// The needle's part of a build: its callback and its table.
struct engine_needle_data {
    element_callback callback;
    element_builders::table_rows table;
};

extern engine_elements engine_chain;

// Every element but the dials carries it.
extern failure_row engine_failures[];

// Module word: the lighting value last applied; 99 at load, so the first update applies the pairs.
extern int32_t last_lighting;

double readout_value(double x);

// A reading held at a clamp: x when it is at most the clamp or not a number, else the clamp.
inline double held_at(double x, double clamp) {
    return x > clamp ? clamp : x;
}

double GAUGE_CALL readout_hundreds_callback(module_var* var);
double GAUGE_CALL readout_tens_callback(module_var* var);
double GAUGE_CALL readout_units_callback(module_var* var);
// Holds the drum strips still sideways: their X range is 0 to 0.
double GAUGE_CALL drum_x_callback(module_var* var);

// Shows the day copy, or the night copy while connected and the block's night_lighting is non-zero.
void show_day_night_pair(element_header* day, element_header* night);

// Applies the pairs in order when the lighting word (0 without a block) differs from the one last
// applied.
void engine_day_night_step(const day_night_pair* pairs, int32_t count);

// The step of the N1, N2 and EGT modules: dials, needles, hundreds, tens and units drums.
void core_speed_update_step();

template <size_t rows>
constexpr engine_needle_data engine_needle_with(element_callback callback,
                                                element_builders::needle_table<rows>& table) {
    return {callback, element_builders::rows_of(table)};
}

// A needle turning about the dial centre, its offset point on the picture's hub.
constexpr needle_element engine_needle(int32_t resource_id, point offset, uint32_t flags, int32_t token,
                                       const engine_needle_data& needle, int32_t setting, element_header** next) {
    return element_builders::needle({.id = resource_id,
                                     .at = {engine_layout::dial_centre_x, engine_layout::dial_centre_y},
                                     .offset = {offset.x, offset.y},
                                     .flags = flags,
                                     .next = next,
                                     .failures = engine_failures},
                                    {.token = token,
                                     .callback = needle.callback,
                                     .second = {engine_layout::needle_second_x, engine_layout::needle_second_y},
                                     .setting = setting},
                                    needle.table);
}

// A drum strip: held sideways, turned by the readout callback over its range.
constexpr moving_image_element engine_drum(int32_t resource_id, int32_t x, uint32_t flags, int32_t token,
                                           element_callback readout, element_header** next) {
    return element_builders::moving_image({.id = resource_id,
                                           .at = {x, engine_layout::drum_y},
                                           .flags = flags,
                                           .next = next,
                                           .failures = engine_failures},
                                          {.callback = drum_x_callback},
                                          {.token = token, .callback = readout, .max = engine_layout::drum_range_max});
}

// The chain of one build. self is the record being initialised (the lists point into it);
// kind_first is the kind's first own element, or 0 where the kind has none, and the kind's last
// own element continues with self->to_drums.
constexpr engine_elements engine_element_chain(engine_elements* self, int32_t token, const engine_needle_data& needle,
                                               int32_t needle_setting, element_header* kind_first) {
    using namespace engine_layout;
    engine_elements c{};
    c.day_dial = element_builders::static_image({.id = dial_day_id, .flags = 1, .next = self->after_day_dial});
    c.night_dial = element_builders::static_image({.id = dial_night_id, .flags = 5, .next = self->after_night_dial});
    c.day_units = engine_drum(drum_strip_day_id, drum_units_x, 3, token, readout_units_callback, self->after_day_units);
    c.day_tens = engine_drum(drum_strip_day_id, drum_tens_x, 3, token, readout_tens_callback, self->after_day_tens);
    c.day_hundreds =
        engine_drum(drum_strip_day_id, drum_hundreds_x, 3, token, readout_hundreds_callback, self->after_day_hundreds);
    c.night_units =
        engine_drum(drum_strip_night_id, drum_units_x, 7, token, readout_units_callback, self->after_night_units);
    c.night_tens =
        engine_drum(drum_strip_night_id, drum_tens_x, 7, token, readout_tens_callback, self->after_night_tens);
    c.night_hundreds = engine_drum(drum_strip_night_id, drum_hundreds_x, 7, token, readout_hundreds_callback,
                                   self->after_night_hundreds);
    const point hub = {needle_offset_x, needle_offset_y};
    c.day_needle = engine_needle(needle_day_id, hub, 3, token, needle, needle_setting, self->after_day_needle);
    c.night_needle = engine_needle(needle_night_id, hub, 7, token, needle, needle_setting, nullptr);

    c.after_day_dial[0] = &self->night_dial.header;
    c.after_night_dial[0] = kind_first != nullptr ? kind_first : &self->day_units.header;
    c.to_drums[0] = &self->day_units.header;
    c.after_day_units[0] = &self->day_tens.header;
    c.after_day_tens[0] = &self->day_hundreds.header;
    c.after_day_hundreds[0] = &self->night_units.header;
    c.after_night_units[0] = &self->night_tens.header;
    c.after_night_tens[0] = &self->night_hundreds.header;
    c.after_night_hundreds[0] = &self->day_needle.header;
    c.after_day_needle[0] = &self->night_needle.header;
    c.roots[0] = &self->day_dial.header;
    return c;
}

// Every engine gauge: the master block opened once at the first initialize, the step before the
// list at update, no standalone variables and nothing extra at kill.
constexpr gauge_definition engine_gauge_definition(mouse_rect* mouse_list, gauge_step update_step) {
    return {mouse_list, nullptr, 0, open_master_block_once, update_step, nullptr, nullptr};
}
