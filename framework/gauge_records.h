// The host's record formats: element records, variable records, failure lists, needle tables,
// mouse lists, the gauge header and the module's exported records. Packed to 4 bytes in the i686
// build, which has exactly the host's offsets. The Linux build keeps natural alignment (pointers
// and doubles on 8 bytes), so the sanitizers can check every access; code never hard-codes an
// offset.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gauge_abi.h"

#if GAUGE_HOST_LAYOUT
#pragma pack(push, 4)
#endif

// Forward-declared because element_header points back to its gauge before gauge_header is defined.
struct gauge_header;
struct element_header;
struct module_var;

// Element kinds.
enum : int32_t {
    // Values for element_header::kind. Each selects which of the element record types below
    // follows the common header.
    element_static_image = 0,
    element_needle = 1,
    element_string = 2,
    element_slider = 3,
    element_icon = 4,
    element_moving_image = 5,
    element_sprite = 6,
};

// image_flags: bits 0x1, 0x2 and 0x4 are drawing settings the host interprets; image_hidden is the
// gauge's own switch.
constexpr uint32_t image_transparent = 0x1;
// Bit 30 of image_flags, clear of the host's drawing bits 0x1 to 0x4, so the gauge can toggle it
// without disturbing them.
constexpr uint32_t image_hidden = 0x40000000;

struct point {
    int32_t x;
    int32_t y;
};

// A variable's value: an f64 for most variables, an int32 in the low half for integer ones.
union var_value {
    double f64;
    int32_t i32;
};

// Embedded by value in every element record. Under pack(4) value sits at 12 and the record is 28
// bytes. With natural alignment value moves to 16 and the record grows to 32, which shifts every
// later field of the enclosing element.
struct module_var {
    int32_t token;
    // host_a and host_b hold space only so that token and value land at the host's offsets.
    uint32_t host_a[2];
    var_value value;
    uint32_t host_b[2];
};

using element_callback = double(GAUGE_CALL*)(module_var* var);
using string_callback = double(GAUGE_CALL*)(double value);

struct mouse_position {
    int32_t x;
    int32_t y;
};
using mouse_callback = int32_t(GAUGE_CALL*)(mouse_position* position, uint32_t flags);

// 12 bytes per row. The zero word is kept so that rows stay the host's width.
struct failure_row {
    int32_t key;
    int32_t action;
    int32_t zero;
};

// The order is x, y and then value, unlike gauge_layout::dial_point, which puts value first.
// Because two int32 precede value, it is at 8 in both builds. The host tail pads the row to 24
// bytes.
struct nonlinearity_row {
    int32_t x;
    int32_t y;
    double value;
    uint32_t host[2];
};

// Every element record begins with this header, so a pointer to any element can be read as an
// element_header. The i686 layout is 60 bytes. In the Linux build the 8-byte pointers shift later
// fields. For example, next_element_list moves from 40 to 48, because host_b ends at 44 and the
// pointer realigns to 8.
struct element_header {
    int32_t kind;
    int32_t resource_id;
    point position;
    uint32_t host_a[2];
    point offset;
    gauge_header* gauge;
    uint32_t host_b;
    element_header** next_element_list;
    failure_row* failure_list;
    uint32_t image_flags;
    uint32_t root_word;
    uint32_t zero;
};

// What element_list_install stores in a static image: the host's record of the loaded picture,
// whose size stands 4 bytes in.
struct image_record {
    // Contains no pointers, so size is at offset 4 in both builds.
    uint32_t host;
    point size;
};

// image follows the header directly, at offset 60, which is where gauge_install reads it after
// installation.
struct static_image_element {
    element_header header;
    image_record* image;
    uint32_t host[4];
};

// callback follows the embedded variable directly: 60 + 28 = 88. table holds nonlinearity_row
// entries, with row_count stored beside it.
struct needle_element {
    element_header header;
    module_var var;
    element_callback callback;
    uint32_t zero[3];
    point second_point;
    nonlinearity_row* table;
    int32_t row_count;
    int32_t setting;
    uint32_t host[25];
};

