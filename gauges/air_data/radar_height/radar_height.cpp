// The radio altimeter (gauge height_unit): height above ground from 0 to 2500 feet, the
// decision-height index that the knob sets, the amber DH lamp and the striped OFF flag.
//
// It publishes the lamp state and the setting in the master block, and it is the gauge that creates
// the block when its first initialize finds none; a block it created it gives back at its kill.
// The setting lives between runs in "gauges\height_unit.dat" below the working folder: one
// little-endian 32-bit integer, read at the first initialize and written at every kill.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "framework/day_night.h"
#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "platform/win32.h"
#include "radar_height_layout.h"

using namespace radar_height_layout;
using namespace element_builders;

extern static_image_element dial_day;
extern static_image_element dial_night;
extern needle_element dh_index_day;
extern needle_element dh_index_night;
extern needle_element altitude_needle_day;
extern needle_element altitude_needle_night;
extern icon_element off_flag_day;
extern icon_element off_flag_night;
extern icon_element dh_lamp;

// 1 while this module holds a block it created itself.
int32_t master_owner = 0;

namespace {

// ---- module words ----

int32_t dh_setting = dh_default;
int32_t below_decision_height = 1;
int32_t ra_off_flag = 0;
int32_t ra_needle_hidden = 0;

char settings_path[32] = "gauges\\";
int32_t radar_height_connect_done = 0;

// ---- standalone variables: the first three registered at install in this order ----

module_var unused_var = var_of(unused_token);
module_var ground_elevation_var = var_of(ground_elevation_token);
module_var instrument_off_var = var_of(instrument_off_token);
module_var on_ground_var = var_of(on_ground_token);  // looked up, never registered
module_var* const registered_variables[] = {&unused_var, &ground_elevation_var, &instrument_off_var};

// ---- callbacks ----

// Height above ground in feet from the altitude in metres and the ground elevation in 1/256 metre,
// capped at 2600 feet and not limited below. On the ground (token 60 exactly 1.0, or not a number)
// the needle stands at 0 and the lamp lights; the flag states stay as they were.
double GAUGE_CALL radio_altitude_callback(module_var* var) {
    panels()->lookup_var(&on_ground_var);
    double ground = on_ground_var.value.f64;
    if (ground == on_ground_value || std::isnan(ground)) {
        below_decision_height = 1;
        var->value.f64 = 0.0;
        return 0.0;
    }
    panels()->lookup_var(&ground_elevation_var);
    panels()->lookup_var(&instrument_off_var);
    double h = (var->value.f64 - ground_elevation_var.value.f64 * ground_elevation_scale) * feet_per_metre;
    var->value.f64 = h;
    if (h > height_cap) {
        h = height_cap;
        var->value.f64 = h;
    }
    int32_t off = instrument_off_var.value.i32;
    below_decision_height = (static_cast<double>(dh_setting) > h && off == 0) ? 1 : 0;
    ra_off_flag = (h > off_flag_limit || off > 0) ? 1 : 0;
    ra_needle_hidden = (h > needle_hide_limit || off > 0) ? 1 : 0;
    return h;
}

double GAUGE_CALL dh_index_callback(module_var* var) {
    var->value.f64 = static_cast<double>(dh_setting);
    return var->value.f64;
}

// The day flag follows this update's flag state; the night flag is the update step's.
double GAUGE_CALL ra_off_flag_callback(module_var* var) {
    show_element(&off_flag_day.header, ra_off_flag == 1);
    return var->value.f64;
}

double GAUGE_CALL ra_dh_lamp_callback(module_var* var) {
    bool lit = below_decision_height == 1;
    show_element(&dh_lamp.header, lit);
    if (master_connected == 1) {
        master_view->dh_lamp = lit ? 1 : 0;
    }
    return var->value.f64;
}

// ---- decision-height knob ----

// A setting loaded from the file may lie anywhere in the 32-bit range; the steps are taken in 64
// bits so that the limit, not an overflow, decides the result at the ends of that range.
void publish_decision_height(int64_t value) {
    dh_setting = static_cast<int32_t>(value);
    if (master_connected == 1) {
        master_view->decision_height = dh_setting;
    }
}

int32_t GAUGE_CALL dh_knob_up(mouse_position*, uint32_t) {
    int64_t value = int64_t{dh_setting} + (dh_setting >= dh_coarse_from ? dh_coarse_step : dh_fine_step);
    publish_decision_height(value > dh_max ? dh_max : value);
    return 0;
}

int32_t GAUGE_CALL dh_knob_down(mouse_position*, uint32_t) {
    int64_t value = int64_t{dh_setting} - (dh_setting > dh_coarse_from ? dh_coarse_step : dh_fine_step);
    publish_decision_height(value < dh_min ? dh_min : value);
    return 0;
}

// ---- settings file and master block ----

void build_settings_path() {
    std::strncat(settings_path, module_gauge_header.name, sizeof(settings_path) - std::strlen(settings_path) - 1);
    std::strncat(settings_path, ".dat", sizeof(settings_path) - std::strlen(settings_path) - 1);
}

// Four bytes, little-endian. A file shorter than that leaves the setting as it was.
void load_decision_height() {
    FILE* file = win32_fopen(settings_path, "rb");
    if (file == nullptr) {
        return;
    }
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (std::fread(bytes, sizeof(bytes), 1, file) == 1) {
        uint32_t word =
            uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
        dh_setting = static_cast<int32_t>(word);
    }
    std::fclose(file);
}

void save_decision_height() {
    FILE* file = win32_fopen(settings_path, "wb");
    if (file == nullptr) {
        return;
    }
    uint32_t word = static_cast<uint32_t>(dh_setting);
    unsigned char bytes[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                              static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
    std::fwrite(bytes, sizeof(bytes), 1, file);
    std::fclose(file);
}

// Once per module load: complete the path, load the setting, then open the block or else create
// it, and publish the setting in it.
void radar_height_initialize_step() {
    if (radar_height_connect_done == 1) {
        return;
    }
    build_settings_path();
    load_decision_height();
    open_master_block();
    if (master_connected == 1) {
        master_view->decision_height = dh_setting;
        radar_height_connect_done = 1;
        return;
    }
    create_master_block();
    if (master_connected == 1) {
        master_owner = 1;
        master_view->creation_mark_a = 1;
        master_view->creation_mark_b = 1;
        master_view->decision_height = dh_setting;
    }
    radar_height_connect_done = 1;
}

// Before the mouse list and the elements go: save the setting, give back a block made here.
void radar_height_kill_extras() {
    save_decision_height();
    if (master_owner == 1) {
        release_master_block();
        master_owner = 0;
    }
}

// ---- update step, before the element list ----

const day_night_pair dial_pair = {&dial_day.header, &dial_night.header};
const day_night_pair index_pair = {&dh_index_day.header, &dh_index_night.header};
const day_night_pair needle_pair = {&altitude_needle_day.header, &altitude_needle_night.header};
const day_night_pair flag_pair = {&off_flag_day.header, &off_flag_night.header};

// The radio altimeter does not depend on panel power; only the lighting is taken from the block.
void radar_height_update_step() {
    refresh_power_and_lighting(offsetof(master_block, panel_power), offsetof(master_block, night_lighting));
    show_pair(dial_pair, gauge_night);
    show_pair(index_pair, gauge_night);
    show_pair_if(needle_pair, gauge_night, ra_needle_hidden == 1 ? 0 : 1);
    show_pair_if(flag_pair, gauge_night, ra_off_flag);
}

// ---- mouse list ----

constinit mouse_rect radar_height_mouse[] = {
    whole_gauge_region(help_id),
    knob_zone(knob_down_box, cursor_decrease, dh_knob_down),
    knob_zone(knob_up_box, cursor_increase, dh_knob_up),
    region_end,
    list_end,
};

// ---- element records ----

failure_row needle_failures[] = {{1, 2, 0}, {0, 0, 0}};

// Each needle has its own copy of its table.
constinit auto dh_table_day = needle_table_of(decision_height_table);
constinit auto dh_table_night = needle_table_of(decision_height_table);
constinit auto altitude_table_day = needle_table_of(radio_altitude_table);
constinit auto altitude_table_night = needle_table_of(radio_altitude_table);

constexpr header_fields dh_index = {.at = dh_index_place, .offset = dh_index_pivot, .failures = needle_failures};
constexpr header_fields altitude_needle = {.at = needle_place, .offset = needle_pivot, .failures = needle_failures};
constexpr needle_source dh_index_source = {
    .callback = dh_index_callback, .second = dh_index_second, .setting = needle_setting};
constexpr needle_source altitude_source = {
    .token = altitude_token, .callback = radio_altitude_callback, .second = needle_second, .setting = needle_setting};

element_header* after_dial_day[] = {&dial_night.header, nullptr};
element_header* after_dial_night[] = {&dh_index_day.header, nullptr};
element_header* after_index_day[] = {&dh_index_night.header, nullptr};
element_header* after_index_night[] = {&altitude_needle_day.header, nullptr};
element_header* after_needle_day[] = {&altitude_needle_night.header, nullptr};
element_header* after_needle_night[] = {&off_flag_day.header, nullptr};
element_header* after_flag_day[] = {&off_flag_night.header, nullptr};
element_header* after_flag_night[] = {&dh_lamp.header, nullptr};

element_header* roots[] = {&dial_day.header, nullptr};

}  // namespace

constinit static_image_element dial_day = static_image({.id = dial_day_id, .flags = 1, .next = after_dial_day});
constinit static_image_element dial_night = static_image({.id = dial_night_id, .flags = 5, .next = after_dial_night});
constinit needle_element dh_index_day =
    needle(copy_of(dh_index, dh_index_id, 3, after_index_day), dh_index_source, dh_table_day);
constinit needle_element dh_index_night =
    needle(copy_of(dh_index, dh_index_id, 7, after_index_night), dh_index_source, dh_table_night);
constinit needle_element altitude_needle_day =
    needle(copy_of(altitude_needle, needle_day_id, 3, after_needle_day), altitude_source, altitude_table_day);
constinit needle_element altitude_needle_night =
    needle(copy_of(altitude_needle, needle_night_id, 7, after_needle_night), altitude_source, altitude_table_night);
constinit icon_element off_flag_day =
    icon({.id = off_flag_id, .at = off_flag_place, .flags = 3, .next = after_flag_day}, 0, ra_off_flag_callback);
constinit icon_element off_flag_night =
    icon({.id = off_flag_id, .at = off_flag_place, .flags = 7, .next = after_flag_night}, 0, ra_off_flag_callback);
constinit icon_element dh_lamp = icon({.id = dh_lamp_id, .at = dh_lamp_place, .flags = 7}, 0, ra_dh_lamp_callback);

gauge_header module_gauge_header =
    gauge_header_of("height_unit", roots, size_word, {.update = gauge_update_step_first});

const gauge_definition module_gauge = {
    radar_height_mouse,       registered_variables,     3,      radar_height_initialize_step,
    radar_height_update_step, radar_height_kill_extras, nullptr};
