// The engine annunciator: 48 lamps in four columns, one per engine, and twelve rows. Each lamp
// shows its lit legend while its test on its own variable holds and the panel has power; otherwise
// it hides and the unlit cell of the face shows through. Power comes from the master block, read
// by the update step after the lamps have run, so the lamps follow it one update late.
#include <array>
#include <cstddef>
#include <utility>

#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "warning_lamps_layout.h"

using namespace warning_lamps_layout;

namespace {

constexpr element_header header_of(int32_t kind, int32_t resource_id, int32_t x, int32_t y, uint32_t image_flags,
                                   element_header** children, uint32_t root_word) {
    return {kind, resource_id, {x, y},  {0, 0},      {0, 0},    &module_gauge_header,
            0,    children,    nullptr, image_flags, root_word, 0};
}

template <size_t I>
double GAUGE_CALL engine_lamp_callback(module_var* var);

constexpr icon_element lamp_element(const lamp& l, element_callback callback) {
    return {header_of(element_icon, l.bitmap, cell_x(l), cell_y(l), 7, nullptr, 0),
            {l.token, {0, 0}, {0.0}, {0, 0}},
            callback,
            {},
            1,
            {}};
}

template <size_t... I>
constexpr std::array<icon_element, lamp_count> make_lamps(std::index_sequence<I...>) {
    return {lamp_element(lamps[I], engine_lamp_callback<I>)...};
}

constinit std::array<icon_element, lamp_count> lamp_elements = make_lamps(std::make_index_sequence<lamp_count>{});

// One callback per lamp: each knows its own element and test through its index.
template <size_t I>
double GAUGE_CALL engine_lamp_callback(module_var* var) {
    const double v = var->value.f64;
    show_powered_lamp(&lamp_elements[I].header, lamp_test_holds(lamps[I], v));
    return v;
}

template <size_t... I>
constexpr std::array<element_header*, lamp_count + 1> lamp_list_of(std::index_sequence<I...>) {
    return {&lamp_elements[I].header..., nullptr};
}

constinit std::array<element_header*, lamp_count + 1> lamp_list = lamp_list_of(std::make_index_sequence<lamp_count>{});

constinit static_image_element face = {
    header_of(element_static_image, face_id, 0, 0, 1, lamp_list.data(), 3), nullptr, {0, 0, 0, 0}};

element_header* roots[] = {&face.header, nullptr};

module_var registered_var = {registered_token, {0, 0}, {0.0}, {0, 0}};
module_var* const registered_variables[] = {&registered_var};

constinit mouse_rect annunciator_mouse[] = {
    {mouse_region, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0},
    {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0},
    {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0},
};

// The lamps' power: panel_power while the block is connected, else always powered.
void warning_lamps_update_step() {
    if (master_connected == 1) {
        gauge_powered = master_view->panel_power != 0 ? 1 : 0;
    } else {
        gauge_powered = 1;
    }
}

}  // namespace

gauge_header module_gauge_header = {gauge_header_version,
                                    "warning_lamps",
                                    roots,
                                    gauge_query,
                                    gauge_install,
                                    gauge_initialize,
                                    gauge_update,
                                    gauge_generate,
                                    gauge_draw,
                                    gauge_kill,
                                    0,
                                    50,
                                    {}};

const gauge_definition module_gauge = {
    annunciator_mouse, registered_variables, 1, open_master_block_once, warning_lamps_update_step, nullptr, nullptr};
