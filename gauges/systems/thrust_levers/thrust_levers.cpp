// The throttle quadrant: four thrust levers, the speed brake lever (DOWN, ARM, UP), the flap lever,
// four fuel control switches, the parking brake handle and the TO/GA button with its lamp.
//
// Every control is a mouse box whose callback raises key events; the handles follow the
// simulator's variables through their elements. The gauge has no initialize or update step of its
// own and does not use the master block: all its logic runs in its callbacks.
#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/numeric.h"
#include "thrust_levers_layout.h"

using namespace thrust_levers_layout;
using namespace element_builders;

extern icon_element toga_lamp;

namespace {

// ---- module words ----

int32_t fuel_control_run[4] = {0, 0, 0, 0};  // 1 after a click that sent RUN, 0 after CUTOFF

enum : int32_t {
    speed_brake_down_state = 0,
    speed_brake_armed_state = 1,
    speed_brake_up_state = 2,
};
int32_t speed_brake_state = speed_brake_down_state;

int32_t toga_lamp_on = 0;

// ---- standalone variables, registered at install in this order ----

module_var parking_brake_var = var_of(parking_brake_token);
module_var speed_brake_armed_var = var_of(speed_brake_armed_token);
module_var* const registered_variables[] = {&parking_brake_var, &speed_brake_armed_var};

void raise(uint32_t event, int32_t value) {
    panels()->trigger_key_event(event, value);
}

// The low 32 bits of a result computed in 64 bits: pointer positions far outside a box give a
// wrapped value instead of an overflow.
int32_t low_32(int64_t value) {
    return static_cast<int32_t>(value);
}

// ---- thrust levers ----

// Row 80 of the box is the lever's base (0), row 0 full travel (16383); below row 80 the reverse
// range. No limit either way.
int32_t lever_value_at(int32_t y) {
    return low_32((int64_t{lever_base_row} - y) * position_full / lever_base_row);
}

void drag_lever(int lever, const mouse_position* position) {
    raise(lever_event[lever], lever_value_at(position->y));
}

int32_t GAUGE_CALL thrust_lever_1_drag(mouse_position* position, uint32_t) {
    drag_lever(0, position);
    return 0;
}

int32_t GAUGE_CALL thrust_lever_2_drag(mouse_position* position, uint32_t) {
    drag_lever(1, position);
    return 0;
}

int32_t GAUGE_CALL thrust_lever_3_drag(mouse_position* position, uint32_t) {
    drag_lever(2, position);
    return 0;
}

int32_t GAUGE_CALL thrust_lever_4_drag(mouse_position* position, uint32_t) {
    drag_lever(3, position);
    return 0;
}

// ---- speed brake ----

void put_speed_brake_down() {
    raise(speed_brake_event, 0);
    raise(speed_brake_disarm_event, 0);
    speed_brake_state = speed_brake_down_state;
}

// Row 0 of the lever box is DOWN (0), row 70 and below full UP. Whatever falls outside 0 to 16383
// as an unsigned number, a negative sum included, is taken as full UP.
int32_t speed_brake_value_at(int32_t y) {
    int32_t sum = low_32(position_full + (int64_t{y} - speed_brake_full_row) * position_full / speed_brake_full_row);
    if (static_cast<uint32_t>(sum) > static_cast<uint32_t>(position_full)) {
        sum = position_full;
    }
    return sum;
}

int32_t GAUGE_CALL speed_brake_drag(mouse_position* position, uint32_t) {
    if (speed_brake_state == speed_brake_down_state) {
        return 0;
    }
    if (speed_brake_state == speed_brake_armed_state) {
        speed_brake_state = speed_brake_up_state;
    }
    raise(speed_brake_event, speed_brake_value_at(position->y));
    return 0;
}

int32_t GAUGE_CALL speed_brake_down(mouse_position*, uint32_t) {
    put_speed_brake_down();
    return 0;
}

int32_t GAUGE_CALL speed_brake_up(mouse_position*, uint32_t) {
    raise(speed_brake_event, position_full);
    raise(speed_brake_disarm_event, 0);
    speed_brake_state = speed_brake_up_state;
    return 0;
}

int32_t GAUGE_CALL speed_brake_arm(mouse_position*, uint32_t) {
    raise(speed_brake_event, 0);
    raise(speed_brake_arm_event, 0);
    speed_brake_state = speed_brake_armed_state;
    return 0;
}

// The lever is drawn at ARM while the simulator reports the speed brake armed; once it stops
// reporting it while the gauge is armed, the gauge puts the lever down itself.
double GAUGE_CALL speed_brake_lever_value(module_var* var) {
    panels()->lookup_var(&speed_brake_armed_var);
    if (speed_brake_armed_var.value.f64 != 0.0) {
        return speed_brake_armed_position;
    }
    if (speed_brake_state == speed_brake_armed_state) {
        put_speed_brake_down();
        return 0.0;
    }
    if (var->value.f64 > position_full) {
        var->value.f64 = position_full;
    }
    return var->value.f64;
}

// ---- flaps ----

int32_t GAUGE_CALL flaps_top_click(mouse_position*, uint32_t) {
    raise(flaps_top_event, 0);
    return 0;
}

int32_t GAUGE_CALL flaps_upper_middle_click(mouse_position*, uint32_t) {
    raise(flaps_upper_middle_event, 0);
    return 0;
}

int32_t GAUGE_CALL flaps_lower_middle_click(mouse_position*, uint32_t) {
    raise(flaps_lower_middle_event, 0);
    return 0;
}

int32_t GAUGE_CALL flaps_bottom_click(mouse_position*, uint32_t) {
    raise(flaps_bottom_event, 0);
    return 0;
}

// The lever position closest to v, the lower one on a tie; NaN and values not above 0 give UP.
double nearest_flap_position(double v) {
    if (!(v > 0.0)) {
        return flap_lever_positions[0];
    }
    int32_t best = flap_lever_positions[0];
    double best_distance = v - best;
    for (int32_t p : flap_lever_positions) {
        double distance = v > p ? v - p : p - v;
        if (distance < best_distance) {
            best = p;
            best_distance = distance;
        }
    }
    return best;
}

// One lever position per mark of the flap scale. The bands leave gaps (their bounds, and 14400 to
// 16000); a value there, or below 0, or NaN, shows the nearest lever position.
double GAUGE_CALL flap_lever_value(module_var* var) {
    double v = var->value.f64;
    if (v == 0.0) {
        return flap_lever_positions[0];
    }
    if (v > 0.0 && v < 2100.0) {
        return flap_lever_positions[1];
    }
    if (v > 2100.0 && v < 6200.0) {
        return flap_lever_positions[2];
    }
    if (v > 6200.0 && v < 8200.0) {
        return flap_lever_positions[3];
    }
    if (v > 8200.0 && v < 12300.0) {
        return flap_lever_positions[4];
    }
    if (v > 12300.0 && v < 14400.0) {
        return flap_lever_positions[5];
    }
    if (v > 16000.0) {
        return flap_lever_positions[6];
    }
    return nearest_flap_position(v);
}

// ---- fuel control ----

void flip_fuel_control(int n) {
    if (fuel_control_run[n] != 0) {
        fuel_control_run[n] = 0;
        raise(fuel_control_event[n], 0);
    } else {
        fuel_control_run[n] = 1;
        raise(fuel_control_event[n], fuel_control_run_value);
    }
}

int32_t GAUGE_CALL fuel_control_1_click(mouse_position*, uint32_t) {
    flip_fuel_control(0);
    return 0;
}

int32_t GAUGE_CALL fuel_control_2_click(mouse_position*, uint32_t) {
    flip_fuel_control(1);
    return 0;
}

int32_t GAUGE_CALL fuel_control_3_click(mouse_position*, uint32_t) {
    flip_fuel_control(2);
    return 0;
}

int32_t GAUGE_CALL fuel_control_4_click(mouse_position*, uint32_t) {
    flip_fuel_control(3);
    return 0;
}

// Picture 0 (RUN) while the switch is set, 1 (CUTOFF) while clear.
double fuel_control_picture(int n) {
    return fuel_control_run[n] != 0 ? 0.0 : 1.0;
}

double GAUGE_CALL fuel_control_1_picture(module_var*) {
    return fuel_control_picture(0);
}
double GAUGE_CALL fuel_control_2_picture(module_var*) {
    return fuel_control_picture(1);
}
double GAUGE_CALL fuel_control_3_picture(module_var*) {
    return fuel_control_picture(2);
}
double GAUGE_CALL fuel_control_4_picture(module_var*) {
    return fuel_control_picture(3);
}

// ---- parking brake ----

// Releases the brake while the simulator reports it above 0, else sets it.
int32_t GAUGE_CALL parking_brake_click(mouse_position*, uint32_t) {
    panels()->lookup_var(&parking_brake_var);
    raise(parking_brake_event, parking_brake_var.value.f64 > 0.0 ? 0 : parking_brake_set_value);
    return 0;
}

// The handle shows pulled (picture 1) for any value other than 0.
double GAUGE_CALL parking_brake_picture(module_var*) {
    panels()->lookup_var(&parking_brake_var);
    return parking_brake_var.value.f64 != 0.0 ? 1.0 : 0.0;
}

// ---- TO/GA ----

int32_t GAUGE_CALL toga_click(mouse_position*, uint32_t) {
    toga_lamp_on = toga_lamp_on != 0 ? 0 : 1;
    return 0;
}

double GAUGE_CALL toga_lamp_value(module_var* var) {
    show_element(&toga_lamp.header, toga_lamp_on != 0);
    return var->value.f64;
}

// ---- mouse list ----

constinit mouse_rect thrust_levers_mouse[] = {
    whole_gauge_region(0),
    control_region(lever_box[0], cursor_action, help_thrust_lever, mouse_drag, thrust_lever_1_drag),
    region_end,
    control_region(lever_box[1], cursor_action, help_thrust_lever, mouse_drag, thrust_lever_2_drag),
    region_end,
    control_region(lever_box[2], cursor_action, help_thrust_lever, mouse_drag, thrust_lever_3_drag),
    region_end,
    control_region(lever_box[3], cursor_action, help_thrust_lever, mouse_drag, thrust_lever_4_drag),
    region_end,
    control_region(speed_brake_lever_box, cursor_action, help_speed_brake, mouse_drag, speed_brake_drag),
    region_end,
    control_region(speed_brake_down_box, cursor_decrease, help_speed_brake, mouse_drag, speed_brake_down),
    region_end,
    control_region(speed_brake_up_box, cursor_increase, help_speed_brake, mouse_drag, speed_brake_up),
    region_end,
    control_region(speed_brake_arm_box, cursor_increase, help_speed_brake, mouse_drag, speed_brake_arm),
    region_end,
    control_region(flaps_top_box, cursor_decrease, help_quadrant, mouse_click, flaps_top_click),
    region_end,
    control_region(flaps_bottom_box, cursor_increase, help_quadrant, mouse_click, flaps_bottom_click),
    region_end,
    control_region(flaps_upper_middle_box, cursor_decrease, help_quadrant, mouse_click, flaps_upper_middle_click),
    region_end,
    control_region(flaps_lower_middle_box, cursor_increase, help_quadrant, mouse_click, flaps_lower_middle_click),
    region_end,
    control_region(fuel_control_box[0], cursor_action, help_quadrant, mouse_click, fuel_control_1_click),
    region_end,
    control_region(fuel_control_box[1], cursor_action, help_quadrant, mouse_click, fuel_control_2_click),
    region_end,
    control_region(fuel_control_box[2], cursor_action, help_quadrant, mouse_click, fuel_control_3_click),
    region_end,
    control_region(fuel_control_box[3], cursor_action, help_quadrant, mouse_click, fuel_control_4_click),
    region_end,
    control_region(parking_brake_box, cursor_action, help_quadrant, mouse_click, parking_brake_click),
    region_end,
    control_region(toga_box, cursor_action, 0, mouse_click, toga_click),
    region_end,
    region_end,
    list_end,
};
static_assert(sizeof(thrust_levers_mouse) / sizeof(thrust_levers_mouse[0]) == 39);

// ---- element records ----

// A slider that moves only up and down: the X half has no source and scale 0.
constexpr slider_element vertical_slider(int32_t resource_id, place at, int32_t token, element_callback callback,
                                         double scale) {
    return slider({.id = resource_id, .at = at, .flags = 3}, {},
                  {.token = token, .callback = callback, .scale = scale});
}

constexpr icon_element handle(int32_t resource_id, place at, uint32_t image_flags, int32_t token,
                              element_callback callback, int32_t pictures) {
    return icon({.id = resource_id, .at = at, .flags = image_flags}, token, callback, pictures);
}

constinit slider_element thrust_lever_1 =
    vertical_slider(lever_knob_id[0], lever_place[0], lever_token[0], nullptr, lever_scale);
constinit slider_element thrust_lever_2 =
    vertical_slider(lever_knob_id[1], lever_place[1], lever_token[1], nullptr, lever_scale);
constinit slider_element thrust_lever_3 =
    vertical_slider(lever_knob_id[2], lever_place[2], lever_token[2], nullptr, lever_scale);
constinit slider_element thrust_lever_4 =
    vertical_slider(lever_knob_id[3], lever_place[3], lever_token[3], nullptr, lever_scale);
constinit slider_element speed_brake_lever = vertical_slider(
    speed_brake_handle_id, speed_brake_place, speed_brake_token, speed_brake_lever_value, speed_brake_scale);
constinit slider_element flap_lever =
    vertical_slider(flap_handle_id, flap_place, flap_token, flap_lever_value, flap_scale);
constinit icon_element fuel_control_1 =
    handle(fuel_switch_run_id, fuel_switch_place[0], 3, placeholder_token, fuel_control_1_picture, 2);
constinit icon_element fuel_control_2 =
    handle(fuel_switch_run_id, fuel_switch_place[1], 3, placeholder_token, fuel_control_2_picture, 2);
constinit icon_element fuel_control_3 =
    handle(fuel_switch_run_id, fuel_switch_place[2], 3, placeholder_token, fuel_control_3_picture, 2);
constinit icon_element fuel_control_4 =
    handle(fuel_switch_run_id, fuel_switch_place[3], 3, placeholder_token, fuel_control_4_picture, 2);
constinit icon_element parking_brake_handle =
    handle(parking_brake_stowed_id, parking_brake_place, 3, parking_brake_token, parking_brake_picture, 2);

element_header* quadrant_children[] = {
    &thrust_lever_1.header,
    &thrust_lever_2.header,
    &thrust_lever_3.header,
    &thrust_lever_4.header,
    &speed_brake_lever.header,
    &flap_lever.header,
    &fuel_control_1.header,
    &fuel_control_2.header,
    &fuel_control_3.header,
    &fuel_control_4.header,
    &parking_brake_handle.header,
    &toga_lamp.header,
    nullptr,
};

constinit static_image_element quadrant = static_image({.id = background_id, .flags = 1, .next = quadrant_children});

element_header* roots[] = {&quadrant.header, nullptr};

}  // namespace

constinit icon_element toga_lamp = handle(toga_lamp_id, toga_lamp_place, 7, placeholder_token, toga_lamp_value, 1);

gauge_header module_gauge_header = gauge_header_of(
    "thrust_levers", roots, 115, {.initialize = gauge_initialize_list_only, .update = gauge_update_list_only});

const gauge_definition module_gauge = {
    thrust_levers_mouse, registered_variables, 2, nullptr, nullptr, nullptr, nullptr};
