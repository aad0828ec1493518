// A small gauge that exercises the framework, built in four forms (FIXTURE_FORM):
//   1 fixture_gauge: one list; list then step; a day/night pair, a needle gated by power, a lamp
//     fed by the host, a standalone variable, a key-event row and a callback row.
//   2 fixture_two_lists: day and night lists; the active list, then the step (refreshes gauge_night).
//   3 fixture_two_lists_step_first: the step first, then the active list.
//   4 fixture_creator: opens the block once, creates it when none exists, releases it at kill.
// Not shipped: it exists for the tests.
#include <cstddef>

#include "fixture_ids.h"
#include "framework/day_night.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "framework/numeric.h"

#ifndef FIXTURE_FORM
#error "FIXTURE_FORM must be 1 to 4"
#endif
// Forms 2 and 3 share the layout with separate day and night lists. Every #if below tests this.
#define FIXTURE_TWO_LISTS (FIXTURE_FORM == 2 || FIXTURE_FORM == 3)

// Declared ahead of their definitions so the callback and the child lists in the namespace can
// refer to them.
extern static_image_element fixture_day_background;
extern static_image_element fixture_night_background;
extern needle_element fixture_needle;
extern icon_element fixture_lamp;

namespace {

// Set to 1 only in form 4, when this gauge itself created the master block. fixture_kill_extras
// releases the block only in that case.
int32_t fixture_owner = 0;

failure_row needle_failures[] = {{2, 2, 0}, {1, 2, 0}, {0, 0, 0}};

// Value-to-point rows about the needle's position (100, 100). Value 0 is at (20, 100), bearing
// 270. Value 50 is at (100, 20), bearing 0. Value 100 is at (180, 100), bearing 90. So 25 reads
// 315.
nonlinearity_row needle_table[] = {
    {20, 100, 0.0, {0, 0}},
    {100, 20, 50.0, {0, 0}},
    {180, 100, 100.0, {0, 0}},
};

// Returns the reading while powered (the fixture's power gate), else 0. Readings above 100 hide the
// lamp, so a callback shows and hides an element.
double GAUGE_CALL fixture_needle_callback(module_var* var) {
    double x = var->value.f64;
    // The hidden flag is cleared again once the reading falls back to 100 or less, so the lamp
    // reappears.
    if (x > 100.0) {
        fixture_lamp.header.image_flags |= image_hidden;
    } else {
        fixture_lamp.header.image_flags &= ~image_hidden;
    }
    // When gauge_powered is 0 the needle gets 0, the first table row, pointing at (20, 100).
    return gauge_powered != 0 ? x : 0.0;
}

// The standalone variable is listed in fixture_variables, whose count of 1 is given in
// module_gauge.
module_var fixture_setting = {fixture_setting_token, {0, 0}, {0.0}, {0, 0}};
module_var* const fixture_variables[] = {&fixture_setting};

// Raises the standalone variable's value and the click's position relative to the row.
int32_t GAUGE_CALL fixture_click(mouse_position* position, uint32_t flags) {
    // lookup_var is called on the variable before its value is read and sent on.
    panels()->lookup_var(&fixture_setting);
    panels()->trigger_key_event(fixture_event_setting, trunc_to_int32(fixture_setting.value.f64));
    // Packs the click position as x * 1000 + y, so (12, 7) sends 12007. Distinct positions stay
    // distinct only while y is below 1000.
    panels()->trigger_key_event(fixture_event_position, position->x * 1000 + position->y);
    panels()->trigger_key_event(fixture_event_flags, static_cast<int32_t>(flags));
    return 0;
}

// Each mouse_region opens a region and is closed by a mouse_region_end, so the two regions need
// two end rows before mouse_list_end. The second region, from (60, 10) to (80, 60), holds the
// child that calls fixture_click on click and on repeat.
mouse_rect fixture_mouse[] = {
    {mouse_region, 0, 0, 0, 0, cursor_action, 0xa000, 0, 0, nullptr, 0},
    {mouse_child, 10, 10, 40, 20, cursor_action, 0, mouse_click, fixture_event_button, nullptr, 0},
    {mouse_region, 60, 10, 80, 60, cursor_none, 0, 0, 0, nullptr, 0},
    {mouse_child, 0, 0, 40, 20, cursor_increase, 0, mouse_click | mouse_repeat, 0, fixture_click, 0},
    {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0},
    {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0},
    {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0},
};

#if !FIXTURE_TWO_LISTS
// In the one-list forms, the night background, the needle and the lamp all hang under the day
// background. The night background's own list is empty, only the terminator.
element_header* day_children[] = {&fixture_night_background.header, &fixture_needle.header, &fixture_lamp.header,
                                  nullptr};
element_header* night_children[] = {nullptr};
#else
// With two lists, the needle belongs to the day list and the lamp to the night list.
element_header* day_children[] = {&fixture_needle.header, nullptr};
element_header* night_children[] = {&fixture_lamp.header, nullptr};
#endif

void fixture_update_step() {
#if !FIXTURE_TWO_LISTS
    // The two master-block offsets tell the refresh where to read panel power and night lighting.
    refresh_power_and_lighting(offsetof(master_block, panel_power), offsetof(master_block, night_lighting));
    // Shows one background of the day/night pair and hides the other, according to gauge_night.
    show_pair({&fixture_day_background.header, &fixture_night_background.header}, gauge_night);
#else
    // In the two-list forms the framework's active-list entry points choose the list, so this step
    // only refreshes.
    refresh_power_and_lighting(offsetof(master_block, panel_power), offsetof(master_block, night_lighting));
#endif
}

void fixture_initialize_step() {
#if FIXTURE_FORM == 4
    // master_open_done keeps the open to a single attempt.
    if (master_open_done == 0) {
        open_master_block_once();
        // A block is created only when opening found none to connect to.
        if (master_connected == 0) {
            create_master_block();
            // Ownership and the creation marks are set only if creation actually connected.
            if (master_connected == 1) {
                fixture_owner = 1;
                master_view->creation_mark_a = 1;
                master_view->creation_mark_b = 1;
            }
        }
    }
#else
    // Forms 1 to 3 only open the block and never create it.
    open_master_block_once();
#endif
}

void fixture_kill_extras() {
    if (fixture_owner == 1) {
        release_master_block();
    }
}

}  // namespace

