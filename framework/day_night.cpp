/*
 * Reads power and lighting words from the master block into two globals, and shows or hides
 * elements by the image_hidden bit, picking the day or night copy of each pair. The update step
 * refreshes first, then switches the gauge's three pairs.
 */
#include "day_night.h"

#include <cstddef>

#include "gauge_module.h"
#include "master_block.h"

int32_t gauge_powered = 0;
int32_t gauge_night = 0;

namespace {

int32_t block_word(uint32_t offset) {
    // The offset is in bytes and indexes 32-bit words, so it must be a multiple of 4: offset 8
    // reads word 2.
    return reinterpret_cast<const int32_t*>(master_view)[offset / 4];
}

}  // namespace

void refresh_power_and_lighting(uint32_t power_word_offset, uint32_t lighting_word_offset) {
    if (master_connected == 1) {
        gauge_powered = block_word(power_word_offset) != 0 ? 1 : 0;
        gauge_night = block_word(lighting_word_offset) != 0 ? 1 : 0;
    } else {
        // Lighting keeps its last value (0 at load) while no block is connected.
        gauge_powered = 1;
    }
}

void show_pair(const day_night_pair& pair, int32_t night) {
    show_element(pair.day, night == 0);
    show_element(pair.night, night != 0);
}

void show_element(element_header* element, bool shown) {
    if (shown) {
        element->image_flags &= ~image_hidden;
    } else {
        element->image_flags |= image_hidden;
    }
}

void show_powered_lamp(element_header* lamp, bool test_holds) {
    show_element(lamp, test_holds && gauge_powered != 0);
}

void show_pair_if(const day_night_pair& pair, int32_t night, int32_t shown) {
    show_pair(pair, night);
    // Hiding after show_pair leaves both copies hidden whatever night is.
    if (shown == 0) {
        show_element(pair.day, false);
        show_element(pair.night, false);
    }
}

void day_night_update_step() {
    refresh_power_and_lighting(offsetof(master_block, panel_power), offsetof(master_block, night_lighting));
    for (int i = 0; i < 3; ++i) {
        show_pair(module_gauge.day_night_pairs[i], gauge_night);
    }
}
