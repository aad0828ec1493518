// Pictures of the throttle quadrant: the quadrant with its scales, slots, switch wells and
// placards, the four lever knobs, the speed brake and flap handles, the fuel control switch in RUN
// and CUTOFF, the parking brake handle stowed and pulled, and the lit TO/GA lamp.
//
// Every scale mark stands where the handle's grip line lands for that position: the element's
// place plus half the handle's height plus the position times the slider's scale. Each handle's
// grip line covers the two pixel rows either side of its middle, and so does each mark. The
// quadrant has no night pictures: it is drawn in the day scheme.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "art/generator.h"
#include "art/kit.h"
#include "gauges/systems/thrust_levers/thrust_levers_layout.h"

using namespace thrust_levers_layout;

namespace {

const art::palette::scheme& scheme = art::palette::day;

constexpr art::rgb slot_floor = {20, 21, 24};             // the inside of slots and wells
constexpr art::rgb lever_knob_colour = {92, 96, 104};     // thrust lever knobs, white numbers
constexpr art::rgb speed_brake_colour = {150, 152, 158};  // the speed brake grip
constexpr art::rgb flap_handle_colour = {214, 214, 206};  // the flap handle's block
constexpr art::rgb fuel_knob_colour = {176, 178, 184};    // the fuel control switch's knob
constexpr art::rgb shaft_light = {176, 178, 184};         // the lit middle of a round shaft
constexpr art::rgb lamp_lit = {96, 232, 120};             // the TO/GA lamp's glass, lit
constexpr art::rgb lamp_dark = {30, 44, 34};              // and dark
constexpr art::rgb lamp_dark_legend = {92, 108, 96};

// ---- pieces shared by the pictures ----

// Lays a finished picture onto a canvas at (x, y); its key pixels stay out.
void lay(cairo_t* cr, const art::picture& part, double x, double y) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, part.width, part.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int row = 0; row < part.height; ++row) {
        auto* pixels = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(row) * static_cast<size_t>(stride));
        for (int column = 0; column < part.width; ++column) {
            art::rgb c = part.at(column, row);
            pixels[column] = c == art::palette::key ? 0u : 0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_save(cr);
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void box(cairo_t* cr, double x, double y, double w, double h, art::rgb colour) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    art::set_colour(cr, colour);
    cairo_fill(cr);
}

// A slot or well sunk into the face: dark inside, its lower and right edges catching the light.
void recess(cairo_t* cr, double x, double y, double w, double h, double radius) {
    art::rounded_rect(cr, x, y, w, h, radius);
    art::set_colour(cr, scheme.bezel_light);
    cairo_fill(cr);
    art::rounded_rect(cr, x, y, w - 1, h - 1, radius);
    art::set_colour(cr, scheme.bezel_dark);
    cairo_fill(cr);
    art::rounded_rect(cr, x + 1, y + 1, w - 2, h - 2, std::max(0.0, radius - 1));
    art::set_colour(cr, slot_floor);
    cairo_fill(cr);
}