// The day background is the first root. Its children are day_children.
static_image_element fixture_day_background = {{element_static_image,
                                                fixture_day_background_id,
                                                {0, 0},
                                                {0, 0},
                                                {0, 0},
                                                &module_gauge_header,
                                                0,
                                                day_children,
                                                nullptr,
                                                1,
                                                0,
                                                0},
                                               nullptr,
                                               {0, 0, 0, 0}};

// In the one-list forms this is a child of the day background, toggled by show_pair. In the
// two-list forms it is the second root, with night_children under it.
static_image_element fixture_night_background = {{element_static_image,
                                                  fixture_night_background_id,
                                                  {0, 0},
                                                  {0, 0},
                                                  {0, 0},
                                                  &module_gauge_header,
                                                  0,
                                                  night_children,
                                                  nullptr,
                                                  5,
                                                  0,
                                                  0},
                                                 nullptr,
                                                 {0, 0, 0, 0}};

// The needle is placed at (100, 100). {5, 5} and {55, 5} both lie on the white bar fixture_art
// draws, which runs from x 5 over rows 3 to 6. The value reaches the needle through
// fixture_needle_callback and the three-row needle_table.
needle_element fixture_needle = {{element_needle,
                                  fixture_needle_id,
                                  {100, 100},
                                  {0, 0},
                                  {5, 5},
                                  &module_gauge_header,
                                  0,
                                  nullptr,
                                  needle_failures,
                                  3,
                                  0,
                                  0},
                                 {fixture_needle_token, {0, 0}, {0.0}, {0, 0}},
                                 fixture_needle_callback,
                                 {0, 0, 0},
                                 {55, 5},
                                 needle_table,
                                 3,
                                 4,
                                 {}};

