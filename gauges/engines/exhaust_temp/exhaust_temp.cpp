// EGT indicator: needle, drums in degrees Fahrenheit and a red over-temperature lamp between the
// night dial and the drums. The lamp looks the same by day and by night.
#include "gauges/engines/common/engine_gauge.h"

namespace {

constexpr double egt_needle_clamp = engine_layout::egt_needle_clamp;
constexpr double egt_readout_clamp = engine_layout::egt_readout_clamp;
constexpr double egt_lamp_threshold = engine_layout::egt_lamp_threshold;
constexpr uint32_t egt_help_id = 0xa411;

constinit needle_table<std::size(engine_layout::egt_table)> egt_needle_table =
    make_needle_table(engine_layout::egt_table);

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
    {mouse_region, 0, 0, 0, 0, cursor_none, egt_help_id, 0, 0, nullptr, 0},
    {mouse_region, engine_layout::epr_knob_x, engine_layout::epr_knob_y, engine_layout::epr_knob_size,
     engine_layout::epr_knob_size, cursor_none, 0, 0, 0, nullptr, 0},
    {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0},
    {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0},
    {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0},
};

constexpr icon_element egt_lamp_element(element_header** next) {
    icon_element e{};
    e.header =
        engine_element_header(element_icon, engine_layout::kind_picture_id,
                              {engine_layout::egt_lamp_x, engine_layout::egt_lamp_y}, {0, 0}, next, engine_failures, 7);
    e.var = {ENGINE_TOKEN, {0, 0}, {0.0}, {0, 0}};
    e.callback = over_temp_lamp_callback;
    e.picture_count = 2;
    return e;
}

constinit icon_element over_temp_lamp = egt_lamp_element(engine_chain.to_drums);

}  // namespace

constinit engine_elements engine_chain =
    engine_element_chain(&engine_chain, ENGINE_TOKEN, engine_needle_with(egt_needle_callback, egt_needle_table),
                         ENGINE_NEEDLE_SETTING, &over_temp_lamp.header);

// Degrees Fahrenheit, 0 to 860; NaN stays NaN.
double readout_value(double x) {
    return held_at(x, egt_readout_clamp) * engine_layout::egt_readout_scale;
}

const gauge_definition module_gauge = engine_gauge_definition(egt_mouse, core_speed_update_step);
