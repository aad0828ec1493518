// The engine-start panel: four START ENGINE buttons, and the IGNITION group with the STBY knob
// (1, NORM, 2), the ON/OFF toggle and the AUTO knob (1, BOTH, 2).
//
// A START click asks the simulator to start its engine when the master block is open, the toggle
// is ON and the master module permits that engine's start; either way the engine counts as
// starting and its button shows pushed in. From then on the engine's start monitor runs at every
// update: above 9000 on the core speed it raises the running event (at every update, not once);
// otherwise, more than 10 wall-clock seconds after the last start event, it aborts the start
// unless token 307 lets the engine go on. The knobs drive only their pictures; the knobs and the
// toggle click through Vidarado.
#include "engine_crank_panel_layout.h"
#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "framework/wall_clock.h"
#include "platform/win32.h"
#include "vidarado/sound.h"

using namespace engine_crank_panel_layout;
using namespace element_builders;

extern icon_element start_1_pushed;
extern icon_element start_2_pushed;
extern icon_element start_3_pushed;
extern icon_element start_4_pushed;

namespace {

icon_element* const start_pushed[engine_count] = {&start_1_pushed, &start_2_pushed, &start_3_pushed, &start_4_pushed};

// ---- module words ----

int32_t stby_knob = knob_middle;  // 0..2, 1 = NORM
int32_t auto_knob = knob_middle;  // 0..2, 1 = BOTH
int32_t ignition_on = 0;          // 0 OFF, 1 ON

enum : int32_t {
    engine_idle = 0,
    engine_starting = 1,
    engine_running = 2,
};
int32_t start_state[engine_count] = {engine_idle, engine_idle, engine_idle, engine_idle};
// Wall-clock seconds at which each engine's start event was last raised. 64 bits wide, so that
// times after January 2038 neither wrap nor abort a start at once.
int64_t start_stamp[engine_count] = {0, 0, 0, 0};

sound_object* click_sound = nullptr;  // from initialize to the following kill
HWND sound_window = nullptr;          // owns Vidarado's messages; taken at every initialize
int32_t once_per_load_done = 0;       // set at the first initialize; never cleared

// ---- standalone variables, registered at install in this order ----

module_var core_speed_var[engine_count] = {var_of(core_speed_token[0]), var_of(core_speed_token[1]),
                                           var_of(core_speed_token[2]), var_of(core_speed_token[3])};
module_var start_continue_var = var_of(start_continue_token);
module_var registered_only_var = var_of(registered_only_token);
module_var* const registered_variables[] = {&core_speed_var[0], &core_speed_var[1],  &core_speed_var[2],
                                            &core_speed_var[3], &start_continue_var, &registered_only_var};

void raise(uint32_t event) {
    panels()->trigger_key_event(event, 0);
}

void click() {
    sound_play(sound_window, click_sound);
}

// ---- knobs ----

void knob_increase(int32_t* knob) {
    int32_t next = *knob + 1;
    if (next > knob_last) {
        *knob = knob_last;
        return;
    }
    *knob = next;
    click();
}

void knob_decrease(int32_t* knob) {
    int32_t next = *knob - 1;
    if (next < knob_first) {
        *knob = knob_first;
        return;
    }
    *knob = next;
    click();
}

int32_t GAUGE_CALL stby_knob_increase(mouse_position*, uint32_t) {
    knob_increase(&stby_knob);
    return 0;
}

int32_t GAUGE_CALL stby_knob_decrease(mouse_position*, uint32_t) {
    knob_decrease(&stby_knob);
    return 0;
}

int32_t GAUGE_CALL auto_knob_increase(mouse_position*, uint32_t) {
    knob_increase(&auto_knob);
    return 0;
}

int32_t GAUGE_CALL auto_knob_decrease(mouse_position*, uint32_t) {
    knob_decrease(&auto_knob);
    return 0;
}

double GAUGE_CALL stby_knob_picture(module_var*) {
    return stby_knob;
}

double GAUGE_CALL auto_knob_picture(module_var*) {
    return auto_knob;
}

// ---- ignition toggle ----

int32_t GAUGE_CALL ignition_toggle_click(mouse_position*, uint32_t) {
    ignition_on = ignition_on == 0 ? 1 : 0;
    click();
    return 0;
}

double GAUGE_CALL ignition_toggle_picture(module_var*) {
    return ignition_on;
}

// ---- START buttons ----

// The start event goes out only with the block open, the toggle ON and the engine's start
// permitted; the engine counts as starting in every case.
void start_button_click(int engine) {
    if (master_connected != 0 && ignition_on != 0 && master_view->start_permit[engine] != 0) {
        raise(start_event[engine]);
        start_stamp[engine] = wall_clock_seconds();
    }
    start_state[engine] = engine_starting;
}

// One routine per engine, each bound to its engine.
template <int engine>
int32_t GAUGE_CALL start_button_click_engine(mouse_position*, uint32_t) {
    start_button_click(engine);
    return 0;
}

// Shows the pushed-in button while the engine is starting or running.
double start_button_visibility(int engine, icon_element& pushed, const module_var* var) {
    show_element(&pushed.header, start_state[engine] != engine_idle);
    return var->value.f64;
}

// One routine per engine, each bound to its engine and its own icon.
template <int engine>
double GAUGE_CALL start_button_visibility_engine(module_var* var) {
    return start_button_visibility(engine, *start_pushed[engine], var);
}

// ---- start monitors ----

// True while now lies no more than the time-out after the stamp (or before it). Computed without
// a difference that could overflow, whatever the clock says.
bool within_start_timeout(int64_t now, int64_t stamp) {
    return now <= stamp ||
           static_cast<uint64_t>(now) - static_cast<uint64_t>(stamp) <= static_cast<uint64_t>(start_timeout_seconds);
}

// engine_number 1..4.
void start_abort(int engine_number) {
    int engine = engine_number - 1;
    raise(abort_event[engine]);
    start_state[engine] = engine_idle;
}

void start_monitor(int engine) {
    panels()->lookup_var(&core_speed_var[engine]);
    if (core_speed_var[engine].value.f64 > running_speed) {
        raise(running_event[engine]);
        start_state[engine] = engine_running;
        return;
    }
    if (within_start_timeout(wall_clock_seconds(), start_stamp[engine])) {
        return;
    }
    panels()->lookup_var(&start_continue_var);
    double go_on = start_continue_var.value.f64;
    if (go_on == continue_value[engine] || go_on == continue_any_engine) {
        return;
    }
    start_abort(engine + 1);
}

void engine_crank_panel_update_step() {
    for (int engine = 0; engine < engine_count; ++engine) {
        if (start_state[engine] != engine_idle) {
            start_monitor(engine);
        }
    }
}

// ---- initialize and kill ----

void engine_crank_panel_initialize_step() {
    sound_window = GetActiveWindow();
    click_sound = sound_create(sound_window, click_sound_path);
    if (once_per_load_done == 0) {
        open_master_block();
        once_per_load_done = 1;
    }
}

// Runs before the mouse list is unregistered. The pointer is forgotten with the sound, so that a
// second kill cannot release it again.
void engine_crank_panel_kill_step() {
    sound_release(click_sound);
    click_sound = nullptr;
}

// ---- mouse list ----

constinit mouse_rect engine_crank_panel_mouse[] = {
    whole_gauge_region(0),
    click_zone(stby_decrease_box, cursor_decrease, stby_knob_decrease),
    click_zone(stby_increase_box, cursor_increase, stby_knob_increase),
    click_zone(auto_decrease_box, cursor_decrease, auto_knob_decrease),
    click_zone(auto_increase_box, cursor_increase, auto_knob_increase),
    click_zone(toggle_box, cursor_action, ignition_toggle_click),
    click_zone(start_box[0], cursor_action, start_button_click_engine<0>),
    click_zone(start_box[1], cursor_action, start_button_click_engine<1>),
    click_zone(start_box[2], cursor_action, start_button_click_engine<2>),
    click_zone(start_box[3], cursor_action, start_button_click_engine<3>),
    region_end,
    list_end,
};
static_assert(sizeof(engine_crank_panel_mouse) / sizeof(engine_crank_panel_mouse[0]) == 12);

// ---- element records ----

constexpr icon_element control_icon(int32_t resource_id, place at, element_callback callback, int32_t pictures) {
    return icon({.id = resource_id, .at = at, .flags = 3}, icon_token, callback, pictures);
}

constinit icon_element stby_knob_icon = control_icon(knob_id, stby_knob_place, stby_knob_picture, knob_pictures);
constinit icon_element auto_knob_icon = control_icon(knob_id, auto_knob_place, auto_knob_picture, knob_pictures);
constinit icon_element ignition_toggle_icon =
    control_icon(toggle_off_id, toggle_place, ignition_toggle_picture, toggle_pictures);

element_header* face_children[] = {
    &stby_knob_icon.header, &auto_knob_icon.header, &ignition_toggle_icon.header, &start_1_pushed.header,
    &start_2_pushed.header, &start_3_pushed.header, &start_4_pushed.header,       nullptr,
};

constinit static_image_element face = static_image({.id = face_id, .flags = 1, .next = face_children, .root_word = 3});

element_header* roots[] = {&face.header, nullptr};

}  // namespace

constinit icon_element start_1_pushed =
    control_icon(button_pushed_id[0], button_place[0], start_button_visibility_engine<0>, 1);
constinit icon_element start_2_pushed =
    control_icon(button_pushed_id[1], button_place[1], start_button_visibility_engine<1>, 1);
constinit icon_element start_3_pushed =
    control_icon(button_pushed_id[2], button_place[2], start_button_visibility_engine<2>, 1);
constinit icon_element start_4_pushed =
    control_icon(button_pushed_id[3], button_place[3], start_button_visibility_engine<3>, 1);

gauge_header module_gauge_header = gauge_header_of("engine_crank_panel", roots, 50);

const gauge_definition module_gauge = {
    engine_crank_panel_mouse,       registered_variables,         6,      engine_crank_panel_initialize_step,
    engine_crank_panel_update_step, engine_crank_panel_kill_step, nullptr};
