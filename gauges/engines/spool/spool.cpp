// N1 (fan speed) and N2 (core speed) indicators: a needle and the drums in percent. The build's
// ENGINE_READING (n1 or n2) picks the needle table, the clamp and the scale.
#include "gauges/engines/common/engine_gauge.h"

namespace {

using namespace element_builders;

constexpr int32_t spool_clamp = engine_layout::ENGINE_PASTE(ENGINE_READING, _clamp);
constexpr double spool_scale = engine_layout::ENGINE_PASTE(ENGINE_READING, _scale);
constexpr auto& spool_points = engine_layout::ENGINE_PASTE(ENGINE_READING, _table);

constinit auto spool_table = element_builders::needle_table_of(spool_points);

// Readings above the clamp hold the needle there; NaN passes through.
double GAUGE_CALL spool_needle_callback(module_var* var) {
    return held_at(var->value.f64, spool_clamp);
}

mouse_rect spool_mouse[] = {
    whole_gauge_region(ENGINE_HELP_ID, cursor_action),
    region_end,
    list_end,
};

}  // namespace

constinit engine_elements engine_chain =
    engine_element_chain(&engine_chain, ENGINE_TOKEN, engine_needle_with(spool_needle_callback, spool_table),
                         ENGINE_NEEDLE_SETTING, nullptr);

// 0 to 107 for N2, 0 to 114 for N1; NaN stays NaN.
double readout_value(double x) {
    return held_at(x, spool_clamp) / spool_clamp * spool_scale;
}

const gauge_definition module_gauge = engine_gauge_definition(spool_mouse, core_speed_update_step);
