// Builders of the records that the navigation instruments declare alike: element headers, variable records, static
// images, string elements, mouse rows, and the switch of one element's hidden bit.
#pragma once

#include <cstdint>

#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "gauges/navigation/common/navigation_geometry.h"

namespace navigation {

using element_builders::var_of;

using element_builders::header_of;

constexpr static_image_element static_image(int32_t resource_id, place at, uint32_t image_flags,
                                            element_header** next) {
    return {
        header_of(element_static_image, resource_id, at, {0, 0}, image_flags, next, nullptr), nullptr, {0, 0, 0, 0}};
}

// A compass card: a sprite that the host turns by one token (no callback) about the texture
// centre, which stands on the gauge point `centre`; nothing moves it sideways.
struct card_settings {
    int32_t rotation_token;
    double rotation_scale;
    float texture_scale;
    int32_t setting;
};

constexpr sprite_element card_sprite(int32_t resource_id, place at, place centre, uint32_t image_flags,
                                     element_header** next, failure_row* failures, const card_settings& card) {
    return {header_of(element_sprite, resource_id, at, centre, image_flags, next, failures),
            var_of(0),
            nullptr,
            0.0,
            var_of(0),
            nullptr,
            0.0,
            var_of(card.rotation_token),
            nullptr,
            card.rotation_scale,
            card.texture_scale,
            card.texture_scale,
            card.setting,
            card.setting,
            {}};
}

// A string element's text settings.
struct text_style {
    size box;
    uint32_t text_colour;
    uint32_t background_colour;
    const char* font;
    int32_t font_weight;
    int32_t char_set;
    uint32_t format;
    int32_t char_count;
};

constexpr string_element string_box(place at, const int32_t (&tokens)[3], string_callback callback,
                                    const text_style& style, element_header** next, failure_row* failures) {
    string_element s{};
    s.header = header_of(element_string, -1, at, {0, 0}, 6, next, failures);
    for (int i = 0; i < 3; ++i) {
        s.vars[i] = var_of(tokens[i]);
    }
    s.callback = callback;
    s.box_width = style.box.width;
    s.box_height = style.box.height;
    s.text_colour = style.text_colour;
    s.background_colour = style.background_colour;
    for (int i = 0; style.font[i] != '\0' && i < 31; ++i) {
        s.font[i] = style.font[i];
    }
    s.font_weight = style.font_weight;
    s.char_set = style.char_set;
    s.format = style.format;
    s.char_count = style.char_count;
    return s;
}

// Mouse rows.
constexpr uint32_t click_and_repeat = mouse_click | mouse_repeat;

constexpr mouse_rect region(box b, uint32_t help_id) {
    return {mouse_region, b.x, b.y, b.width, b.height, cursor_none, help_id, 0, 0, nullptr, 0};
}

// A knob half whose key event the host raises itself.
constexpr mouse_rect key_half(box b, int32_t cursor, uint32_t event) {
    return {mouse_child, b.x, b.y, b.width, b.height, cursor, 0, click_and_repeat, event, nullptr, 0};
}

constexpr mouse_rect region_end = {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0};
constexpr mouse_rect list_end = {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0};

// A gauge header with the standard routine set: initialize and update run the list, then the
// gauge's step.
constexpr gauge_header standard_header(const char* name, element_header** roots, uint32_t size_word) {
    return {gauge_header_version,
            name,
            roots,
            gauge_query,
            gauge_install,
            gauge_initialize,
            gauge_update,
            gauge_generate,
            gauge_draw,
            gauge_kill,
            0,
            size_word,
            {}};
}

inline void set_hidden(element_header& e, bool hidden) {
    if (hidden) {
        e.image_flags |= image_hidden;
    } else {
        e.image_flags &= ~image_hidden;
    }
}

}  // namespace navigation
