// The builders every gauge declares its records with: one per element kind of the host's records,
// a needle's own copy of its table, the mouse rows and the gauge header. They set the fields the
// gauge owns; every field that belongs to the host stays 0.
//
// An element is declared in two parts: its header (header_fields: picture, place, offset point,
// image flags, children, failures) and what its kind adds (sources, table, text style), each a
// small struct meant for designated initialisers:
//
//   constinit needle_element needle_day = element_builders::needle(
//       {.id = needle_day_id, .at = dial_centre, .offset = hub, .flags = 3, .next = after_needle_day},
//       {.token = speed_token, .callback = speed_callback, .second = needle_second}, table_day);
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/gauge_module.h"
#include "framework/layout.h"

namespace element_builders {

using gauge_layout::box;
using gauge_layout::place;
using gauge_layout::size;

// ---- variables and element headers ----

constexpr module_var var_of(int32_t token) {
    return {token, {0, 0}, {0.0}, {0, 0}};
}

// An element's header: its picture (resource id), its top-left place on the gauge, its offset
// point (a needle's or sprite's pivot on its picture), image flags, the list of elements that
// follow it, its failure list, and the word the host reads on a list's root.
struct header_fields {
    int32_t id = 0;
    place at = {0, 0};
    place offset = {0, 0};
    uint32_t flags = 0;
    element_header** next = nullptr;
    failure_row* failures = nullptr;
    uint32_t root_word = 0;
};

// The header fields shared by the copies of one element (day and night, or a row of lamps), with
// each copy's own picture, flags and following list.
constexpr header_fields copy_of(header_fields shared, int32_t id, uint32_t flags, element_header** next) {
    shared.id = id;
    shared.flags = flags;
    shared.next = next;
    return shared;
}

// The header of an element of this module's gauge.
constexpr element_header header_of(int32_t kind, const header_fields& e) {
    element_header h{};
    h.kind = kind;
    h.resource_id = e.id;
    h.position = {e.at.x, e.at.y};
    h.offset = {e.offset.x, e.offset.y};
    h.gauge = &module_gauge_header;
    h.next_element_list = e.next;
    h.failure_list = e.failures;
    h.image_flags = e.flags;
    h.root_word = e.root_word;
    return h;
}

// ---- static image ----

constexpr static_image_element static_image(const header_fields& e) {
    return {header_of(element_static_image, e), nullptr, {0, 0, 0, 0}};
}

// ---- needle ----

// A needle's own copy of its table: the host fills the rows' last words, so no two needles share
// one.
template <size_t N>
struct needle_table {
    nonlinearity_row rows[N];
};

// A table from dial points: any record with x, y (the gauge point) and value.
template <typename dial_point, size_t N>
constexpr needle_table<N> needle_table_of(const dial_point (&points)[N]) {
    needle_table<N> t{};
    for (size_t i = 0; i < N; ++i) {
        t.rows[i] = {points[i].x, points[i].y, points[i].value, {0, 0}};
    }
    return t;
}

// What a needle turns by: its variable and callback, the second point of its picture and the
// host's setting word.
struct needle_source {
    int32_t token = 0;
    element_callback callback = nullptr;
    place second = {0, 0};
    int32_t setting = 0;
};

// A table as a needle names it: its first row and its row count (none: null and 0).
struct table_rows {
    nonlinearity_row* rows = nullptr;
    int32_t count = 0;
};

template <size_t N>
constexpr table_rows rows_of(needle_table<N>& table) {
    return {table.rows, static_cast<int32_t>(N)};
}

constexpr needle_element needle(const header_fields& e, const needle_source& s, table_rows table = {}) {
    return {header_of(element_needle, e),
            var_of(s.token),
            s.callback,
            {0, 0, 0},
            {s.second.x, s.second.y},
            table.rows,
            table.count,
            s.setting,
            {}};
}

template <size_t N>
constexpr needle_element needle(const header_fields& e, const needle_source& s, needle_table<N>& table) {
    return needle(e, s, rows_of(table));
}

// ---- slider, moving image, sprite: one source per axis ----

// A variable and its callback, and the scale the host applies (slider, sprite).
struct scaled_source {
    int32_t token = 0;
    element_callback callback = nullptr;
    double scale = 0.0;
};

constexpr slider_element slider(const header_fields& e, const scaled_source& x, const scaled_source& y) {
    return {header_of(element_slider, e),
            var_of(x.token),
            x.callback,
            x.scale,
            0,
            var_of(y.token),
            y.callback,
            y.scale,
            {}};
}

// A variable and its callback, and the range the host maps it over (moving image).
struct ranged_source {
    int32_t token = 0;
    element_callback callback = nullptr;
    double min = 0.0;
    double max = 0.0;
};

constexpr moving_image_element moving_image(const header_fields& e, const ranged_source& x, const ranged_source& y) {
    return {header_of(element_moving_image, e),
            var_of(x.token),
            x.callback,
            x.min,
            x.max,
            0,
            var_of(y.token),
            y.callback,
            y.min,
            y.max,
            {}};
}

// A sprite's texture: one scale for both directions, one setting for both words.
struct sprite_texture {
    float scale = 0.0f;
    int32_t setting = 0;
};

constexpr sprite_element sprite(const header_fields& e, const scaled_source& x, const scaled_source& y,
                                const scaled_source& rotation, const sprite_texture& texture) {
    return {header_of(element_sprite, e),
            var_of(x.token),
            x.callback,
            x.scale,
            var_of(y.token),
            y.callback,
            y.scale,
            var_of(rotation.token),
            rotation.callback,
            rotation.scale,
            texture.scale,
            texture.scale,
            texture.setting,
            texture.setting,
            {}};
}

// ---- icon ----

constexpr icon_element icon(const header_fields& e, int32_t token, element_callback callback, int32_t pictures = 1) {
    return {header_of(element_icon, e), var_of(token), callback, {}, pictures, {}};
}

// ---- string window ----

// A text window's box and text: by default font weight 400, character set 1 and format word 0x25
// (centred, one line).
struct text_style {
    size box = {0, 0};
    uint32_t text_colour = 0;
    uint32_t background_colour = 0;
    const char* font = "";
    int32_t font_weight = 400;
    int32_t char_set = 1;
    uint32_t format = 0x25;
    int32_t char_count = 0;
};

// Its three variables (unused ones token 0) and the callback that writes the text.
struct string_source {
    int32_t tokens[3] = {0, 0, 0};
    string_callback callback = nullptr;
};

// A text window has no picture: its header takes resource id -1 and image flags 6 whatever the
// fields given say; the host owns the text buffer.
constexpr string_element string_window(const header_fields& e, const text_style& style, const string_source& source) {
    string_element s{};
    header_fields window = e;
    window.id = -1;
    window.flags = 6;
    s.header = header_of(element_string, window);
    for (size_t i = 0; i < 3; ++i) {
        s.vars[i] = var_of(source.tokens[i]);
    }
    s.callback = source.callback;
    s.box_width = style.box.width;
    s.box_height = style.box.height;
    s.text_colour = style.text_colour;
    s.background_colour = style.background_colour;
    for (size_t i = 0; i < sizeof(s.font) - 1 && style.font[i] != '\0'; ++i) {
        s.font[i] = style.font[i];
    }
    s.font_weight = style.font_weight;
    s.char_set = style.char_set;
    s.format = style.format;
    s.char_count = style.char_count;
    return s;
}

// ---- mouse rows ----

constexpr uint32_t click_and_repeat = mouse_click | mouse_repeat;

// A region (the whole gauge where its box is 0): its help id, and the cursor it shows.
constexpr mouse_rect region(box b, uint32_t help_id, int32_t cursor = cursor_none) {
    return {mouse_region, b.x, b.y, b.width, b.height, cursor, help_id, 0, 0, nullptr, 0};
}

constexpr mouse_rect whole_gauge_region(uint32_t help_id, int32_t cursor = cursor_none) {
    return region({0, 0, 0, 0}, help_id, cursor);
}

// A region that takes the events in `flags` itself.
constexpr mouse_rect control_region(box b, int32_t cursor, uint32_t help_id, uint32_t flags, mouse_callback callback) {
    return {mouse_region, b.x, b.y, b.width, b.height, cursor, help_id, flags, 0, callback, 0};
}

// A zone inside a region that calls its callback on the events in `flags`.
constexpr mouse_rect zone(box b, int32_t cursor, uint32_t flags, mouse_callback callback) {
    return {mouse_child, b.x, b.y, b.width, b.height, cursor, 0, flags, 0, callback, 0};
}

// A zone taken by a click alone.
constexpr mouse_rect click_zone(box b, int32_t cursor, mouse_callback callback) {
    return zone(b, cursor, mouse_click, callback);
}

// A knob zone: clicked and held, it calls its callback again on every repeat.
constexpr mouse_rect knob_zone(box b, int32_t cursor, mouse_callback callback) {
    return zone(b, cursor, click_and_repeat, callback);
}

// A knob zone whose key event the host raises itself, on a click and on every repeat.
constexpr mouse_rect key_zone(box b, int32_t cursor, uint32_t event) {
    return {mouse_child, b.x, b.y, b.width, b.height, cursor, 0, click_and_repeat, event, nullptr, 0};
}

constexpr mouse_rect region_end = {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0};
constexpr mouse_rect list_end = {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, nullptr, 0};

// ---- gauge header ----

// The routines the header names; by default the standard set, where initialize and update run the
// list and then the gauge's step. A gauge names the forms it takes instead.
struct gauge_routines {
    gauge_query_routine query = gauge_query;
    gauge_install_routine install = gauge_install;
    gauge_plain_routine initialize = gauge_initialize;
    gauge_plain_routine update = gauge_update;
    gauge_generate_routine generate = gauge_generate;
    gauge_draw_routine draw = gauge_draw;
    gauge_plain_routine kill = gauge_kill;
};

// Two whole lists, day and night: both are initialised and killed, the active one updated,
// generated and drawn; the gauge's step runs after the lists.
constexpr gauge_routines two_list_routines = {.initialize = gauge_initialize_both_lists,
                                              .update = gauge_update_active_list,
                                              .generate = gauge_generate_active_list,
                                              .draw = gauge_draw_active_list,
                                              .kill = gauge_kill_both_lists};

constexpr gauge_header gauge_header_of(const char* name, element_header** roots, uint32_t size_word,
                                       const gauge_routines& r = {}) {
    return {gauge_header_version,
            name,
            roots,
            r.query,
            r.install,
            r.initialize,
            r.update,
            r.generate,
            r.draw,
            r.kill,
            0,
            size_word,
            {}};
}

}  // namespace element_builders