// Three embedded variables take 3 × 28 = 84 bytes, which puts host at 144. write_element_text
// stores up to char_count characters plus a zero in text, so the buffer needs char_count + 1
// bytes. font is held inline, not through a pointer.
struct string_element {
    element_header header;
    module_var vars[3];
    uint32_t host[8];
    uint32_t zero_a;
    string_callback callback;
    char* text;
    uint32_t zero_b;
    int32_t box_width;
    int32_t box_height;
    uint32_t zero_c[2];
    uint32_t text_colour;
    uint32_t background_colour;
    uint32_t zero_d[8];
    char font[32];
    int32_t font_weight;
    int32_t char_set;
    uint32_t format;
    int32_t char_count;
    uint32_t zero_e[4];
};

// Under pack(4) x_scale sits at 92, directly after the 4-byte callback. Natural alignment would
// push it to 96.
struct slider_element {
    element_header header;
    module_var x_var;
    element_callback x_callback;
    double x_scale;
    uint32_t zero;
    module_var y_var;
    element_callback y_callback;
    double y_scale;
    uint32_t host[6];
};

// picture_count lies at 112, after the variable, the callback and five zero words: 92 + 20.
struct icon_element {
    element_header header;
    module_var var;
    element_callback callback;
    uint32_t zero[5];
    int32_t picture_count;
    uint32_t host[5];
};

// Each axis holds a variable, a callback and a min/max pair of doubles. Because of the zero word,
// y_var starts at 112 rather than at 108.
struct moving_image_element {
    element_header header;
    module_var x_var;
    element_callback x_callback;
    double x_min;
    double x_max;
    uint32_t zero;
    module_var y_var;
    element_callback y_callback;
    double y_min;
    double y_max;
    uint32_t host[22];
};

// Three identical 40-byte triples (a 28-byte variable, a 4-byte callback and an 8-byte scale)
// start at 60, 100 and 140. The two float texture scales follow at 180.
struct sprite_element {
    element_header header;
    module_var x_var;
    element_callback x_callback;
    double x_scale;
    module_var y_var;
    element_callback y_callback;
    double y_scale;
    module_var rotation_var;
    element_callback rotation_callback;
    double rotation_scale;
    float texture_scale_x;
    float texture_scale_y;
    int32_t setting_a;
    int32_t setting_b;
    uint32_t host[31];
};

// Mouse list rows.
enum : int32_t {
    // Values for mouse_rect::kind.
    mouse_list_end = 0,
    mouse_region = 1,
    mouse_child = 2,
    mouse_region_end = 3,
};

enum : int32_t {
    // Values for mouse_rect::cursor. cursor_none is -1, so 0 is not a no-cursor value.
    cursor_none = -1,
    cursor_increase = 1,
    cursor_decrease = 2,
    cursor_action = 5,
};

// Separate bits that can be combined in mouse_rect::flags.
constexpr uint32_t mouse_click = 0x20000000;
constexpr uint32_t mouse_repeat = 0x00200000;
constexpr uint32_t mouse_drag = 0x00800000;

// The i686 layout is 44 bytes, with callback at 36. In the Linux build callback realigns to 40 and
// the row grows to 56 bytes.
struct mouse_rect {
    int32_t kind;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t cursor;
    uint32_t help_id;
    uint32_t flags;
    uint32_t key_event;
    mouse_callback callback;
    uint32_t zero;
};

// The seven routines the gauge header names.
using gauge_query_routine = int32_t(GAUGE_CALL*)();
using gauge_install_routine = void(GAUGE_CALL*)(int32_t argument);
using gauge_plain_routine = void(GAUGE_CALL*)();
using gauge_generate_routine = int32_t(GAUGE_CALL*)(int32_t phase);
using gauge_draw_routine = int32_t(GAUGE_CALL*)();

