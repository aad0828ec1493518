// The NAV1 radio: a frequency window, a knob and window zones that tune whole megahertz and
// 50-kilohertz steps without carry, a power switch and an ident switch.
//
// A tuning click changes the gauge's own megahertz and kilohertz words and marks a tune pending;
// the window's string callback sends one tune event per update with the packed BCD frequency and
// then takes its words back from the simulator's NAV1 frequency, so the gauge always follows the
// simulator. Tune and ident events are gated by the power switch and avionics_power; dark_face
// swaps the face for a black one.
#include <cstddef>
#include <iterator>

#include "framework/element_builders.h"
#include "framework/gauge_module.h"
#include "framework/master_block.h"
#include "framework/text_window.h"
#include "platform/win32.h"
#include "vor_receiver_layout.h"

using namespace vor_receiver_layout;
using namespace element_builders;

extern static_image_element face, dark_face, face_overlay;
extern string_element frequency_window;
extern icon_element ident_switch, power_switch;

namespace {

// What the frequency window shows where the word cannot be shown.
constexpr const char* frequency_dashes = "---.--";

// ---- module words ----

int32_t radio_mhz = 108;
int32_t radio_khz = 0;
int32_t tune_pending = 0;
int32_t ident_on = 0;
int32_t radio_power_on = 1;
int32_t frequency_bcd = 0;
int32_t initialize_done = 0;  // the initialize step's once-per-load mark

module_var frequency_var = var_of(frequency_token);
module_var* const registered_variables[] = {&frequency_var};

// Arithmetic in 32 bits that wraps as the machine does: a frequency word far outside any band
// gives a wrapped result, never an overflow.
int32_t wrap(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// ---- conversions ----

int32_t decimal_to_bcd(int32_t n) {
    int64_t q = n / 10000;
    int64_t r = n % 10000;
    return wrap(q * 65536 + (r / 1000) * 4096 + ((r % 1000) / 100) * 256 + ((r % 100) / 10) * 16 + r % 10);
}

int32_t bcd_to_decimal(int32_t b) {
    int64_t q = b / 65536;
    int64_t r = b % 65536;
    return wrap(q * 10000 + (r / 4096) * 1000 + ((r % 4096) / 256) * 100 + ((r % 256) / 16) * 10 + r % 16);
}

bool radio_powered() {
    return radio_power_on != 0 && gauge_powered != 0;
}

void send_tune_event() {
    int32_t n = wrap((int64_t{radio_mhz} - 100) * 100 + radio_khz / 10);
    int32_t bcd = decimal_to_bcd(n);
    if (radio_powered()) {
        panels()->trigger_key_event(tune_event, bcd);
    }
}

void read_frequency_variable() {
    panels()->lookup_var(&frequency_var);
    frequency_bcd = frequency_var.value.i32;
    int32_t d = bcd_to_decimal(frequency_bcd);
    radio_khz = (d % 100) * 10;
    radio_mhz = wrap((int64_t{d} - d % 100) / 100 + 100);
}

// ---- mouse callbacks ----

void tuned() {
    tune_pending = 1;
}

int32_t GAUGE_CALL mhz_down(mouse_position*, uint32_t) {
    radio_mhz = wrap(int64_t{radio_mhz} - 1);
    if (radio_mhz < mhz_lowest) {
        radio_mhz = mhz_highest;
    }
    tuned();
    return 0;
}

int32_t GAUGE_CALL mhz_up(mouse_position*, uint32_t) {
    radio_mhz = wrap(int64_t{radio_mhz} + 1);
    if (radio_mhz > mhz_highest) {
        radio_mhz = mhz_lowest;
    }
    tuned();
    return 0;
}

int32_t GAUGE_CALL khz_down(mouse_position*, uint32_t) {
    radio_khz = wrap(int64_t{radio_khz} - khz_step);
    if (radio_khz < khz_lowest) {
        radio_khz = khz_highest;
    }
    tuned();
    return 0;
}

int32_t GAUGE_CALL khz_up(mouse_position*, uint32_t) {
    radio_khz = wrap(int64_t{radio_khz} + khz_step);
    if (radio_khz > khz_highest) {
        radio_khz = khz_lowest;
    }
    tuned();
    return 0;
}

int32_t GAUGE_CALL power_switch_click(mouse_position*, uint32_t) {
    radio_power_on = radio_power_on == 1 ? 0 : 1;
    return 0;
}

// The lever always moves; while the radio is off or unpowered the simulator's last word is ident
// off.
int32_t GAUGE_CALL ident_switch_click(mouse_position*, uint32_t) {
    if (ident_on == 1) {
        panels()->trigger_key_event(ident_off_event, 0);
        ident_on = 0;
    } else {
        panels()->trigger_key_event(ident_on_event, 0);
        ident_on = 1;
    }
    if (!radio_powered()) {
        panels()->trigger_key_event(ident_off_event, 0);
    }
    return 0;
}

// ---- element callbacks ----

// The window shows the BCD word in hexadecimal, which reads as the decimal frequency; 256 added to
// the megahertz byte supplies the leading 1. A word outside 0 to 0xFFFF would need more than the
// window's six characters, so it shows dashes.
double GAUGE_CALL frequency_window_text(double value) {
    if (tune_pending != 0) {
        tune_pending = 0;
        send_tune_event();
    }
    read_frequency_variable();
    if (frequency_bcd < 0 || frequency_bcd > 0xFFFF) {
        show_dashes(&frequency_window, frequency_dashes);
        return value;
    }
    char text[format_buffer_size];
    wsprintfA(text, "%3x.%02x", frequency_bcd / 256 + 256, frequency_bcd % 256);
    show_text(&frequency_window, text, frequency_dashes);
    return value;
}

double GAUGE_CALL ident_switch_picture(module_var*) {
    return ident_on != 0 ? lever_upright : lever_right;
}

double GAUGE_CALL power_switch_picture(module_var*) {
    return radio_power_on != 0 ? lever_upright : lever_left;
}

// ---- mouse list ----

constinit mouse_rect vor_receiver_mouse[] = {
    whole_gauge_region(help_gauge),
    zone(knob_upper_left, cursor_decrease, click_and_repeat, mhz_down),
    zone(knob_upper_right, cursor_increase, click_and_repeat, mhz_up),
    zone(knob_lower_left, cursor_decrease, click_and_repeat, khz_down),
    zone(knob_lower_right, cursor_increase, click_and_repeat, khz_up),
    zone(window_mhz_left, cursor_decrease, click_and_repeat, mhz_down),
    zone(window_mhz_right, cursor_increase, click_and_repeat, mhz_up),
    zone(window_khz_left, cursor_decrease, click_and_repeat, khz_down),
    zone(window_khz_right, cursor_increase, click_and_repeat, khz_up),
    zone(power_switch_box, cursor_action, mouse_click, power_switch_click),
    zone(ident_switch_box, cursor_action, mouse_click, ident_switch_click),
    region_end,
    list_end,
};
static_assert(std::size(vor_receiver_mouse) == 13);

// ---- element records: one chain in drawing order ----

element_header* after_face[] = {&dark_face.header, nullptr};
element_header* after_dark_face[] = {&frequency_window.header, nullptr};
element_header* after_window[] = {&face_overlay.header, nullptr};
element_header* after_overlay[] = {&ident_switch.header, nullptr};
element_header* after_ident_switch[] = {&power_switch.header, nullptr};

failure_row window_failures[] = {{0, 0, 0}};

constexpr static_image_element picture(int32_t id, element_header** next) {
    return static_image({.id = id, .flags = 1, .next = next});
}

constexpr icon_element switch_icon(place at, element_callback callback, element_header** next) {
    return icon({.id = switch_id, .at = at, .flags = 3, .next = next}, placeholder_token, callback, switch_pictures);
}

constexpr text_style window_style = {.box = window_box,
                                     .text_colour = window_text_colour,
                                     .background_colour = window_background,
                                     .font = window_font,
                                     .font_weight = window_font_weight,
                                     .char_set = window_char_set,
                                     .format = window_format,
                                     .char_count = window_chars};

element_header* roots[] = {&face.header, nullptr};

// ---- initialize and update steps ----

void vor_receiver_initialize_step() {
    if (initialize_done != 0) {
        return;
    }
    read_frequency_variable();
    open_master_block();
    initialize_done = 1;
}

void vor_receiver_update_step() {
    refresh_power_and_lighting(offsetof(master_block, avionics_power), offsetof(master_block, dark_face));
    const bool dark = gauge_night != 0;
    show_element(&dark_face.header, dark);
    show_element(&face.header, !dark);
    show_element(&face_overlay.header, !dark);
}

}  // namespace

constinit static_image_element face = picture(face_id, after_face);
constinit static_image_element dark_face = picture(dark_face_id, after_dark_face);
constinit string_element frequency_window = string_window(
    {.at = window_place, .next = after_window, .failures = window_failures}, window_style,
    {.tokens = {window_tokens[0], window_tokens[1], window_tokens[2]}, .callback = frequency_window_text});
constinit static_image_element face_overlay = picture(face_overlay_id, after_overlay);
constinit icon_element ident_switch = switch_icon(ident_switch_place, ident_switch_picture, after_ident_switch);
constinit icon_element power_switch = switch_icon(power_switch_place, power_switch_picture, nullptr);

gauge_header module_gauge_header = gauge_header_of("vor_receiver", roots, size_word);

const gauge_definition module_gauge = {vor_receiver_mouse,
                                       registered_variables,
                                       1,
                                       vor_receiver_initialize_step,
                                       vor_receiver_update_step,
                                       nullptr,
                                       nullptr};
