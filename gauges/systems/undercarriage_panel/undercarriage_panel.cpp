// The landing-gear panel: the LANDING GEAR lever with its UP, OFF and DN zones, the watch on the
// simulator's gear handle, the gear warning (a red knob and a sound) and the dark face; and the
// GEAR OPEN, GEAR CLOSED and GEAR lamps with the sequence they run after each lever move in flight.
//
// In flight the UP and DN zones only ask the simulator to move the gear; the lever then travels to
// the handle's position. On the ground they move the lever themselves: UP sets the warning, DN
// clears it. A handle change on the ground is answered with gear down and flips the lever.
#include <cmath>
#include <cstddef>

#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "platform/win32.h"
#include "undercarriage_panel_layout.h"
#include "vidarado/sound.h"

using namespace undercarriage_panel_layout;
using namespace element_builders;

extern static_image_element panel_face;
extern static_image_element dark_face;
extern slider_element lever_knob;
extern slider_element red_lever_knob;
extern icon_element gear_lamp_element;
extern icon_element gear_open_lamp_element;
extern icon_element gear_closed_lamp_element;

namespace {

// ---- module words ----

double gear_lever = 0.0;  // 0 UP, 8196 OFF, 16383 DN, between while travelling
double expected_handle = 0.0;
int32_t handle_watch = 1;
enum : int32_t { lever_idle = 0, lever_travelling = 1, lever_arrived_rising = 2, lever_arrived_falling = 3 };
int32_t lever_move = lever_idle;
enum : int32_t { phase_count_up = 0, phase_follow_leg = 1, phase_count_down = 2, phase_done = 3 };
int32_t lamp_phase = phase_count_up;
int32_t gear_warning = 0;
int32_t warning_playing = 0;
sound_object* warning_sound = nullptr;
HWND sound_window = nullptr;
int32_t initialized_once = 0;

int32_t lamp_counter = 0;
double lamp_gear_value = 0.0;
double legs_value = 0.0;

// ---- standalone variables, registered at install in this order ----

module_var handle_var = var_of(handle_token);
module_var leg_vars[3] = {
    var_of(leg_tokens[0]),
    var_of(leg_tokens[1]),
    var_of(leg_tokens[2]),
};
module_var on_ground_var = var_of(on_ground_token);
module_var* const registered_variables[] = {&handle_var, &leg_vars[0], &leg_vars[1], &leg_vars[2], &on_ground_var};

double refreshed(module_var& var) {
    panels()->lookup_var(&var);
    return var.value.f64;
}

bool on_ground() {
    return refreshed(on_ground_var) != 0.0;
}

void raise(uint32_t event) {
    panels()->trigger_key_event(event, 0);
}

// ---- the lever's click zones ----

int32_t GAUGE_CALL gear_up_click(mouse_position*, uint32_t) {
    if (!on_ground()) {
        raise(gear_up_event);
    } else {
        gear_lever = lever_up;
        gear_warning = 1;
    }
    return 0;
}

int32_t GAUGE_CALL gear_down_click(mouse_position*, uint32_t) {
    if (!on_ground()) {
        raise(gear_down_event);
    } else {
        gear_lever = lever_down;
        gear_warning = 0;
    }
    return 0;
}

int32_t GAUGE_CALL gear_off_click(mouse_position*, uint32_t) {
    gear_lever = lever_off;
    lever_move = lever_idle;
    gear_warning = 0;
    return 0;
}

// ---- the lever knobs ----

// Watches the handle: a change in flight starts a lever move towards it; a change on the ground is
// answered with gear down and flips the lever, after which the watch rests for one call.
void watch_handle(double handle) {
    if (expected_handle == handle || handle_watch == 0) {
        handle_watch = 1;
    } else if (!on_ground()) {
        lever_move = lever_travelling;
        lamp_phase = phase_count_up;
        expected_handle = handle;
    } else {
        handle_watch = 0;
        raise(gear_down_event);
        expected_handle = lever_down;
        if (gear_lever == lever_up) {
            gear_lever = lever_down;
            gear_warning = 0;
        } else {
            gear_lever = lever_up;
            gear_warning = 1;
        }
    }
}

// While a move is on, the lever steps towards the handle and stops on it.
void travel_towards(double handle) {
    if (gear_lever == handle || lever_move != lever_travelling) {
        return;
    }
    if (gear_lever < handle) {
        gear_lever += lever_step;
        if (gear_lever > handle) {
            gear_lever = handle;
            lever_move = lever_arrived_rising;
        }
    } else {
        gear_lever -= lever_step;
        if (gear_lever < handle) {
            gear_lever = handle;
            lever_move = lever_arrived_falling;
        }
    }
}

// A handle that is not a finite number is no sample at all: the watch neither takes it for a
// change nor re-arms on it, and the lever, neither below nor above it, stays where it is. The next
// finite handle is compared with the last finite one. The red knob shows while the warning holds.
double GAUGE_CALL gear_lever_position(module_var*) {
    const double handle = refreshed(handle_var);
    if (std::isfinite(handle)) {
        watch_handle(handle);
        travel_towards(handle);
    }
    show_element(&red_lever_knob.header, gear_warning != 0);
    return gear_lever;
}

double GAUGE_CALL warning_knob_position(module_var*) {
    return gear_lever;
}

// ---- the gear lamps ----

bool at_an_end(double v) {
    return v == leg_up || v == leg_down;
}

// GEAR: shown while a lever move is on or on the ground. While a move is on it copies the first
// leg and, in its phase, follows it by 128 per update; red while either value stands between the
// ends.
double GAUGE_CALL gear_lamp(module_var*) {
    show_element(&gear_lamp_element.header, lever_move != lever_idle || on_ground());
    const double leg_1 = refreshed(leg_vars[0]);
    const double leg_2 = refreshed(leg_vars[1]);
    const double leg_3 = refreshed(leg_vars[2]);
    if (lever_move != lever_idle) {
        legs_value = leg_1;
        if (lamp_phase == phase_follow_leg) {
            if (lamp_gear_value < leg_1) {
                lamp_gear_value += lamp_step;
                if (lamp_gear_value > leg_1) {
                    lamp_gear_value = leg_1;
                }
            } else if (lamp_gear_value > leg_1) {
                lamp_gear_value -= lamp_step;
                if (lamp_gear_value < leg_1) {
                    lamp_gear_value = leg_1;
                }
            }
            if (lamp_gear_value == leg_1) {
                lamp_phase = phase_count_down;
            }
        }
    }
    if ((leg_1 == leg_up && leg_2 == leg_up && leg_3 == leg_up) ||
        (leg_1 == leg_down && leg_2 == leg_down && leg_3 == leg_down)) {
        legs_value = leg_1;
    }
    return !at_an_end(lamp_gear_value) || !at_an_end(legs_value) ? 1.0 : 0.0;
}

double GAUGE_CALL gear_open_lamp(module_var*) {
    show_element(&gear_open_lamp_element.header, lever_move != lever_idle);
    if (lamp_phase == phase_count_up) {
        if (lamp_counter < lamp_count_full) {
            ++lamp_counter;
        }
        if (lamp_counter == lamp_count_full) {
            lamp_phase = phase_follow_leg;
        }
    }
    return lamp_counter == lamp_count_full ? 0.0 : 1.0;
}

double GAUGE_CALL gear_closed_lamp(module_var*) {
    show_element(&gear_closed_lamp_element.header, lever_move != lever_idle);
    if (lamp_phase == phase_count_down) {
        if (lamp_counter > 0) {
            --lamp_counter;
        }
        if (lamp_counter == 0) {
            lamp_phase = phase_done;
        }
    }
    return lamp_counter == 0 ? 0.0 : 1.0;
}

// ---- routines ----

// Before the element list: the window that owns Vidarado's messages, and the warning sound.
void undercarriage_panel_sound_step() {
    sound_window = GetActiveWindow();
    warning_sound = sound_create(sound_window, warning_sound_path);
}

// Once per module load: the master block, and the lever where the first gear leg stands.
void undercarriage_panel_initialize_step() {
    if (initialized_once != 0) {
        return;
    }
    open_master_block();
    gear_lever = refreshed(leg_vars[0]);
    expected_handle = gear_lever;
    initialized_once = 1;
}

void undercarriage_panel_update_step() {
    if (master_connected != 0) {
        gauge_night = master_view->dark_face;
    }
    show_element(&dark_face.header, gauge_night != 0);
    show_element(&panel_face.header, gauge_night == 0);
    if (gear_warning != 0) {
        sound_play(sound_window, warning_sound);
        warning_playing = 1;
    } else if (warning_playing != 0) {
        sound_stop(sound_window, warning_sound);
        warning_playing = 0;
    }
}

// The sound is gone after its release; the pointer is cleared so that nothing can reach it before
// the next initialize creates a new one.
void undercarriage_panel_kill_step() {
    sound_release(warning_sound);
    warning_sound = nullptr;
}

// ---- mouse table ----

constinit mouse_rect undercarriage_mouse[] = {
    whole_gauge_region(panel_help_id),
    click_zone(up_zone, cursor_increase, gear_up_click),
    click_zone(off_zone, cursor_action, gear_off_click),
    click_zone(down_zone, cursor_decrease, gear_down_click),
    region_end,
    list_end,
};

// ---- element records: a chain, each element the only entry of the previous one's list ----

failure_row lamp_failures[] = {{1, 2, 0}, {0, 0, 0}};

element_header* after_face[] = {&dark_face.header, nullptr};
element_header* after_dark_face[] = {&lever_knob.header, nullptr};
element_header* after_knob[] = {&red_lever_knob.header, nullptr};
element_header* after_red_knob[] = {&gear_lamp_element.header, nullptr};
element_header* after_gear_lamp[] = {&gear_open_lamp_element.header, nullptr};
element_header* after_gear_open_lamp[] = {&gear_closed_lamp_element.header, nullptr};

element_header* roots[] = {&panel_face.header, nullptr};

constexpr slider_element lever_slider(int32_t resource_id, uint32_t image_flags, element_callback callback,
                                      element_header** next) {
    return slider({.id = resource_id, .at = knob_place, .flags = image_flags, .next = next}, {},
                  {.token = leg_tokens[0], .callback = callback, .scale = lever_scale});
}

constexpr icon_element lamp_icon(int32_t resource_id, place at, int32_t token, element_callback callback,
                                 element_header** next) {
    return icon({.id = resource_id, .at = at, .flags = 7, .next = next, .failures = lamp_failures}, token, callback, 2);
}

}  // namespace

