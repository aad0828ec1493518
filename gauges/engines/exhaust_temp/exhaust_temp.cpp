// EGT indicator: needle, drums in degrees Fahrenheit and a red over-temperature lamp between the
// night dial and the drums. The lamp looks the same by day and by night.
#include "gauges/engines/common/engine_gauge.h"

namespace {

using namespace element_builders;

constexpr double egt_needle_clamp = engine_layout::egt_needle_clamp;
constexpr double egt_readout_clamp = engine_layout::egt_readout_clamp;
constexpr double egt_lamp_threshold = engine_layout::egt_lamp_threshold;
constexpr uint32_t egt_help_id = 0xa411;

constinit auto egt_needle_table = element_builders::needle_table_of(engine_layout::egt_table);

// Readings above the needle's clamp hold it there; NaN passes through.
double GAUGE_CALL egt_needle_callback(module_var* var) {
    return held_at(var->value.f64, egt_needle_clamp);
}

// 1, the red picture, from the threshold up; 0, the unlit picture, below it and for NaN.
double GAUGE_CALL over_temp_lamp_callback(module_var* var) {
    return var->value.f64 >= egt_lamp_threshold ? 1.0 : 0.0;
}

// The region in the corner where the EPR dial has its knob takes no clicks: it has no rectangles.
mouse_rect egt_mouse[] = {
    whole_gauge_region(egt_help_id), region(engine_layout::epr_knob_box, 0), region_end, region_end, list_end,
};

constinit icon_element over_temp_lamp = icon({.id = engine_layout::kind_picture_id,
                                              .at = {engine_layout::egt_lamp_x, engine_layout::egt_lamp_y},
                                              .flags = 7,
                                              .next = engine_chain.to_drums,
                                              .failures = engine_failures},
                                             ENGINE_TOKEN, over_temp_lamp_callback, 2);

}  // namespace

constinit engine_elements engine_chain =
    engine_element_chain(&engine_chain, ENGINE_TOKEN, engine_needle_with(egt_needle_callback, egt_needle_table),
                         ENGINE_NEEDLE_SETTING, &over_temp_lamp.header);

// Degrees Fahrenheit, 0 to 860; NaN stays NaN.
double readout_value(double x) {
    return held_at(x, egt_readout_clamp) * engine_layout::egt_readout_scale;
}

const gauge_definition module_gauge = engine_gauge_definition(egt_mouse, core_speed_update_step);
