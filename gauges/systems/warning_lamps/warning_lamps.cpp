// The engine annunciator: 48 lamps in four columns, one per engine, and twelve rows. Each lamp
// shows its lit legend while its test on its own variable holds and the panel has power; otherwise
// it hides and the unlit cell of the face shows through. Power comes from the master block, read
// by the update step after the lamps have run, so the lamps follow it one update late.
#include <array>
#include <cstddef>
#include <utility>

#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "warning_lamps_layout.h"

using namespace warning_lamps_layout;
using namespace element_builders;

namespace {

template <size_t I>
double GAUGE_CALL engine_lamp_callback(module_var* var);

constexpr icon_element lamp_element(const lamp& l, element_callback callback) {
    return icon({.id = l.bitmap, .at = {cell_x(l), cell_y(l)}, .flags = 7}, l.token, callback);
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

constinit static_image_element face =
    static_image({.id = face_id, .flags = 1, .next = lamp_list.data(), .root_word = 3});

element_header* roots[] = {&face.header, nullptr};

module_var registered_var = var_of(registered_token);
module_var* const registered_variables[] = {&registered_var};

constinit mouse_rect annunciator_mouse[] = {
    whole_gauge_region(0),
    region_end,
    list_end,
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

gauge_header module_gauge_header = gauge_header_of("warning_lamps", roots, 50);

const gauge_definition module_gauge = {
    annunciator_mouse, registered_variables, 1, open_master_block_once, warning_lamps_update_step, nullptr, nullptr};
