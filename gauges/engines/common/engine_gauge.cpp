/*
 * Holds what every engine module shares at run time: the failure rows, the lighting word, the
 * gauge header and the drum callbacks. Each drum callback turns the raw reading into a readout
 * value through the kind's readout_value, then splits it with drum_readout. The update step
 * switches the day and night copies only when the lighting word changes.
 */
#include "gauges/engines/common/engine_gauge.h"

#include "gauges/engines/common/drum_readout.h"

failure_row engine_failures[] = {{2, 2, 0}, {1, 2, 0}, {0, 0, 0}};

int32_t last_lighting = 99;

gauge_header module_gauge_header =
    element_builders::gauge_header_of(ENGINE_STRING(ENGINE_GAUGE_NAME), engine_chain.roots, 50,
                                      {.initialize = gauge_initialize_step_first, .update = gauge_update_step_first});

// Each drum recomputes the whole split from the same reading. For example, 349.5 gives hundreds 3,
// tens 4.5 (rolling, since units 9.5 is at least 9) and units 9.5; 347.5 gives 3, 4 and 7.5.
double GAUGE_CALL readout_hundreds_callback(module_var* var) {
    return drum_readout(readout_value(var->value.f64)).hundreds;
}

double GAUGE_CALL readout_tens_callback(module_var* var) {
    return drum_readout(readout_value(var->value.f64)).tens;
}

double GAUGE_CALL readout_units_callback(module_var* var) {
    return drum_readout(readout_value(var->value.f64)).units;
}

double GAUGE_CALL drum_x_callback(module_var*) {
    return 1.0;
}

void show_day_night_pair(element_header* day, element_header* night) {
    // Reads the same condition engine_day_night_step compares, so the copy shown matches the word
    // it stores.
    int32_t lit = master_connected == 1 && master_view->night_lighting != 0 ? 1 : 0;
    show_pair({day, night}, lit);
}

void engine_day_night_step(const day_night_pair* pairs, int32_t count) {
    int32_t lighting = master_connected == 1 ? master_view->night_lighting : 0;
    // Returns early when the word is unchanged, so the pairs are shown only on a change.
    if (lighting == last_lighting) {
        return;
    }
    last_lighting = lighting;
    for (int32_t i = 0; i < count; ++i) {
        show_day_night_pair(pairs[i].day, pairs[i].night);
    }
}

namespace {

const day_night_pair core_speed_pairs[] = {
    {&engine_chain.day_dial.header, &engine_chain.night_dial.header},
    {&engine_chain.day_needle.header, &engine_chain.night_needle.header},
    {&engine_chain.day_hundreds.header, &engine_chain.night_hundreds.header},
    {&engine_chain.day_tens.header, &engine_chain.night_tens.header},
    {&engine_chain.day_units.header, &engine_chain.night_units.header},
};

}  // namespace

void core_speed_update_step() {
    // The count must match the five entries of core_speed_pairs.
    engine_day_night_step(core_speed_pairs, 5);
}
