// The vertical speed indicator: one needle over a dial marked in thousands of feet per minute, 0 at
// nine o'clock, climb above and descent below, 6 either side of three o'clock. It keeps two whole
// element lists, day and night, and updates, generates and draws only the one the lighting
// selects. The master block gives only the lighting word, copied raw.
#include <cstddef>

#include "climb_rate_layout.h"
#include "framework/day_night.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "gauges/air_data/common/air_data_records.h"

using namespace climb_rate_layout;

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
    air_data::whole_gauge_region(help_id),
    air_data::region_end,
    air_data::list_end,
};

failure_row needle_failures[] = {{19, 2, 0}, {3, 2, 0}, {0, 0, 0}};

constinit auto table_day = air_data::table_of(vertical_speed_table);
constinit auto table_night = air_data::table_of(vertical_speed_table);

constexpr air_data::needle_shape day_shape = {needle_day_id, needle_place, needle_pivot, needle_second, needle_setting};
constexpr air_data::needle_shape night_shape = {needle_night_id, needle_place, needle_pivot, needle_second,
                                                needle_setting};

element_header* day_children[] = {&needle_day.header, nullptr};
element_header* night_children[] = {&needle_night.header, nullptr};

element_header* roots[] = {&dial_day.header, &dial_night.header, nullptr};

}  // namespace

constinit static_image_element dial_day = air_data::static_image(dial_day_id, 1, day_children);
constinit needle_element needle_day =
    air_data::needle(day_shape, 3, vertical_speed_token, vertical_speed_callback, table_day, needle_failures, nullptr);
constinit static_image_element dial_night = air_data::static_image(dial_night_id, 5, night_children);
constinit needle_element needle_night = air_data::needle(night_shape, 7, vertical_speed_token, vertical_speed_callback,
                                                         table_night, needle_failures, nullptr);

gauge_header module_gauge_header = {gauge_header_version,
                                    "climb_rate",
                                    roots,
                                    gauge_query,
                                    gauge_install,
                                    gauge_initialize_both_lists,
                                    gauge_update_active_list,
                                    gauge_generate_active_list,
                                    gauge_draw_active_list,
                                    gauge_kill_both_lists,
                                    0,
                                    size_word,
                                    {}};

const gauge_definition module_gauge = {climb_rate_mouse,       nullptr, 0,      open_master_block_once,
                                       climb_rate_update_step, nullptr, nullptr};
