/*
 * Runs the exported routine set for the module's single gauge; Linkage hands the host
 * module_gauge_header, and each routine forwards to a panels() element-list or mouse-list call.
 * Single-list forms use root 0, the day list. Two-list forms also touch root 1, the night list, or
 * use whichever list active_root picks. Optional steps from module_gauge run before or after the
 * list call, depending on the form, and run() skips any that are null. Install walks every list,
 * then registers the mouse list against the size of the picture that list 0's first record loaded.
 */
#include "gauge_module.h"

#include "platform/win32.h"

// Module init and deinit both point at the empty module_init_deinit. Slot 0 of gauges holds this
// module's one header and slot 1 holds null.
linkage_record Linkage = {0x13, module_init_deinit, module_init_deinit, {0, 0, 0}, {&module_gauge_header, nullptr}};

import_table_record ImportTable = {0x0F, nullptr, {0, 0}};

// Returning TRUE for every notification lets the load succeed; no per-process or per-thread work
// is done here.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}

extern "C" void GAUGE_CALL module_init_deinit() {}

namespace {

// Indexes the header's null-terminated list of roots with no bounds check, so index 1 is
// meaningful only for gauges that define a night list.
element_header* root(int index) {
    return module_gauge_header.element_list[index];
}

void list_initialize() {
    panels()->element_list_initialize(root(0));
}

void both_lists_initialize() {
    panels()->element_list_initialize(root(0));
    panels()->element_list_initialize(root(1));
}

// Null steps are skipped because gauge_definition stores 0 where a form has no step.
void run(gauge_step step) {
    if (step != nullptr) {
        step();
    }
}

}  // namespace

element_header* active_root() {
    return gauge_night != 0 ? root(1) : root(0);
}

extern "C" {

int32_t GAUGE_CALL gauge_query() {
    return panels()->element_list_query(root(0));
}

void GAUGE_CALL gauge_install(int32_t argument) {
    // Stops at the null entry that ends element_list, so a two-list gauge installs both roots and
    // a one-list gauge installs one.
    for (element_header** r = module_gauge_header.element_list; *r != nullptr; ++r) {
        panels()->element_list_install(*r, argument);
    }
    // The first record of list 0 is read as a static image. Its image field is filled by
    // element_list_install, so this read must come after the loop above; the mouse list is then
    // fitted to image->size.
    auto* background = reinterpret_cast<static_image_element*>(root(0));
    panels()->mouse_list_install(module_gauge.mouse_list, &module_gauge_header, &background->image->size);
    panels()->mouse_list_register(module_gauge.mouse_list, &module_gauge_header);
    // variable_count must not exceed the entries in variables; each one is registered in array
    // order.
    for (int32_t i = 0; i < module_gauge.variable_count; ++i) {
        panels()->initialize_var(module_gauge.variables[i]);
    }
}

void GAUGE_CALL gauge_initialize() {
    list_initialize();
    run(module_gauge.initialize_step);
}

void GAUGE_CALL gauge_initialize_step_first() {
    run(module_gauge.initialize_step);
    list_initialize();
}

void gauge_initialize_with_pre_step(gauge_step pre_step) {
    run(pre_step);
    list_initialize();
    run(module_gauge.initialize_step);
}

void GAUGE_CALL gauge_initialize_list_only() {
    list_initialize();
}

void GAUGE_CALL gauge_initialize_both_lists_step_first() {
    run(module_gauge.initialize_step);
    both_lists_initialize();
}

void GAUGE_CALL gauge_initialize_both_lists() {
    both_lists_initialize();
    run(module_gauge.initialize_step);
}

void GAUGE_CALL gauge_update() {
    panels()->element_list_update(root(0));
    run(module_gauge.update_step);
}

void GAUGE_CALL gauge_update_step_first() {
    run(module_gauge.update_step);
    panels()->element_list_update(root(0));
}

void GAUGE_CALL gauge_update_list_only() {
    panels()->element_list_update(root(0));
}

void GAUGE_CALL gauge_update_active_list_step_first() {
    run(module_gauge.update_step);
    panels()->element_list_update(active_root());
}

void GAUGE_CALL gauge_update_active_list() {
    panels()->element_list_update(active_root());
    run(module_gauge.update_step);
}

int32_t GAUGE_CALL gauge_generate(int32_t phase) {
    return panels()->element_list_generate(root(0), phase);
}

int32_t GAUGE_CALL gauge_generate_active_list(int32_t phase) {
    return panels()->element_list_generate(active_root(), phase);
}

int32_t GAUGE_CALL gauge_draw() {
    return panels()->element_list_plot(root(0));
}

int32_t GAUGE_CALL gauge_draw_active_list() {
    return panels()->element_list_plot(active_root());
}

// kill_extras runs while the mouse list is still registered; the element list is killed last.
void GAUGE_CALL gauge_kill() {
    run(module_gauge.kill_extras);
    panels()->mouse_list_unregister(module_gauge.mouse_list, &module_gauge_header);
    panels()->element_list_kill(root(0));
}

// Kills root 1 as well, matching install, which reached both roots of a two-list gauge.
void GAUGE_CALL gauge_kill_both_lists() {
    run(module_gauge.kill_extras);
    panels()->mouse_list_unregister(module_gauge.mouse_list, &module_gauge_header);
    panels()->element_list_kill(root(0));
    panels()->element_list_kill(root(1));
}

}  // extern "C"
