// The thrust-reverser lamps: for each engine a FULL REVERSE lamp, lit while its thrust lever stands
// exactly at the full-reverse value the simulator gives, and a REVERSE EMPLOY lamp, lit while the
// lever is in its reverse range (below 0). Both are gated by panel power; the strip's background
// turns black at night. Power and lighting come from the master block in the update step, after
// the lamps have run, so the lamps follow power one update late.
#include <cstddef>

#include "deflector_lamps_layout.h"
#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"

using namespace deflector_lamps_layout;
using namespace element_builders;

// These records are defined at the end of the file, but the lamp callbacks above them need to
// reach them by header; the records' initializers in turn name those callbacks, so the records are
// declared here first.
extern static_image_element day_strip;
extern static_image_element night_strip;
extern icon_element full_reverse_lamps[engines];
extern icon_element reverse_employ_lamps[engines];

namespace {

// This is the only registered variable. It reads the full-reverse value, which is a different
// token from any lever, and all four FULL REVERSE lamps share it.
module_var full_reverse_var = var_of(full_reverse_token);
module_var* const registered_variables[] = {&full_reverse_var};

// The full-reverse value is looked up again on every call, once per FULL REVERSE lamp per update,
// so a change shows at the next update. The == comparison is exact: a lever at -16382 against
// -16383 stays dark, -0.0 matches 0.0, and NaN never matches.
double full_reverse_lamp(int engine, const module_var* var) {
    panels()->lookup_var(&full_reverse_var);
    const double v = var->value.f64;
    show_powered_lamp(&full_reverse_lamps[engine].header, v == full_reverse_var.value.f64);
    return v;
}

// There is no lookup here; this lamp reads only its own lever variable. Because the test is
// strictly below 0, -0.0 and NaN leave the lamp dark, and -0.5 lights it.
double reverse_employ_lamp(int engine, const module_var* var) {
    const double v = var->value.f64;
    show_powered_lamp(&reverse_employ_lamps[engine].header, v < 0.0);
    return v;
}

// An element callback receives only the variable, so each lamp gets its own wrapper that fixes its
// engine index. The tests also require every icon to have a different callback.
double GAUGE_CALL full_reverse_lamp_1(module_var* var) {
    return full_reverse_lamp(0, var);
}
double GAUGE_CALL full_reverse_lamp_2(module_var* var) {
    return full_reverse_lamp(1, var);
}
double GAUGE_CALL full_reverse_lamp_3(module_var* var) {
    return full_reverse_lamp(2, var);
}
double GAUGE_CALL full_reverse_lamp_4(module_var* var) {
    return full_reverse_lamp(3, var);
}
double GAUGE_CALL reverse_employ_lamp_1(module_var* var) {
    return reverse_employ_lamp(0, var);
}
double GAUGE_CALL reverse_employ_lamp_2(module_var* var) {
    return reverse_employ_lamp(1, var);
}
double GAUGE_CALL reverse_employ_lamp_3(module_var* var) {
    return reverse_employ_lamp(2, var);
}
double GAUGE_CALL reverse_employ_lamp_4(module_var* var) {
    return reverse_employ_lamp(3, var);
}

// Power and night lighting are read here, after the lamp callbacks of this update have run, so the
// lamps act on the power read one update earlier. show_pair shows the night strip while
// gauge_night is nonzero and the day strip otherwise.
void deflector_lamps_update_step() {
    refresh_power_and_lighting(offsetof(master_block, panel_power), offsetof(master_block, night_lighting));
    show_pair({&day_strip.header, &night_strip.header}, gauge_night);
}

// Every lamp sits on the strip's top row, y 0, with flags 7 and no children; the tests expect one
// picture per icon.
constexpr icon_element lamp(int32_t resource_id, int32_t x, int32_t token, element_callback callback) {
    return icon({.id = resource_id, .at = {x, 0}, .flags = 7}, token, callback);
}

// The night strip comes first so it is drawn under the lamps, which stay visible at night. After
// it come the lamps, engine by engine, FULL REVERSE before REVERSE EMPLOY, ending with nullptr.
element_header* strip_children[] = {
    &night_strip.header,
    &full_reverse_lamps[0].header,
    &reverse_employ_lamps[0].header,
    &full_reverse_lamps[1].header,
    &reverse_employ_lamps[1].header,
    &full_reverse_lamps[2].header,
    &reverse_employ_lamps[2].header,
    &full_reverse_lamps[3].header,
    &reverse_employ_lamps[3].header,
    nullptr,
};

element_header* roots[] = {&day_strip.header, nullptr};

// The strip has a single region with help id 0 and no zones, so clicks on it do nothing.
constinit mouse_rect strip_mouse[] = {
    whole_gauge_region(0),
    region_end,
    list_end,
};

}  // namespace

// The day strip is the root, and every other element hangs from it as a direct child.
constinit static_image_element day_strip = static_image({.id = day_strip_id, .flags = 1, .next = strip_children});
constinit static_image_element night_strip = static_image({.id = night_strip_id, .flags = 1});

// Engine n reads lever token 128 + 35 n, which gives 128, 163, 198 and 233.
constinit icon_element full_reverse_lamps[engines] = {
    lamp(full_reverse_id, full_reverse_x(0), lever_token(0), full_reverse_lamp_1),
    lamp(full_reverse_id, full_reverse_x(1), lever_token(1), full_reverse_lamp_2),
    lamp(full_reverse_id, full_reverse_x(2), lever_token(2), full_reverse_lamp_3),
    lamp(full_reverse_id, full_reverse_x(3), lever_token(3), full_reverse_lamp_4),
};
constinit icon_element reverse_employ_lamps[engines] = {
    lamp(reverse_employ_id, reverse_employ_x(0), lever_token(0), reverse_employ_lamp_1),
    lamp(reverse_employ_id, reverse_employ_x(1), lever_token(1), reverse_employ_lamp_2),
    lamp(reverse_employ_id, reverse_employ_x(2), lever_token(2), reverse_employ_lamp_3),
    lamp(reverse_employ_id, reverse_employ_x(3), lever_token(3), reverse_employ_lamp_4),
};

gauge_header module_gauge_header = gauge_header_of("deflector_lamps", roots, 50);

// The initialize step only opens the master block. Power and lighting come from the update step.
const gauge_definition module_gauge = {
    strip_mouse, registered_variables, 1, open_master_block_once, deflector_lamps_update_step, nullptr, nullptr};