// The seven routine pointers are consecutive, from query at 12 to kill at 12 + 6 × 4 = 36.
// element_list is the null-terminated array of list roots that gauge_install walks.
struct gauge_header {
    uint32_t version;
    const char* name;
    element_header** element_list;
    gauge_query_routine query;
    gauge_install_routine install;
    gauge_plain_routine initialize;
    gauge_plain_routine update;
    gauge_generate_routine generate;
    gauge_draw_routine draw;
    gauge_plain_routine kill;
    uint32_t zero_a;
    uint32_t size_word;
    uint32_t zero_b[10];
};

// The value stored in gauge_header::version.
constexpr uint32_t gauge_header_version = 0x262;

using module_routine = void(GAUGE_CALL*)();

struct linkage_record {
    uint32_t module_id;
    module_routine module_init;
    module_routine module_deinit;
    uint32_t zero[3];
    gauge_header* gauges[2];
};

// Opaque here; only a pointer to it is kept.
struct PANELS;

struct import_table_record {
    uint32_t id;
    PANELS* panels;
    uint32_t end[2];
};

#if GAUGE_HOST_LAYOUT
#pragma pack(pop)
#endif

// Record layouts as the host reads them.
#if GAUGE_HOST_LAYOUT
static_assert(sizeof(point) == 8);
// These asserts compile only for the host layout. A resized or reordered field therefore fails the
// build instead of silently shifting every later offset. module_var adds up as 4 + 8 + 8 + 8 = 28.
static_assert(sizeof(module_var) == 28);
static_assert(offsetof(module_var, token) == 0 && offsetof(module_var, value) == 12);
static_assert(sizeof(failure_row) == 12);
static_assert(sizeof(nonlinearity_row) == 24);
static_assert(offsetof(nonlinearity_row, value) == 8 && offsetof(nonlinearity_row, host) == 16);

// 60 bytes is twelve 4-byte words (eight int32 or uint32 fields and pointers) plus two 8-byte
// points (position and offset) and the 8-byte host_a.
static_assert(sizeof(element_header) == 60);
static_assert(offsetof(element_header, resource_id) == 4);
static_assert(offsetof(element_header, position) == 8);
static_assert(offsetof(element_header, offset) == 24);
static_assert(offsetof(element_header, gauge) == 32);
static_assert(offsetof(element_header, next_element_list) == 40);
static_assert(offsetof(element_header, failure_list) == 44);
static_assert(offsetof(element_header, image_flags) == 48);
static_assert(offsetof(element_header, root_word) == 52);
static_assert(offsetof(element_header, zero) == 56);

static_assert(sizeof(image_record) == 12 && offsetof(image_record, size) == 4);

static_assert(sizeof(static_image_element) == 80);
static_assert(offsetof(static_image_element, image) == 60);

// host begins at 124 and has 25 words, which gives 124 + 100 = 224.
static_assert(sizeof(needle_element) == 224);
static_assert(offsetof(needle_element, var) == 60);
static_assert(offsetof(needle_element, callback) == 88);
static_assert(offsetof(needle_element, second_point) == 104);
static_assert(offsetof(needle_element, table) == 112);
static_assert(offsetof(needle_element, row_count) == 116);
static_assert(offsetof(needle_element, setting) == 120);
static_assert(offsetof(needle_element, host) == 124);

// zero_e begins at 296 and has 4 words, ending the record at 312.
static_assert(sizeof(string_element) == 312);
static_assert(offsetof(string_element, vars) == 60);
static_assert(offsetof(string_element, host) == 144);
static_assert(offsetof(string_element, zero_a) == 176);
static_assert(offsetof(string_element, callback) == 180);
static_assert(offsetof(string_element, text) == 184);
static_assert(offsetof(string_element, box_width) == 192);
static_assert(offsetof(string_element, box_height) == 196);
static_assert(offsetof(string_element, text_colour) == 208);
static_assert(offsetof(string_element, background_colour) == 212);
static_assert(offsetof(string_element, zero_d) == 216);
static_assert(offsetof(string_element, font) == 248);
static_assert(offsetof(string_element, font_weight) == 280);
static_assert(offsetof(string_element, char_set) == 284);
static_assert(offsetof(string_element, format) == 288);
static_assert(offsetof(string_element, char_count) == 292);
static_assert(offsetof(string_element, zero_e) == 296);

