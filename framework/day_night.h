// Power and lighting states, refreshed from the master block by the update steps, and the
// day/night pair switch.
#pragma once

#include <cstdint>

#include "gauge_records.h"

extern int32_t gauge_powered;  // 0 at load; 1 powered
extern int32_t gauge_night;    // 0 at load; non-zero shows the night set

struct day_night_pair {
    element_header* day;
    element_header* night;
};

// Refreshes gauge_powered and gauge_night from the given words of the master block while
// connected; without a block the gauge counts as powered and keeps its lighting state.
// The words are given by offset into the block (panel_power or avionics_power, night_lighting or
// dark_face).
void refresh_power_and_lighting(uint32_t power_word_offset, uint32_t lighting_word_offset);

// Shows one copy of a pair: the night copy when night is non-zero, else the day copy. Only
// image_hidden changes.
void show_pair(const day_night_pair& pair, int32_t night);

// Shows an element (clears image_hidden) or hides it (sets it); no other bit changes.
void show_element(element_header* element, bool shown);

// A power-gated lamp: shown while its test holds and gauge_powered is set, hidden otherwise.
void show_powered_lamp(element_header* lamp, bool test_holds);

// As show_pair while `shown` is non-zero; otherwise hides both copies. For flags and needles that
// the lighting selects and the gauge's state shows or hides.
void show_pair_if(const day_night_pair& pair, int32_t night, int32_t shown);

// Update step: refresh from panel_power and night_lighting, then show the three pairs that the
// gauge names in module_gauge.day_night_pairs.
void day_night_update_step();