// The lamp has a picture count of 2. Picture k is at fixture_lamp_id + 3k, and fixture_art draws
// both.
icon_element fixture_lamp = {
    {element_icon, fixture_lamp_id, {150, 10}, {0, 0}, {0, 0}, &module_gauge_header, 0, nullptr, nullptr, 3, 0, 0},
    {fixture_lamp_token, {0, 0}, {0.0}, {0, 0}},
    nullptr,
    {0, 0, 0, 0, 0},
    2,
    {}};

#if !FIXTURE_TWO_LISTS
// Root lists end with nullptr.
element_header* fixture_roots[] = {&fixture_day_background.header, nullptr};
#else
element_header* fixture_roots[] = {&fixture_day_background.header, &fixture_night_background.header, nullptr};
#endif

#if FIXTURE_FORM == 1
// Form 1 uses the framework's single-list entry points.
#define FIXTURE_NAME "fixture_gauge"
#define FIXTURE_INITIALIZE gauge_initialize
#define FIXTURE_UPDATE gauge_update
#define FIXTURE_GENERATE gauge_generate
#define FIXTURE_DRAW gauge_draw
#define FIXTURE_KILL gauge_kill
#elif FIXTURE_FORM == 2
#define FIXTURE_NAME "fixture_two_lists"
// Form 2 uses the both-lists entry points with the active list updated first.
#define FIXTURE_INITIALIZE gauge_initialize_both_lists
#define FIXTURE_UPDATE gauge_update_active_list
#define FIXTURE_GENERATE gauge_generate_active_list
#define FIXTURE_DRAW gauge_draw_active_list
#define FIXTURE_KILL gauge_kill_both_lists
#elif FIXTURE_FORM == 3
#define FIXTURE_NAME "fixture_two_lists_step_first"
// Form 3 differs from form 2 only in initialize and update, which run the step first. Generate,
// draw and kill are shared with form 2.
#define FIXTURE_INITIALIZE gauge_initialize_both_lists_step_first
#define FIXTURE_UPDATE gauge_update_active_list_step_first
#define FIXTURE_GENERATE gauge_generate_active_list
#define FIXTURE_DRAW gauge_draw_active_list
#define FIXTURE_KILL gauge_kill_both_lists
#else
// Form 4 uses the same entry points as form 1. It differs only in fixture_initialize_step and in
// the release at kill.
#define FIXTURE_NAME "fixture_creator"
#define FIXTURE_INITIALIZE gauge_initialize
#define FIXTURE_UPDATE gauge_update
#define FIXTURE_GENERATE gauge_generate
#define FIXTURE_DRAW gauge_draw
#define FIXTURE_KILL gauge_kill
#endif

// The header names the gauge, points at its roots and wires the entry points that the FIXTURE_FORM
// block chose.
gauge_header module_gauge_header = {gauge_header_version,
                                    FIXTURE_NAME,
                                    fixture_roots,
                                    gauge_query,
                                    gauge_install,
                                    FIXTURE_INITIALIZE,
                                    FIXTURE_UPDATE,
                                    FIXTURE_GENERATE,
                                    FIXTURE_DRAW,
                                    FIXTURE_KILL,
                                    0,
                                    50,
                                    {}};

// Joins the mouse table, the one variable and the three steps. fixture_initialize_step,
// fixture_update_step and fixture_kill_extras run within the chosen entry points.
const gauge_definition module_gauge = {fixture_mouse,       fixture_variables,   1,      fixture_initialize_step,
                                       fixture_update_step, fixture_kill_extras, nullptr};