constinit static_image_element panel_face = static_image({.id = face_id, .flags = 1, .next = after_face});
constinit static_image_element dark_face = static_image({.id = dark_face_id, .flags = 5, .next = after_dark_face});
constinit slider_element lever_knob = lever_slider(lever_knob_id, 3, gear_lever_position, after_knob);
constinit slider_element red_lever_knob = lever_slider(red_lever_knob_id, 7, warning_knob_position, after_red_knob);
constinit icon_element gear_lamp_element = lamp_icon(gear_lamp_id, gear_lamp_place, 0, gear_lamp, after_gear_lamp);
constinit icon_element gear_open_lamp_element =
    lamp_icon(gear_open_lamp_id, gear_open_lamp_place, 1, gear_open_lamp, after_gear_open_lamp);
constinit icon_element gear_closed_lamp_element =
    lamp_icon(gear_closed_lamp_id, gear_closed_lamp_place, 1, gear_closed_lamp, nullptr);

// The initialize routine: the window and the warning sound, then the list, then the once-per-load
// step.
extern "C" void GAUGE_CALL undercarriage_panel_initialize() {
    gauge_initialize_with_pre_step(undercarriage_panel_sound_step);
}

gauge_header module_gauge_header =
    gauge_header_of("undercarriage_panel", roots, 50, {.initialize = undercarriage_panel_initialize});

const gauge_definition module_gauge = {undercarriage_mouse,
                                       registered_variables,
                                       5,
                                       undercarriage_panel_initialize_step,
                                       undercarriage_panel_update_step,
                                       undercarriage_panel_kill_step,
                                       nullptr};