static_assert(sizeof(slider_element) == 168);
static_assert(offsetof(slider_element, x_var) == 60);
static_assert(offsetof(slider_element, x_callback) == 88);
static_assert(offsetof(slider_element, x_scale) == 92);
static_assert(offsetof(slider_element, y_var) == 104);
static_assert(offsetof(slider_element, y_callback) == 132);
static_assert(offsetof(slider_element, y_scale) == 136);
static_assert(offsetof(slider_element, host) == 144);

static_assert(sizeof(icon_element) == 136);
static_assert(offsetof(icon_element, var) == 60);
static_assert(offsetof(icon_element, callback) == 88);
static_assert(offsetof(icon_element, picture_count) == 112);
static_assert(offsetof(icon_element, host) == 116);

static_assert(sizeof(moving_image_element) == 248);
static_assert(offsetof(moving_image_element, x_var) == 60);
static_assert(offsetof(moving_image_element, x_callback) == 88);
static_assert(offsetof(moving_image_element, x_min) == 92);
static_assert(offsetof(moving_image_element, x_max) == 100);
static_assert(offsetof(moving_image_element, y_var) == 112);
static_assert(offsetof(moving_image_element, y_callback) == 140);
static_assert(offsetof(moving_image_element, y_min) == 144);
static_assert(offsetof(moving_image_element, y_max) == 152);
static_assert(offsetof(moving_image_element, host) == 160);

static_assert(sizeof(sprite_element) == 320);
static_assert(offsetof(sprite_element, x_var) == 60);
static_assert(offsetof(sprite_element, x_callback) == 88);
static_assert(offsetof(sprite_element, x_scale) == 92);
static_assert(offsetof(sprite_element, y_var) == 100);
static_assert(offsetof(sprite_element, y_callback) == 128);
static_assert(offsetof(sprite_element, y_scale) == 132);
static_assert(offsetof(sprite_element, rotation_var) == 140);
static_assert(offsetof(sprite_element, rotation_callback) == 168);
static_assert(offsetof(sprite_element, rotation_scale) == 172);
static_assert(offsetof(sprite_element, texture_scale_x) == 180);
static_assert(offsetof(sprite_element, texture_scale_y) == 184);
static_assert(offsetof(sprite_element, setting_a) == 188);
static_assert(offsetof(sprite_element, setting_b) == 192);
static_assert(offsetof(sprite_element, host) == 196);

static_assert(sizeof(mouse_rect) == 44);
static_assert(offsetof(mouse_rect, cursor) == 20);
static_assert(offsetof(mouse_rect, help_id) == 24);
static_assert(offsetof(mouse_rect, flags) == 28);
static_assert(offsetof(mouse_rect, key_event) == 32);
static_assert(offsetof(mouse_rect, callback) == 36);
static_assert(offsetof(mouse_rect, zero) == 40);

// zero_b begins at 48 and has 10 words, which gives 88.
static_assert(sizeof(gauge_header) == 88);
static_assert(offsetof(gauge_header, name) == 4);
static_assert(offsetof(gauge_header, element_list) == 8);
static_assert(offsetof(gauge_header, query) == 12);
static_assert(offsetof(gauge_header, kill) == 36);
static_assert(offsetof(gauge_header, zero_a) == 40);
static_assert(offsetof(gauge_header, size_word) == 44);
static_assert(offsetof(gauge_header, zero_b) == 48);

static_assert(sizeof(linkage_record) == 32);
static_assert(offsetof(linkage_record, module_init) == 4);
static_assert(offsetof(linkage_record, module_deinit) == 8);
static_assert(offsetof(linkage_record, gauges) == 24);

static_assert(sizeof(import_table_record) == 16);
static_assert(offsetof(import_table_record, panels) == 4);
#endif
