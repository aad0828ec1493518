// The vertical speed indicator: one needle over a dial marked in thousands of feet per minute, 0 at
// nine o'clock, climb above and descent below, 6 either side of three o'clock. It keeps two whole
// element lists, day and night, and updates, generates and draws only the one the lighting
// selects. The master block gives only the lighting word, copied raw.
#include <cstddef>

#include "climb_rate_layout.h"
#include "framework/day_night.h"
#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"

using namespace climb_rate_layout;
using namespace element_builders;

extern static_image_element dial_day;
extern static_image_element dial_night;
extern needle_element needle_day;
extern needle_element needle_night;

namespace {

// Limited to +-7800 either way; a value that is not a number goes to -7800.
double GAUGE_CALL vertical_speed_callback(module_var* var) {
    double v = var->value.f64;
    if (v > speed_limit) {
        v = speed_limit;
    }
    if (!(v >= -speed_limit)) {
        v = -speed_limit;
    }
    var->value.f64 = v;
    return v;
}

// After the active list: the list of the next update, generate and draw follows the lighting
// word as it stands, any non-zero value selecting the night list.
void climb_rate_update_step() {
    if (master_connected == 1) {
        gauge_night = master_view->night_lighting;
    }
}

constinit mouse_rect climb_rate_mouse[] = {
    whole_gauge_region(help_id),
    region_end,
    list_end,
};

failure_row needle_failures[] = {{19, 2, 0}, {3, 2, 0}, {0, 0, 0}};

constinit auto table_day = needle_table_of(vertical_speed_table);
constinit auto table_night = needle_table_of(vertical_speed_table);

constexpr needle_source vertical_speed = {.token = vertical_speed_token,
                                          .callback = vertical_speed_callback,
                                          .second = needle_second,
                                          .setting = needle_setting};

element_header* day_children[] = {&needle_day.header, nullptr};
element_header* night_children[] = {&needle_night.header, nullptr};

element_header* roots[] = {&dial_day.header, &dial_night.header, nullptr};

}  // namespace

constinit static_image_element dial_day = static_image({.id = dial_day_id, .flags = 1, .next = day_children});
constinit needle_element needle_day =
    needle({.id = needle_day_id, .at = needle_place, .offset = needle_pivot, .flags = 3, .failures = needle_failures},
           vertical_speed, table_day);
constinit static_image_element dial_night = static_image({.id = dial_night_id, .flags = 5, .next = night_children});
constinit needle_element needle_night =
    needle({.id = needle_night_id, .at = needle_place, .offset = needle_pivot, .flags = 7, .failures = needle_failures},
           vertical_speed, table_night);

gauge_header module_gauge_header = gauge_header_of("climb_rate", roots, size_word, two_list_routines);

const gauge_definition module_gauge = {climb_rate_mouse,       nullptr, 0,      open_master_block_once,
                                       climb_rate_update_step, nullptr, nullptr};
