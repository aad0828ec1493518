// The primary attitude indicator: the attitude ball and bank ring, the flight director's pitch and
// roll bars, the fixed aircraft symbol, two decision-height lamps, an inclinometer, a pointer on a
// horizontal scale, a fast/slow pointer, a glide-slope scale and six flags (ATT, FD, GS, LOC, RT,
// SPD). Two whole element lists, day and night; only the active one is updated and drawn.
//
// Ten elements show and hide themselves through visibility words: their callbacks compute the
// word, and the update step, which runs before the element list, turns the words into the hidden
// bits of the active list's copies. So each follows the condition of the previous update.
#include <cmath>
#include <cstddef>
#include <iterator>

#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "gauges/attitude/common/attitude_ball.h"
#include "primary_horizon_layout.h"

using namespace primary_horizon_layout;

// The two lists' elements, in drawing order.
struct horizon_list {
    static_image_element face;
    sprite_element ball;
    sprite_element ring;
    slider_element pitch_bar;
    slider_element roll_bar;
    static_image_element aircraft_symbol;
    static_image_element pointer_scale;
    slider_element scale_pointer;
    slider_element inclinometer_ball;
    static_image_element inclinometer_window;
    icon_element left_dh_lamp;
    icon_element right_dh_lamp;
    static_image_element speed_scale;
    slider_element speed_pointer;
    icon_element gs_scale;
    icon_element att_flag;
    icon_element rt_flag;
    icon_element loc_flag;
    icon_element gs_flag;
    icon_element spd_flag;
    icon_element fd_flag;
};

extern horizon_list day_list;
extern horizon_list night_list;