// A round shaft seen from above, running down from y0 to y1, lit along its middle.
void shaft(cairo_t* cr, double cx, double y0, double y1, double half_width) {
    cairo_pattern_t* shade = cairo_pattern_create_linear(cx - half_width, 0, cx + half_width, 0);
    auto stop = [shade](double at, art::rgb c) {
        cairo_pattern_add_color_stop_rgb(shade, at, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0.0, scheme.bezel_dark);
    stop(0.4, shaft_light);
    stop(1.0, scheme.hub);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - half_width, y0, 2 * half_width, y1 - y0);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

// The dark line across a handle's grip, on the two rows either side of y.
void grip_line_across(cairo_t* cr, double x, double w, double y) {
    box(cr, x, y - 1, w, 2, art::palette::near_black);
}

void legend(cairo_t* cr, const std::string& text, double cx, double cy, double size, art::rgb colour,
            art::font f = art::font::sans_bold) {
    art::text_centred(cr, f, size, text, cx, cy, colour);
}

// A legend whose ink ends at x.
void legend_ending_at(cairo_t* cr, const std::string& text, double x, double cy, double size) {
    art::ink_box ink = art::measure(art::font::sans_bold, size, text);
    legend(cr, text, x - ink.width / 2, cy, size, scheme.panel_text);
}

// A legend whose ink starts at x.
void legend_starting_at(cairo_t* cr, const std::string& text, double x, double cy, double size, art::rgb colour,
                        art::font f = art::font::sans_bold) {
    art::ink_box ink = art::measure(f, size, text);
    legend(cr, text, x + ink.width / 2, cy, size, colour, f);
}

// Where a handle's grip line lands on the gauge for a position of its source.
int grip_line(place at, size handle, double scale, double position) {
    return at.y + handle.height / 2 + static_cast<int>(std::lround(position * scale));
}

// The TO/GA lamp's cell: lit as its own picture, dark on the face under it.
art::picture toga_cell(bool lit) {
    return art::caption_cell(toga_lamp_size.width, toga_lamp_size.height, {"TO/GA"}, lit ? lamp_lit : lamp_dark,
                             lit ? art::palette::near_black : lamp_dark_legend, scheme.bezel_dark, 1,
                             art::font::condensed_bold, 8);
}

// ---- the quadrant ----

void draw_speed_brake_scale(cairo_t* cr) {
    const double centre = speed_brake_place.x + speed_brake_handle_size.width / 2.0;
    const int down = grip_line(speed_brake_place, speed_brake_handle_size, speed_brake_scale, 0);
    const int up = grip_line(speed_brake_place, speed_brake_handle_size, speed_brake_scale, position_full);
    recess(cr, centre - 5, down - 10, 10, up - down + 20, 3);
    legend(cr, "SPEED BRAKE", centre, 12, 8, scheme.panel_text);
    const struct {
        const char* legend;
        double position;
    } marks[] = {{"DOWN", 0}, {"ARM", speed_brake_armed_position}, {"UP", position_full}};
    const int tick_x = speed_brake_place.x + speed_brake_handle_size.width;
    for (const auto& m : marks) {
        const int y = grip_line(speed_brake_place, speed_brake_handle_size, speed_brake_scale, m.position);
        box(cr, tick_x - 4, y - 1, 10, 2, scheme.panel_text);
        legend_starting_at(cr, m.legend, tick_x + 9, y, 8, scheme.panel_text);
    }
}

// The lever knob's block; the shaft hangs below its middle row.
constexpr int lever_knob_top = 2;
constexpr int lever_knob_height = 22;
constexpr int lever_knob_centre = lever_knob_top + lever_knob_height / 2;

void draw_lever_slots(cairo_t* cr) {
    const int top = lever_place[0].y + static_cast<int>(std::lround(position_full * lever_scale));
    const int base = lever_place[0].y + lever_knob_size.height;
    for (const place& at : lever_place) {
        const double centre = at.x + lever_knob_size.width / 2.0;
        recess(cr, centre - 5, top + 6, 10, base - top - 6, 3);
        // the base position, where reverse begins
        box(cr, centre - 13, at.y + lever_knob_centre - 1, 7, 2, scheme.panel_text);
        box(cr, centre + 6, at.y + lever_knob_centre - 1, 7, 2, scheme.panel_text);
    }
}

void draw_flap_scale(cairo_t* cr) {
    const double centre = flap_place.x + flap_handle_size.width / 2.0;
    const int first = grip_line(flap_place, flap_handle_size, flap_scale, flap_lever_positions[0]);
    const int last = grip_line(flap_place, flap_handle_size, flap_scale, flap_lever_positions[6]);
    recess(cr, centre - 5, first - 8, 10, last - first + 16, 3);
    for (int i = 0; i < 7; ++i) {
        const int y = grip_line(flap_place, flap_handle_size, flap_scale, flap_lever_positions[i]);
        box(cr, flap_place.x - 7, y - 1, 9, 2, scheme.panel_text);
        legend_ending_at(cr, flap_marks[i], flap_place.x - 11, y, 9);
    }
    legend(cr, "FLAPS", centre, 12, 8, scheme.panel_text);
}

void draw_fuel_wells(cairo_t* cr) {
    for (const place& at : fuel_switch_place) {
        const double centre = at.x + fuel_switch_size.width / 2.0;
        recess(cr, at.x - 2, at.y - 2, fuel_switch_size.width + 4, fuel_switch_size.height + 3, 2);
        legend(cr, "RUN", centre, at.y - 7, 7, scheme.panel_text);
        // the lowest rows of the quadrant, right under the switch
        legend(cr, "CUTOFF", centre, at.y + fuel_switch_size.height + 3.6, 6, scheme.panel_text,
               art::font::condensed_bold);
    }
    // the placard beside the last well
    const double x = fuel_switch_place[3].x + fuel_switch_size.width + 8;
    legend_starting_at(cr, "FUEL", x, fuel_switch_place[3].y + 14, 8, scheme.panel_text);
    legend_starting_at(cr, "CONTROL", x, fuel_switch_place[3].y + 26, 8, scheme.panel_text);
}

void draw_parking_placard(cairo_t* cr) {
    const double x = 5;
    const double y = parking_brake_place.y + 10;
    legend_starting_at(cr, "PARKING", x, y, 8, scheme.panel_text, art::font::condensed_bold);
    legend_starting_at(cr, "BRAKE", x, y + 11, 8, scheme.panel_text, art::font::condensed_bold);
    legend_starting_at(cr, "PULL", x, y + 22, 8, scheme.red, art::font::condensed_bold);
    // the slot the handle's shaft comes out of
    recess(cr, parking_brake_place.x - 2, parking_brake_place.y - 3, parking_brake_pulled_size.width + 4, 7, 2);
}

void draw_toga_button(cairo_t* cr) {
    art::rounded_rect(cr, toga_lamp_place.x - 4, toga_lamp_place.y - 4, toga_lamp_size.width + 8,
                      toga_lamp_size.height + 8, 3);
    art::set_colour(cr, scheme.bezel_light);
    cairo_fill(cr);
    art::rounded_rect(cr, toga_lamp_place.x - 3, toga_lamp_place.y - 3, toga_lamp_size.width + 6,
                      toga_lamp_size.height + 6, 2);
    art::set_colour(cr, scheme.frame);
    cairo_fill(cr);
    lay(cr, toga_cell(false), toga_lamp_place.x, toga_lamp_place.y);
}

art::picture quadrant() {
    art::canvas c(gauge_size.width, gauge_size.height);
    cairo_t* cr = c.cr();
    art::frame_box(cr, 0, 0, gauge_size.width, gauge_size.height, 0, 2, scheme.panel, scheme.bezel_dark);
    for (double x : {7.0, gauge_size.width - 7.0}) {
        for (double y : {7.0, gauge_size.height - 7.0}) {
            art::screw(cr, x, y, 3, scheme);
        }
    }
    draw_speed_brake_scale(cr);
    draw_lever_slots(cr);
    draw_flap_scale(cr);
    draw_fuel_wells(cr);
    draw_parking_placard(cr);
    draw_toga_button(cr);
    return c.finish();
}

// ---- handles and switches (the key around them is see-through) ----

art::picture lever_knob(int number) {
    art::canvas c(lever_knob_size.width, lever_knob_size.height);
    cairo_t* cr = c.cr();
    const double w = lever_knob_size.width;
    shaft(cr, w / 2, lever_knob_centre, lever_knob_size.height, 3.5);
    lay(cr, art::lever_knob(lever_knob_size.width, lever_knob_height, lever_knob_colour, "", scheme), 0,
        lever_knob_top);
    legend(cr, std::to_string(number), w / 2, lever_knob_top + lever_knob_height / 2.0, 14, scheme.marking);
    return c.finish();
}

art::picture speed_brake_handle() {
    art::canvas c(speed_brake_handle_size.width, speed_brake_handle_size.height);
    cairo_t* cr = c.cr();
    const int w = speed_brake_handle_size.width;
    const int grip = speed_brake_handle_size.height / 2;
    shaft(cr, w / 2.0, grip, speed_brake_handle_size.height, 4.5);
    lay(cr, art::lever_knob(w, 14, speed_brake_colour, "", scheme), 0, grip - 7);
    grip_line_across(cr, 2, w - 4, grip);
    return c.finish();
}

art::picture flap_handle() {
    art::canvas c(flap_handle_size.width, flap_handle_size.height);
    cairo_t* cr = c.cr();
    const int w = flap_handle_size.width;
    const int grip = flap_handle_size.height / 2;
    shaft(cr, w / 2.0, 0, flap_handle_size.height, 3.5);
    lay(cr, art::lever_knob(w, 16, flap_handle_colour, "", scheme), 0, grip - 8);
    grip_line_across(cr, 2, w - 4, grip);
    return c.finish();
}

// The switch in its well: the knob up (RUN) or down (CUTOFF).
art::picture fuel_switch(bool run) {
    art::canvas c(fuel_switch_size.width, fuel_switch_size.height);
    cairo_t* cr = c.cr();
    const double w = fuel_switch_size.width;
    const double h = fuel_switch_size.height;
    box(cr, 0, 0, w, h, slot_floor);
    const double pivot = h / 2;
    const double knob_height = 13;
    const double knob_top = run ? 3 : h - 3 - knob_height;
    // the bat from the pivot to the knob, the bushing over its root, then the knob
    if (run) {
        shaft(cr, w / 2, knob_top + knob_height / 2, pivot, 2.5);
    } else {
        shaft(cr, w / 2, pivot, knob_top + knob_height / 2, 2.5);
    }
    art::disc(cr, w / 2, pivot, 4.5, scheme.bezel_dark);
    art::disc(cr, w / 2, pivot, 3, scheme.hub_rim);
    lay(cr, art::lever_knob(fuel_switch_size.width - 4, static_cast<int>(knob_height), fuel_knob_colour, "", scheme), 2,
        knob_top);
    box(cr, 5, knob_top + 6, w - 10, 1, scheme.bezel_dark);  // the knob's ridge
    return c.finish();
}

// The T-handle: stowed in its slot, or pulled out (wider, lower, showing its red collar).
art::picture parking_brake_handle(bool pulled) {
    const size s = pulled ? parking_brake_pulled_size : parking_brake_stowed_size;
    art::canvas c(s.width, s.height);
    cairo_t* cr = c.cr();
    const int grip_top = pulled ? 26 : 4;
    const double cx = s.width / 2.0;
    shaft(cr, cx, 0, grip_top + 7, 2.5);
    if (pulled) {
        art::rounded_rect(cr, cx - 3.5, grip_top + 7, 7, s.height - grip_top - 7, 2);
        art::set_colour(cr, scheme.red);
        cairo_fill(cr);
    } else {
        shaft(cr, cx, grip_top + 7, s.height, 3.5);
    }
    lay(cr, art::lever_knob(s.width, 14, scheme.red, "", scheme), 0, grip_top);
    return c.finish();
}

void draw_thrust_levers(art::module_pictures& out) {
    out.add(background_id, quadrant());
    for (int n = 0; n < 4; ++n) {
        out.add(lever_knob_id[n], lever_knob(n + 1));
    }
    out.add(speed_brake_handle_id, speed_brake_handle());
    out.add(flap_handle_id, flap_handle());
    out.add(fuel_switch_run_id, fuel_switch(true));
    out.add(fuel_switch_cutoff_id, fuel_switch(false));
    out.add(parking_brake_stowed_id, parking_brake_handle(false));
    out.add(parking_brake_pulled_id, parking_brake_handle(true));
    out.add(toga_lamp_id, toga_cell(true));
}

}  // namespace

ART_MODULE("thrust_levers", draw_thrust_levers);
