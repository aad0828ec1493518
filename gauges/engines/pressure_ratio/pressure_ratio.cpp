// EPR indicator: needle, drums and a reference bug that the pilot sets with the knob at the lower
// right of the dial. The bug is a needle pair (a normal day copy and a bright night copy) between
// the night dial and the drums.
#include "gauges/engines/common/engine_gauge.h"

namespace {

using namespace element_builders;

constexpr double epr_clamp = engine_layout::epr_clamp;
constexpr uint32_t epr_help_id = 0xa40f;
constexpr int32_t bug_needle_setting = 3;
constexpr int32_t bug_token = 1;  // placeholder: the bug follows bug_value, not a variable
constexpr double bug_lowest = 0.0;
constexpr double bug_highest = 100.0;

constinit auto epr_needle_table = element_builders::needle_table_of(engine_layout::epr_table);
constinit auto epr_bug_table = element_builders::needle_table_of(engine_layout::epr_bug_table);

// The bug's setting; one unit is 0.01 on the dial. It lives only in this module.
double bug_value = 60.0;

// Readings above the clamp hold the needle there; NaN passes through.
double GAUGE_CALL epr_needle_callback(module_var* var) {
    return held_at(var->value.f64, epr_clamp);
}

double GAUGE_CALL bug_needle_callback(module_var*) {
    return bug_value;
}

int32_t GAUGE_CALL bug_knob_increase(mouse_position*, uint32_t) {
    bug_value = bug_value + 1;
    if (bug_value > bug_highest) {
        bug_value = bug_highest;
    }
    return 0;
}

int32_t GAUGE_CALL bug_knob_decrease(mouse_position*, uint32_t) {
    bug_value = bug_value - 1;
    if (bug_value < bug_lowest) {
        bug_value = bug_lowest;
    }
    return 0;
}

constexpr int32_t knob_half = engine_layout::epr_knob_size / 2;

mouse_rect epr_mouse[] = {
    whole_gauge_region(epr_help_id),
    region(engine_layout::epr_knob_box, 0),
    knob_zone({0, 0, knob_half, engine_layout::epr_knob_size}, cursor_decrease, bug_knob_decrease),
    knob_zone({knob_half, 0, knob_half, engine_layout::epr_knob_size}, cursor_increase, bug_knob_increase),
    region_end,
    region_end,
    list_end,
};

extern needle_element bright_bug;
element_header* after_normal_bug[] = {&bright_bug.header, nullptr};

constexpr engine_needle_data bug_needle = engine_needle_with(bug_needle_callback, epr_bug_table);

constinit needle_element normal_bug =
    engine_needle(engine_layout::kind_picture_id, {engine_layout::needle_offset_x, engine_layout::needle_offset_y}, 3,
                  bug_token, bug_needle, bug_needle_setting, after_normal_bug);
constinit needle_element bright_bug = engine_needle(
    engine_layout::kind_picture_id, {engine_layout::epr_bright_bug_offset_x, engine_layout::needle_offset_y}, 7,
    bug_token, bug_needle, bug_needle_setting, engine_chain.to_drums);

}  // namespace

constinit engine_elements engine_chain =
    engine_element_chain(&engine_chain, ENGINE_TOKEN, engine_needle_with(epr_needle_callback, epr_needle_table),
                         ENGINE_NEEDLE_SETTING, &normal_bug.header);

// EPR x 100 on the drums' own scale: 0 to 171.27; NaN stays NaN.
double readout_value(double x) {
    return held_at(x, epr_clamp) * engine_layout::epr_readout_scale;
}

namespace {

const day_night_pair pressure_ratio_pairs[] = {
    {&engine_chain.day_dial.header, &engine_chain.night_dial.header},
    {&engine_chain.day_needle.header, &engine_chain.night_needle.header},
    {&normal_bug.header, &bright_bug.header},
    {&engine_chain.day_hundreds.header, &engine_chain.night_hundreds.header},
    {&engine_chain.day_tens.header, &engine_chain.night_tens.header},
    {&engine_chain.day_units.header, &engine_chain.night_units.header},
};

}  // namespace

void pressure_ratio_update_step() {
    engine_day_night_step(pressure_ratio_pairs, 6);
}

const gauge_definition module_gauge = engine_gauge_definition(epr_mouse, pressure_ratio_update_step);