namespace {

// ---- module words ----

// The visibility words of the ten elements that show and hide themselves.
enum flagged : int32_t {
    gs_scale_word,
    pitch_bar_word,
    fd_flag_word,
    spd_flag_word,
    gs_flag_word,
    loc_flag_word,
    rt_flag_word,
    att_flag_word,
    left_dh_word,
    right_dh_word,
    flagged_count,
};
int32_t visible[flagged_count] = {};

int32_t to_from_valid = 0;  // token 43 was not 0 when the LOC flag's callback last ran

// Flight director. fd_state: 0 stowed (or stowing), 1 deployed, 2 deploy started, 3 stow started.
enum : int32_t {
    fd_stowed = 0,
    fd_deployed = 1,
    fd_deploying = 2,
    fd_stowing = 3,
};
int32_t fd_state = fd_deploying;
double fd_pitch_cmd = 0.0;
double fd_roll_cmd = 0.0;

struct fd_ramp {
    double from;
    double to;
    double last_target;
    double step;  // the roll ramp's signed step; the pitch ramp works out its own
    int32_t count;
    int32_t moving;
    double out;
};
fd_ramp fd_pitch_ramp_state = {};
fd_ramp fd_roll_ramp_state = {};

// ---- standalone variables, registered at install in this order ----

using namespace element_builders;

module_var speed_var = var_of(registered_tokens[0]);
module_var gyro_failure_var = var_of(registered_tokens[1]);
module_var rt_var = var_of(registered_tokens[2]);
module_var gs_scale_var = var_of(registered_tokens[3]);
module_var registered_275 = var_of(registered_tokens[4]);
module_var registered_2 = var_of(registered_tokens[5]);
module_var registered_60 = var_of(registered_tokens[6]);
module_var loc_var = var_of(registered_tokens[7]);
module_var registered_354 = var_of(registered_tokens[8]);
module_var heading_var = var_of(registered_tokens[9]);
module_var altitude_var = var_of(registered_tokens[10]);
module_var selected_heading_var = var_of(registered_tokens[11]);
module_var target_altitude_var = var_of(registered_tokens[12]);
module_var pitch_var = var_of(registered_tokens[13]);
module_var bank_var = var_of(registered_tokens[14]);
module_var gs_signal_var = var_of(registered_tokens[15]);
module_var to_from_var = var_of(registered_tokens[16]);
module_var gs_deviation_var = var_of(registered_tokens[17]);
module_var registered_40 = var_of(registered_tokens[18]);
module_var course_var = var_of(registered_tokens[19]);
module_var mode_103_var = var_of(registered_tokens[20]);
module_var mode_108_var = var_of(registered_tokens[21]);
module_var mode_106_var = var_of(registered_tokens[22]);
module_var mode_112_var = var_of(registered_tokens[23]);

module_var* const registered_variables[] = {
    &speed_var,           &gyro_failure_var, &rt_var,         &gs_scale_var,  &registered_275, &registered_2,
    &registered_60,       &loc_var,          &registered_354, &heading_var,   &altitude_var,   &selected_heading_var,
    &target_altitude_var, &pitch_var,        &bank_var,       &gs_signal_var, &to_from_var,    &gs_deviation_var,
    &registered_40,       &course_var,       &mode_103_var,   &mode_108_var,  &mode_106_var,   &mode_112_var,
};
static_assert(std::size(registered_variables) == std::size(registered_tokens));

// The current value of a standalone variable.
double looked_up(module_var* var) {
    panels()->lookup_var(var);
    return var->value.f64;
}

// The integer in the low half of a standalone variable's current value.
int32_t looked_up_low(module_var* var) {
    panels()->lookup_var(var);
    return var->value.i32;
}

bool connected() {
    return master_connected == 1;
}

int32_t flight_director_word() {
    return master_view->flight_director_on;
}

void show_if(flagged word, bool shown) {
    visible[word] = shown ? 1 : 0;
}

// ---- attitude ball and gyro ----

double GAUGE_CALL ball_pitch_callback(module_var* var) {
    return attitude_ball_pitch(var, &pitch_var, pitch_limit);
}

double GAUGE_CALL ball_bank_callback(module_var* var) {
    return attitude_ball_bank(var, &bank_var);
}

// Unpowered while the gyro-failure variable is set or panel power is off.
double GAUGE_CALL gyro_flag_callback(module_var* var) {
    bool failed = looked_up_low(&gyro_failure_var) != 0;
    show_if(att_flag_word, attitude_gyro_step(failed || gauge_powered == 0));
    return var->value.f64;
}

// ---- flags and lamps ----

double GAUGE_CALL gs_scale_callback(module_var* var) {
    bool scale_off = looked_up_low(&gs_scale_var) != 0;
    show_if(gs_scale_word, to_from_valid == 1 && !scale_off);
    return var->value.f64;
}

double GAUGE_CALL rt_flag_callback(module_var* var) {
    show_if(rt_flag_word, looked_up_low(&rt_var) != 0);
    return var->value.f64;
}

double GAUGE_CALL loc_flag_callback(module_var* var) {
    bool valid = looked_up_low(&loc_var) != 0;
    to_from_valid = valid ? 1 : 0;
    show_if(loc_flag_word, !valid);
    return var->value.f64;
}

double GAUGE_CALL gs_flag_callback(module_var* var) {
    show_if(gs_flag_word, looked_up(&gs_signal_var) == 0.0);
    return var->value.f64;
}

double GAUGE_CALL spd_flag_callback(module_var* var) {
    show_if(spd_flag_word, gauge_powered == 0);
    return var->value.f64;
}

double GAUGE_CALL fd_flag_callback(module_var* var) {
    show_if(fd_flag_word, !connected() || flight_director_word() != 1);
    return var->value.f64;
}

// Both lamps light on the same rule; each sets its own word.
double GAUGE_CALL dh_lamp_callback(module_var* var) {
    bool left = var == &day_list.left_dh_lamp.var || var == &night_list.left_dh_lamp.var;
    show_if(left ? left_dh_word : right_dh_word, connected() && master_view->dh_lamp == 1);
    return var->value.f64;
}

// ---- pointers ----

double GAUGE_CALL inclinometer_callback(module_var* var) {
    double v = var->value.f64;
    if (v > inclinometer_half_range) {
        return 2 * inclinometer_half_range;
    }
    if (v < -inclinometer_half_range) {
        return 0.0;
    }
    return v + inclinometer_half_range;
}

double GAUGE_CALL scale_pointer_callback(module_var* var) {
    double v = var->value.f64;
    if (v > scale_pointer_half_range) {
        return 2 * scale_pointer_half_range;
    }
    if (v < -scale_pointer_half_range) {
        return 0.0;
    }
    return v + scale_pointer_half_range;
}

// The fast/slow pointer hides while the gyro-failure variable is set: the day copy, and the night
// copy too, so that it behaves alike in both lightings.
double GAUGE_CALL speed_pointer_callback(module_var* var) {
    bool failed = looked_up_low(&gyro_failure_var) != 0;
    show_element(&day_list.speed_pointer.header, !failed);
    show_element(&night_list.speed_pointer.header, !failed);
    var->value.f64 = speed_pointer_full - var->value.f64;
    return var->value.f64;
}

// ---- flight director ----

// The pitch bias, while the master block is there.
int32_t pitch_bias() {
    return connected() ? master_view->fd_pitch_bias : 0;
}

void fd_pitch_command() {
    double altitude = looked_up(&altitude_var);
    double target = looked_up(&target_altitude_var);
    double d = target - altitude;
    double command;
    if (d <= -altitude_band) {
        command = -altitude_command_limit;
    } else if (d >= altitude_band) {
        command = altitude_command_limit;
    } else {
        command = altitude_command_limit - (altitude_band - d) * altitude_gain;
    }
    // Approach mode: each condition is looked up and tested in turn.
    if (looked_up(&gs_signal_var) == 1.0 && looked_up(&mode_103_var) == 1.0 && looked_up(&mode_112_var) == 1.0 &&
        looked_up(&mode_108_var) == 0.0) {
        command = -looked_up(&gs_deviation_var);
        if (command > 0.0) {
            command = 0.0;
        }
        if (command < glide_slope_command_low) {
            command = glide_slope_command_low;
        }
    }
    int32_t bias = pitch_bias();
    if (target == 0.0) {
        command = 0.0;
    }
    command += bias;
    if (command > pitch_command_limit) {
        command = pitch_command_limit;
    }
    if (command < -pitch_command_limit) {
        command = -pitch_command_limit;
    }
    fd_pitch_cmd = command;
}

// Whether a ramp's position has reached or passed its target.
bool ramp_arrived(double position, double to, bool rising) {
    return rising ? position >= to : position <= to;
}

// A command that is not a finite number (a bad sample of one of its inputs) does not move its bar:
// the ramp goes on as if the last finite command still held, so last_target stays finite and the
// next finite command retargets from it.
double usable_command(double command, const fd_ramp& r) {
    return std::isfinite(command) ? command : r.last_target;
}

void fd_pitch_ramp() {
    fd_ramp& r = fd_pitch_ramp_state;
    const double command = usable_command(fd_pitch_cmd, r);
    const bool c = connected();
    const int32_t f = c ? flight_director_word() : 0;
    if (c && f == 1 && fd_state == fd_stowed) {
        r = {pitch_bar_stowed, command, command, r.step, 0, 1, r.out};
        fd_state = fd_deploying;
    }
    if (c) {
        if (f == 0 && fd_state == fd_deployed) {
            r.from = command;
            r.to = pitch_bar_stowed;
            r.count = 0;
            r.moving = 1;
            fd_state = fd_stowing;
        }
        if (f == 1 && command != r.last_target) {
            r.from = r.last_target;
            r.to = command;
            r.last_target = command;
            r.count = 0;
            r.moving = 1;
        }
    }
    if (r.moving != 0) {
        const bool rising = !(r.to < r.from);
        const int32_t step = rising ? pitch_ramp_step : -pitch_ramp_step;
        ++r.count;
        double position = r.from + step * r.count;
        if (ramp_arrived(position, r.to, rising)) {
            position = r.to;
            r.moving = 0;
            if (fd_state == fd_stowing) {
                fd_state = fd_stowed;
            } else if (fd_state == fd_deploying) {
                fd_state = fd_deployed;
            }
        }
        r.out = position;
    } else if (c && f == 1) {
        fd_state = fd_deployed;
        r.out = command;
    } else {
        fd_state = fd_stowed;
        r.out = pitch_bar_stowed;
    }
}

void fd_roll_command() {
    double heading = looked_up(&heading_var);
    double selected = looked_up(&selected_heading_var);
    double bank = looked_up(&bank_var);
    int32_t to_from = looked_up_low(&to_from_var);
    // Approach mode steers to the course while the indication is TO; FROM, like every other case,
    // steers to the selected heading.
    double e;
    if (to_from == 1 && looked_up(&mode_103_var) == 1.0 && looked_up(&mode_112_var) == 1.0 &&
        looked_up(&mode_106_var) == 0.0) {
        e = looked_up(&course_var) - heading;
    } else {
        e = selected - heading;
    }
    if (e < 0.0) {
        e += 360.0;
    }
    if (e > 180.0) {
        e -= 360.0;
    }
    double steering;
    if (e > heading_band) {
        steering = heading_command_limit;
    } else if (e < -heading_band) {
        steering = -heading_command_limit;
    } else {
        steering = heading_command_limit - (heading_band - e) * heading_gain;
    }
    if (bank > 360.0) {
        bank -= 360.0;
    }
    double command = steering + bank;
    if (command > 180.0) {
        command -= 360.0;
    }
    fd_roll_cmd = command;
}

void fd_roll_ramp() {
    fd_ramp& r = fd_roll_ramp_state;
    const double command = usable_command(fd_roll_cmd, r);
    const bool c = connected();
    const int32_t f = c ? flight_director_word() : 0;
    if (c && f == 1 && fd_state == fd_deploying) {
        r = {roll_bar_stowed, command, command, roll_deploy_step, 0, 1, r.out};
        fd_state = fd_deployed;
    }
    if (c) {
        if (f == 0 && fd_state == fd_stowing) {
            r.from = command;
            r.to = roll_bar_stowed;
            r.step = roll_ramp_step;
            r.count = 0;
            r.moving = 1;
            fd_state = fd_stowed;
        }
        if (f == 1 && command != r.last_target) {
            r.from = r.last_target;
            r.to = command;
            r.last_target = command;
            r.step = roll_ramp_step;
            r.count = 0;
            r.moving = 1;
        }
    }
    if (r.moving != 0) {
        if (r.to < r.from && r.step > 0.0) {
            r.step = -r.step;
        }
        ++r.count;
        double position = r.count * r.step + r.from;
        if (ramp_arrived(position, r.to, r.step > 0.0)) {
            position = r.to;
            r.moving = 0;
        }
        r.out = position;
    } else {
        r.out = c && f == 1 ? command : roll_bar_stowed;
    }
}

double GAUGE_CALL fd_pitch_bar_callback(module_var*) {
    fd_pitch_command();
    fd_pitch_ramp();
    show_if(pitch_bar_word, fd_state != fd_stowed || fd_pitch_ramp_state.out > pitch_bar_stowed);
    return fd_pitch_ramp_state.out;
}

double GAUGE_CALL fd_roll_bar_callback(module_var*) {
    fd_roll_command();
    fd_roll_ramp();
    return fd_roll_ramp_state.out;
}

// The bias steps by one within -10 to +10. Worked out in 64 bits, so a word that something else
// left at an int32 extreme is taken back into the range instead of wrapping round.
void step_bias(int32_t delta) {
    if (!connected()) {
        return;
    }
    int64_t bias = int64_t{master_view->fd_pitch_bias} + delta;
    if (delta < 0 && bias < -bias_limit) {
        bias = -bias_limit;
    }
    if (delta > 0 && bias > bias_limit) {
        bias = bias_limit;
    }
    master_view->fd_pitch_bias = static_cast<int32_t>(bias);
}

int32_t GAUGE_CALL fd_bias_down(mouse_position*, uint32_t) {
    step_bias(-1);
    return 0;
}

int32_t GAUGE_CALL fd_bias_up(mouse_position*, uint32_t) {
    step_bias(1);
    return 0;
}

// ---- update step ----

element_header* flagged_element(horizon_list& list, int32_t word) {
    switch (word) {
        case gs_scale_word:
            return &list.gs_scale.header;
        case pitch_bar_word:
            return &list.pitch_bar.header;
        case fd_flag_word:
            return &list.fd_flag.header;
        case spd_flag_word:
            return &list.spd_flag.header;
        case gs_flag_word:
            return &list.gs_flag.header;
        case loc_flag_word:
            return &list.loc_flag.header;
        case rt_flag_word:
            return &list.rt_flag.header;
        case att_flag_word:
            return &list.att_flag.header;
        case left_dh_word:
            return &list.left_dh_lamp.header;
        default:
            return &list.right_dh_lamp.header;
    }
}

// Power and lighting from the master block (powered and day without it), then the visibility words
// onto the active list.
void primary_horizon_update_step() {
    refresh_power_and_lighting(offsetof(master_block, panel_power), offsetof(master_block, night_lighting));
    if (!connected()) {
        gauge_night = 0;
    }
    horizon_list& active = gauge_night != 0 ? night_list : day_list;
    for (int32_t word = 0; word < flagged_count; ++word) {
        show_element(flagged_element(active, word), visible[word] != 0);
    }
}

// ---- mouse list ----

constinit mouse_rect horizon_mouse[] = {
    whole_gauge_region(help_id),
    knob_zone(bias_down_box, cursor_decrease, fd_bias_down),
    knob_zone(bias_up_box, cursor_increase, fd_bias_up),
    region_end,
    list_end,
};

// ---- failure lists ----

constinit failure_row attitude_failures[] = {{attitude_failure_key, failure_action, 0}, {0, 0, 0}};
constinit failure_row director_failures[] = {
    {attitude_failure_key, failure_action, 0}, {director_failure_key, failure_action, 0}, {0, 0, 0}};
constinit failure_row pointer_failures[] = {{pointer_failure_key, failure_action, 0}, {0, 0, 0}};

// ---- element records: each element is the only child of the one before it ----

// What differs between the two lists: four bitmaps, the image_flags and the chain of children.
struct lighting {
    int32_t face_id;
    int32_t ball_id;
    int32_t ring_id;
    int32_t inclinometer_window_id;
    uint32_t image_flags;   // static images and sprites
    uint32_t moving_flags;  // sliders and icons
};

constexpr static_image_element still(int32_t id, place at, uint32_t flags, failure_row* failures,
                                     element_header** children) {
    return static_image({.id = id, .at = at, .flags = flags, .next = children, .failures = failures});
}

// The ball turns and moves with pitch; the ring only turns.
constexpr sprite_element sprite(int32_t id, uint32_t flags, element_callback y_callback, element_header** children) {
    const bool ball = y_callback != nullptr;
    return element_builders::sprite(
        {.id = id,
         .at = sprite_place,
         .offset = ball_centre,
         .flags = flags,
         .next = children,
         .failures = attitude_failures},
        {.token = no_token},
        {.token = ball ? placeholder_token : no_token, .callback = y_callback, .scale = ball ? pitch_scale : 0.0},
        {.token = placeholder_token, .callback = ball_bank_callback, .scale = rotation_scale},
        {.scale = texture_scale, .setting = sprite_settings});
}

constexpr slider_element horizontal(int32_t id, place at, uint32_t flags, failure_row* failures, int32_t token,
                                    element_callback callback, double scale, element_header** children) {
    return slider({.id = id, .at = at, .flags = flags, .next = children, .failures = failures},
                  {.token = token, .callback = callback, .scale = scale}, {.token = no_token});
}

constexpr slider_element vertical(int32_t id, place at, uint32_t flags, failure_row* failures, int32_t token,
                                  element_callback callback, double scale, element_header** children) {
    return slider({.id = id, .at = at, .flags = flags, .next = children, .failures = failures}, {.token = no_token},
                  {.token = token, .callback = callback, .scale = scale});
}

constexpr icon_element lamp_or_flag(int32_t id, place at, uint32_t flags, int32_t token, element_callback callback,
                                    element_header** children) {
    return icon({.id = id, .at = at, .flags = flags, .next = children}, token, callback);
}

// The children arrays of one list: entry k names element k + 1.
struct list_links {
    element_header* after[20][2];
};

constexpr list_links links_of(horizon_list& l) {
    element_header* order[21] = {
        &l.face.header,
        &l.ball.header,
        &l.ring.header,
        &l.pitch_bar.header,
        &l.roll_bar.header,
        &l.aircraft_symbol.header,
        &l.pointer_scale.header,
        &l.scale_pointer.header,
        &l.inclinometer_ball.header,
        &l.inclinometer_window.header,
        &l.left_dh_lamp.header,
        &l.right_dh_lamp.header,
        &l.speed_scale.header,
        &l.speed_pointer.header,
        &l.gs_scale.header,
        &l.att_flag.header,
        &l.rt_flag.header,
        &l.loc_flag.header,
        &l.gs_flag.header,
        &l.spd_flag.header,
        &l.fd_flag.header,
    };
    list_links out{};
    for (int k = 0; k < 20; ++k) {
        out.after[k][0] = order[k + 1];
        out.after[k][1] = nullptr;
    }
    return out;
}

constinit list_links day_links = links_of(day_list);
constinit list_links night_links = links_of(night_list);

constexpr horizon_list list_of(const lighting& l, list_links& links) {
    const uint32_t s = l.image_flags;
    const uint32_t m = l.moving_flags;
    auto next = [&links](int k) { return &links.after[k][0]; };
    return {
        still(l.face_id, {0, 0}, s, attitude_failures, next(0)),
        sprite(l.ball_id, s, ball_pitch_callback, next(1)),
        sprite(l.ring_id, s, nullptr, next(2)),
        vertical(pitch_bar_id, pitch_bar_place, m, director_failures, placeholder_token, fd_pitch_bar_callback,
                 pitch_bar_scale, next(3)),
        horizontal(roll_bar_id, roll_bar_place, m, director_failures, placeholder_token, fd_roll_bar_callback,
                   roll_bar_scale, next(4)),
        still(aircraft_symbol_id, aircraft_symbol_place, s, nullptr, next(5)),
        still(pointer_scale_id, pointer_scale_place, s, nullptr, next(6)),
        horizontal(scale_pointer_id, scale_pointer_place, m, pointer_failures, scale_pointer_token,
                   scale_pointer_callback, scale_pointer_scale, next(7)),
        horizontal(inclinometer_ball_id, inclinometer_ball_place, m, nullptr, inclinometer_token, inclinometer_callback,
                   inclinometer_scale, next(8)),
        still(l.inclinometer_window_id, inclinometer_window_place, s, nullptr, next(9)),
        lamp_or_flag(left_dh_lamp_id, left_dh_lamp_place, 7, no_token, dh_lamp_callback, next(10)),
        lamp_or_flag(right_dh_lamp_id, right_dh_lamp_place, 7, no_token, dh_lamp_callback, next(11)),
        still(speed_scale_id, speed_scale_place, s, nullptr, next(12)),
        vertical(speed_pointer_id, speed_pointer_place, m, nullptr, speed_pointer_token, speed_pointer_callback,
                 speed_pointer_scale, next(13)),
        lamp_or_flag(gs_scale_id, gs_scale_place, m, no_token, gs_scale_callback, next(14)),
        lamp_or_flag(att_flag_id, att_flag_place, m, placeholder_token, gyro_flag_callback, next(15)),
        lamp_or_flag(rt_flag_id, rt_flag_place, m, rt_flag_token, rt_flag_callback, next(16)),
        lamp_or_flag(loc_flag_id, loc_flag_place, m, loc_flag_token, loc_flag_callback, next(17)),
        lamp_or_flag(gs_flag_id, gs_flag_place, m, gs_flag_token, gs_flag_callback, next(18)),
        lamp_or_flag(spd_flag_id, spd_flag_place, m, spd_flag_token, spd_flag_callback, next(19)),
        lamp_or_flag(fd_flag_id, fd_flag_place, m, placeholder_token, fd_flag_callback, nullptr),
    };
}

constexpr lighting day_lighting = {day_face_id, day_ball_id, day_ring_id, day_inclinometer_window_id, 1, 3};
constexpr lighting night_lighting_set = {
    night_face_id, night_ball_id, night_ring_id, night_inclinometer_window_id, 5, 7};

element_header* roots[] = {&day_list.face.header, &night_list.face.header, nullptr};

}  // namespace

constinit horizon_list day_list = list_of(day_lighting, day_links);
constinit horizon_list night_list = list_of(night_lighting_set, night_links);

gauge_header module_gauge_header = gauge_header_of("primary_horizon", roots, 89,
                                                   {.initialize = gauge_initialize_both_lists_step_first,
                                                    .update = gauge_update_active_list_step_first,
                                                    .generate = gauge_generate_active_list,
                                                    .draw = gauge_draw_active_list,
                                                    .kill = gauge_kill_both_lists});

const gauge_definition module_gauge = {horizon_mouse,
                                       registered_variables,
                                       static_cast<int32_t>(std::size(registered_variables)),
                                       open_master_block_once,
                                       primary_horizon_update_step,
                                       nullptr,
                                       nullptr};
