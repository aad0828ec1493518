// Builders of the element records that the air data instruments declare, and the element switch
// their callbacks share. Every record is module data that the host fills; these only set the
// fields the gauge owns.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "gauges/air_data/common/air_data_geometry.h"

namespace air_data {

// One needle's own copy of a table: the host fills the angles.
template <size_t N>
struct needle_table {
    nonlinearity_row rows[N];
};

template <size_t N>
constexpr needle_table<N> table_of(const dial_point (&points)[N]) {
    needle_table<N> t{};
    for (size_t i = 0; i < N; ++i) {
        t.rows[i] = {points[i].x, points[i].y, points[i].value, {0, 0}};
    }
    return t;
}

using element_builders::var_of;

using element_builders::header_of;

constexpr static_image_element static_image(int32_t resource_id, uint32_t image_flags, element_header** next) {
    return {header_of(element_static_image, resource_id, {0, 0}, {0, 0}, image_flags, next, nullptr),
            nullptr,
            {0, 0, 0, 0}};
}

struct needle_shape {
    int32_t resource_id;
    place at;
    place pivot;
    place second;
    int32_t setting;
};

template <size_t N>
constexpr needle_element needle(const needle_shape& shape, uint32_t image_flags, int32_t token,
                                element_callback callback, needle_table<N>& table, failure_row* failures,
                                element_header** next) {
    return {header_of(element_needle, shape.resource_id, shape.at, shape.pivot, image_flags, next, failures),
            var_of(token),
            callback,
            {0, 0, 0},
            {shape.second.x, shape.second.y},
            table.rows,
            static_cast<int32_t>(N),
            shape.setting,
            {}};
}

constexpr icon_element icon(int32_t resource_id, place at, uint32_t image_flags, int32_t token,
                            element_callback callback, element_header** next) {
    return {header_of(element_icon, resource_id, at, {0, 0}, image_flags, next, nullptr),
            var_of(token),
            callback,
            {},
            1,
            {}};
}

struct text_window {
    place at;
    int32_t width;
    int32_t height;
    uint32_t text_colour;
    uint32_t background_colour;
    const char* font;
    int32_t char_count;
};

// A text window: font weight 400, character set 1, format word 0x25 (centred, one line), image
// flags 6; the second and third sources token 0.
constexpr string_element string_window(const text_window& w, int32_t token, string_callback callback,
                                       failure_row* failures, element_header** next) {
    string_element s{};
    s.header = header_of(element_string, -1, w.at, {0, 0}, 6, next, failures);
    s.vars[0] = var_of(token);
    s.vars[1] = var_of(0);
    s.vars[2] = var_of(0);
    s.callback = callback;
    s.box_width = w.width;
    s.box_height = w.height;
    s.text_colour = w.text_colour;
    s.background_colour = w.background_colour;
    for (size_t i = 0; i < sizeof(s.font) - 1 && w.font[i] != '\0'; ++i) {
        s.font[i] = w.font[i];
    }
    s.font_weight = 400;
    s.char_set = 1;
    s.format = 0x25;
    s.char_count = w.char_count;
    return s;
}

constexpr mouse_rect whole_gauge_region(uint32_t help_id) {
    return {mouse_region, 0, 0, 0, 0, cursor_none, help_id, 0, 0, nullptr, 0};
}
constexpr mouse_rect region_end = {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0};
constexpr mouse_rect list_end = {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0};

// A knob zone: clicked and held, it calls its callback again on every repeat.
constexpr mouse_rect knob_zone(box b, int32_t cursor, mouse_callback callback) {
    return {mouse_child, b.x, b.y, b.width, b.height, cursor, 0, mouse_click | mouse_repeat, 0, callback, 0};
}

}  // namespace air_data
