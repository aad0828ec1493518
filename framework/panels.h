// The host's table of panel services and the module's binding to it. The host stores the table's
// address in ImportTable.panels after loading the module; every service call reads it anew.
#pragma once

#include <cstddef>

#include "gauge_records.h"

using panels_unused_slot = void(GAUGE_CALL*)();

struct PANELS {
    panels_unused_slot unused_0_23[24];
    int32_t(GAUGE_CALL* element_list_query)(element_header* root);                                // 24
    int32_t(GAUGE_CALL* element_list_install)(element_header* root, int32_t argument);            // 25
    int32_t(GAUGE_CALL* element_list_initialize)(element_header* root);                           // 26
    int32_t(GAUGE_CALL* element_list_update)(element_header* root);                               // 27
    int32_t(GAUGE_CALL* element_list_generate)(element_header* root, int32_t phase);              // 28
    int32_t(GAUGE_CALL* element_list_plot)(element_header* root);                                 // 29
    panels_unused_slot unused_30;                                                                 // 30
    int32_t(GAUGE_CALL* element_list_kill)(element_header* root);                                 // 31
    int32_t(GAUGE_CALL* mouse_list_install)(mouse_rect* list, gauge_header* gauge, point* size);  // 32
    int32_t(GAUGE_CALL* mouse_list_register)(mouse_rect* list, gauge_header* gauge);              // 33
    int32_t(GAUGE_CALL* mouse_list_unregister)(mouse_rect* list, gauge_header* gauge);            // 34
    panels_unused_slot unused_35;                                                                 // 35
    int32_t(GAUGE_CALL* trigger_key_event)(uint32_t event_id, int32_t value);                     // 36
    panels_unused_slot unused_37;                                                                 // 37
    int32_t(GAUGE_CALL* initialize_var)(module_var* var);                                         // 38
    panels_unused_slot unused_39;                                                                 // 39
    int32_t(GAUGE_CALL* lookup_var)(module_var* var);                                             // 40
};

constexpr int panels_slot_count = 41;

static_assert(offsetof(PANELS, element_list_query) == 24 * sizeof(void*));
static_assert(offsetof(PANELS, element_list_kill) == 31 * sizeof(void*));
static_assert(offsetof(PANELS, mouse_list_install) == 32 * sizeof(void*));
static_assert(offsetof(PANELS, trigger_key_event) == 36 * sizeof(void*));
static_assert(offsetof(PANELS, initialize_var) == 38 * sizeof(void*));
static_assert(offsetof(PANELS, lookup_var) == 40 * sizeof(void*));
static_assert(sizeof(PANELS) == panels_slot_count * sizeof(void*));

// The module's exported records. Each module has its own copies; the host writes ImportTable.
GAUGE_EXPORT linkage_record Linkage;
GAUGE_EXPORT import_table_record ImportTable;

// The service table the host has bound, read at the time of each call.
inline PANELS* panels() {
    return ImportTable.panels;
}
