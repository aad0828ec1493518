// The standby attitude indicator: an electrically driven attitude ball and bank ring behind the
// fixed aircraft symbol, with an OFF flag. The gyro topples while panel power is off and recovers
// when it returns. Day and night artwork is switched pair by pair by the shared day/night step;
// the gauge has no clickable areas and writes nothing to the master block.
#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "gauges/attitude/common/attitude_ball.h"
#include "standby_horizon_layout.h"

using namespace standby_horizon_layout;
using namespace element_builders;

extern static_image_element day_face;
extern static_image_element night_face;
extern sprite_element day_ball;
extern sprite_element night_ball;
extern sprite_element day_ring;
extern sprite_element night_ring;
extern icon_element off_flag;

namespace {

// ---- standalone variables, registered at install in this order ----

module_var registered_a = var_of(registered_tokens[0]);
module_var registered_b = var_of(registered_tokens[1]);
module_var pitch_var = var_of(pitch_token);
module_var bank_var = var_of(bank_token);
module_var* const registered_variables[] = {&registered_a, &registered_b, &pitch_var, &bank_var};

// ---- callbacks ----

double GAUGE_CALL ball_pitch_callback(module_var* var) {
    return attitude_ball_pitch(var, &pitch_var, pitch_limit);
}

double GAUGE_CALL ball_bank_callback(module_var* var) {
    return attitude_ball_bank(var, &bank_var);
}

// The gyro runs on panel power alone, as the day/night step read it at the end of the previous
// update. The flag shows itself while unpowered.
double GAUGE_CALL gyro_flag_callback(module_var* var) {
    show_element(&off_flag.header, attitude_gyro_step(gauge_powered == 0));
    return var->value.f64;
}

// ---- mouse list: the whole gauge gives its help id only ----

constinit mouse_rect standby_mouse[] = {
    whole_gauge_region(help_id),
    region_end,
    list_end,
};

// ---- element records: each element is the only child of the one before it ----

constinit failure_row failures[] = {
    {failure_keys[0], failure_action, 0},
    {failure_keys[1], failure_action, 0},
    {0, 0, 0},
};

constexpr header_fields ball_sprite = {.at = sprite_place, .offset = ball_centre, .failures = failures};

constexpr scaled_source bank = {.token = placeholder_token, .callback = ball_bank_callback, .scale = rotation_scale};

constexpr sprite_element ball(int32_t resource_id, uint32_t image_flags, element_header** children) {
    return sprite(copy_of(ball_sprite, resource_id, image_flags, children), {.token = no_token},
                  {.token = placeholder_token, .callback = ball_pitch_callback, .scale = pitch_scale}, bank,
                  {.scale = ball_texture_scale, .setting = ball_settings});
}

constexpr sprite_element ring(int32_t resource_id, uint32_t image_flags, element_header** children) {
    return sprite(copy_of(ball_sprite, resource_id, image_flags, children), {.token = no_token}, {.token = no_token},
                  bank, {.scale = ring_texture_scale, .setting = ring_settings});
}

element_header* after_day_face[] = {&night_face.header, nullptr};
element_header* after_night_face[] = {&day_ball.header, nullptr};
element_header* after_day_ball[] = {&night_ball.header, nullptr};
element_header* after_night_ball[] = {&day_ring.header, nullptr};
element_header* after_day_ring[] = {&night_ring.header, nullptr};
element_header* after_night_ring[] = {&off_flag.header, nullptr};

element_header* roots[] = {&day_face.header, nullptr};

constinit day_night_pair pairs[3] = {
    {&day_face.header, &night_face.header},
    {&day_ball.header, &night_ball.header},
    {&day_ring.header, &night_ring.header},
};

}  // namespace

constinit static_image_element day_face =
    static_image({.id = day_face_id, .flags = 1, .next = after_day_face, .failures = failures});
constinit static_image_element night_face =
    static_image({.id = night_face_id, .flags = 5, .next = after_night_face, .failures = failures});
constinit sprite_element day_ball = ball(day_ball_id, 1, after_day_ball);
constinit sprite_element night_ball = ball(night_ball_id, 5, after_night_ball);
constinit sprite_element day_ring = ring(day_ring_id, 1, after_day_ring);
constinit sprite_element night_ring = ring(night_ring_id, 5, after_night_ring);
constinit icon_element off_flag =
    icon({.id = off_flag_id, .at = off_flag_place, .flags = 3, .failures = failures}, flag_token, gyro_flag_callback);

gauge_header module_gauge_header = gauge_header_of("standby_horizon", roots, 89);

const gauge_definition module_gauge = {
    standby_mouse, registered_variables, 4, open_master_block_once, day_night_update_step, nullptr, pairs};
