// The routine set every gauge uses. A module holds exactly one gauge; it defines its gauge header
// (named module_gauge_header, which Linkage points to) and module_gauge, the parts of the gauge
// the routines work on. The header names the routine forms the gauge takes.
#pragma once

#include "day_night.h"
#include "gauge_records.h"
#include "panels.h"

using gauge_step = void (*)();

struct gauge_definition {
    mouse_rect* mouse_list;
    module_var* const* variables;  // registered at install, in this order
    int32_t variable_count;
    gauge_step initialize_step;  // 0 where the form has none
    gauge_step update_step;
    gauge_step kill_extras;                 // runs first in kill, before the mouse list is unregistered
    const day_night_pair* day_night_pairs;  // the three pairs of day_night_update_step, or 0
};

extern gauge_header module_gauge_header;
extern const gauge_definition module_gauge;

extern "C" {
void GAUGE_CALL module_init_deinit();

// query
int32_t GAUGE_CALL gauge_query();
// install
void GAUGE_CALL gauge_install(int32_t argument);
// initialize forms
void GAUGE_CALL gauge_initialize();             // list, then step
void GAUGE_CALL gauge_initialize_step_first();  // step, then list
void GAUGE_CALL gauge_initialize_list_only();
void GAUGE_CALL gauge_initialize_both_lists_step_first();  // step, then day list, night list
void GAUGE_CALL gauge_initialize_both_lists();             // day list, night list, then step
// initialize with a step of its own before the list: pre_step, list, then the initialize step.
// A gauge whose initialize routine takes this form calls it from that routine.
void gauge_initialize_with_pre_step(gauge_step pre_step);
// update forms
void GAUGE_CALL gauge_update();             // list, then step
void GAUGE_CALL gauge_update_step_first();  // step, then list
void GAUGE_CALL gauge_update_list_only();
void GAUGE_CALL gauge_update_active_list_step_first();  // step, then the active list
void GAUGE_CALL gauge_update_active_list();             // the active list, then step
// generate and draw
int32_t GAUGE_CALL gauge_generate(int32_t phase);
int32_t GAUGE_CALL gauge_generate_active_list(int32_t phase);
int32_t GAUGE_CALL gauge_draw();
int32_t GAUGE_CALL gauge_draw_active_list();
// kill
void GAUGE_CALL gauge_kill();
void GAUGE_CALL gauge_kill_both_lists();
}

// The root of the list that two-list gauges work on now: the night list while gauge_night is set.
element_header* active_root();
