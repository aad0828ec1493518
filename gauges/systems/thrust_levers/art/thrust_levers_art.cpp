// Pictures of the throttle quadrant: the quadrant with its scales, slots, switch wells and
// placards, the four lever knobs, the speed brake and flap handles, the fuel control switch in RUN
// and CUTOFF, the parking brake handle stowed and pulled, and the lit TO/GA lamp.
//
// Every scale mark stands where the handle's grip line lands for that position: the element's
// place plus half the handle's height plus the position times the slider's scale.
#include <cmath>
#include <cstring>
#include <string>

#include "art/generator.h"
#include "gauges/systems/thrust_levers/thrust_levers_layout.h"

using namespace thrust_levers_layout;

namespace {

struct colour {
    uint8_t r, g, b;
};

// Pure black is see-through where a picture's element asks for it; what must show dark uses
// near-black.
constexpr colour clear = {0, 0, 0};
constexpr colour ink = {8, 8, 8};
constexpr colour panel = {58, 60, 64};
constexpr colour groove = {22, 23, 26};
constexpr colour marking = {235, 235, 225};
constexpr colour metal = {190, 192, 196};
constexpr colour metal_dark = {120, 122, 128};
constexpr colour knob_face = {215, 215, 210};
constexpr colour brake_red = {200, 40, 35};
constexpr colour lamp_lit = {90, 230, 110};

void fill(art::picture& p, int x, int y, int w, int h, colour c) {
    p.fill_rect(x, y, w, h, c.r, c.g, c.b);
}

// A 5x7 face for the legends; one string of seven rows of five cells per character.
const char* glyph(char c) {
    switch (c) {
        case 'A':
            return " ### #   ##   #######   ##   ##   #";
        case 'B':
            return "#### #   ##   ##### #   ##   ##### ";
        case 'C':
            return " ### #   ##    #    #    #   # ### ";
        case 'D':
            return "#### #   ##   ##   ##   ##   ##### ";
        case 'E':
            return "######    #    #### #    #    #####";
        case 'F':
            return "######    #    #### #    #    #    ";
        case 'G':
            return " ### #   ##    # ####   ##   # ####";
        case 'I':
            return " ###   #    #    #    #    #   ### ";
        case 'K':
            return "#   ##  # # #  ##   # #  #  # #   #";
        case 'L':
            return "#    #    #    #    #    #    #####";
        case 'M':
            return "#   ### ### # ##   ##   ##   ##   #";
        case 'N':
            return "#   ###  ## # ##  ###   ##   ##   #";
        case 'O':
            return " ### #   ##   ##   ##   ##   # ### ";
        case 'P':
            return "#### #   ##   ##### #    #    #    ";
        case 'R':
            return "#### #   ##   ##### # #  #  # #   #";
        case 'S':
            return " #####    #     ###     #    ##### ";
        case 'T':
            return "#####  #    #    #    #    #    #  ";
        case 'U':
            return "#   ##   ##   ##   ##   ##   # ### ";
        case 'W':
            return "#   ##   ##   ## # ## # ### ###   #";
        case '0':
            return " ### #   ##  ### # ###  ##   # ### ";
        case '1':
            return "  #   ##    #    #    #    #   ### ";
        case '2':
            return " ### #   #    #   #   #   #   #####";
        case '3':
            return "#####   #   #     #     ##   # ### ";
        case '4':
            return "   #   ##  # # #  # #####   #    # ";
        case '5':
            return "######    ####     #    ##   # ### ";
        case '/':
            return "    #    #   #   #   #   #    #    ";
        default:
            return nullptr;
    }
}

constexpr int glyph_width = 5;
constexpr int glyph_height = 7;

int text_width(const std::string& s, int scale) {
    return static_cast<int>(s.size()) * (glyph_width + 1) * scale - scale;
}

void text(art::picture& p, int x, int y, const std::string& s, colour c, int scale = 1) {
    for (char ch : s) {
        if (const char* g = glyph(ch)) {
            int cells = static_cast<int>(std::strlen(g));
            for (int i = 0; i < cells && i < glyph_width * glyph_height; ++i) {
                if (g[i] == '#') {
                    fill(p, x + (i % glyph_width) * scale, y + (i / glyph_width) * scale, scale, scale, c);
                }
            }
        }
        x += (glyph_width + 1) * scale;
    }
}

void centred_text(art::picture& p, int centre_x, int y, const std::string& s, colour c, int scale = 1) {
    text(p, centre_x - text_width(s, scale) / 2, y, s, c, scale);
}

void frame(art::picture& p, int x, int y, int w, int h, colour c) {
    fill(p, x, y, w, 1, c);
    fill(p, x, y + h - 1, w, 1, c);
    fill(p, x, y, 1, h, c);
    fill(p, x + w - 1, y, 1, h, c);
}

// Where a handle's grip line lands on the gauge for a position of its source.
int grip_line(place at, size handle, double scale, double position) {
    return at.y + handle.height / 2 + static_cast<int>(std::lround(position * scale));
}

// ---- the quadrant ----

void draw_speed_brake_scale(art::picture& p) {
    const int slot_x = speed_brake_place.x + speed_brake_handle_size.width / 2 - 4;
    const int down = grip_line(speed_brake_place, speed_brake_handle_size, speed_brake_scale, 0);
    const int up = grip_line(speed_brake_place, speed_brake_handle_size, speed_brake_scale, position_full);
    fill(p, slot_x, down - 10, 8, up - down + 20, groove);
    const struct {
        const char* legend;
        double position;
    } marks[] = {{"DOWN", 0}, {"ARM", speed_brake_armed_position}, {"UP", position_full}};
    const int tick_x = speed_brake_place.x + speed_brake_handle_size.width;
    for (const auto& m : marks) {
        int y = grip_line(speed_brake_place, speed_brake_handle_size, speed_brake_scale, m.position);
        fill(p, tick_x - 6, y, 8, 2, marking);
        text(p, tick_x + 4, y - glyph_height / 2, m.legend, marking);
    }
}

// The lever knob's middle row; the shaft hangs below it.
constexpr int lever_knob_top = 2;
constexpr int lever_knob_height = 22;
constexpr int lever_knob_centre = lever_knob_top + lever_knob_height / 2;

void draw_lever_slots(art::picture& p) {
    const int top = lever_place[0].y + static_cast<int>(std::lround(position_full * lever_scale));
    const int base = lever_place[0].y + lever_knob_size.height;
    for (const place& at : lever_place) {
        const int centre = at.x + lever_knob_size.width / 2;
        fill(p, centre - 5, top + 6, 10, base - top - 6, groove);
        // the base position, where reverse begins
        fill(p, centre - 12, at.y + lever_knob_centre, 24, 1, metal_dark);
    }
}

void draw_flap_scale(art::picture& p) {
    const int centre = flap_place.x + flap_handle_size.width / 2;
    const int first = grip_line(flap_place, flap_handle_size, flap_scale, flap_lever_positions[0]);
    const int last = grip_line(flap_place, flap_handle_size, flap_scale, flap_lever_positions[6]);
    fill(p, centre - 4, first - 8, 8, last - first + 16, groove);
    for (int i = 0; i < 7; ++i) {
        int y = grip_line(flap_place, flap_handle_size, flap_scale, flap_lever_positions[i]);
        fill(p, flap_place.x - 6, y, 8, 2, marking);
        std::string legend = flap_marks[i];
        text(p, flap_place.x - 9 - text_width(legend, 1), y - glyph_height / 2, legend, marking);
    }
    centred_text(p, flap_place.x + flap_handle_size.width / 2, 4, "FLAPS", marking);
}

void draw_fuel_wells(art::picture& p) {
    for (const place& at : fuel_switch_place) {
        const int centre = at.x + fuel_switch_size.width / 2;
        fill(p, at.x - 2, at.y - 2, fuel_switch_size.width + 4, fuel_switch_size.height + 2, groove);
        centred_text(p, centre, at.y - 2 - glyph_height - 1, "RUN", marking);
        // the lowest rows of the quadrant, right under the switch
        centred_text(p, centre, at.y + fuel_switch_size.height + 1, "CUTOFF", marking);
    }
    // the placard beside the last well
    const int x = fuel_switch_place[3].x + fuel_switch_size.width + 10;
    text(p, x, fuel_switch_place[3].y + 8, "FUEL", marking);
    text(p, x, fuel_switch_place[3].y + 18, "CONTROL", marking);
}

void draw_parking_placard(art::picture& p) {
    const int x = 2;
    const int y = parking_brake_place.y + 6;
    text(p, x, y, "PARKING", marking);
    text(p, x, y + 10, "BRAKE", marking);
    text(p, x, y + 20, "PULL", brake_red);
    fill(p, parking_brake_place.x - 2, parking_brake_place.y - 2, parking_brake_pulled_size.width + 4, 6, groove);
}

void draw_toga_button(art::picture& p) {
    const int x = toga_lamp_place.x - 3;
    const int y = toga_lamp_place.y - 3;
    fill(p, x, y, toga_lamp_size.width + 6, toga_lamp_size.height + 6, metal_dark);
    fill(p, toga_lamp_place.x, toga_lamp_place.y, toga_lamp_size.width, toga_lamp_size.height, ink);
    centred_text(p, toga_lamp_place.x + toga_lamp_size.width / 2, toga_lamp_place.y + 5, "TO/GA", groove);
}

art::picture quadrant() {
    art::picture p(gauge_size.width, gauge_size.height, panel.r, panel.g, panel.b);
    frame(p, 0, 0, gauge_size.width, gauge_size.height, ink);
    draw_speed_brake_scale(p);
    draw_lever_slots(p);
    draw_flap_scale(p);
    draw_fuel_wells(p);
    draw_parking_placard(p);
    draw_toga_button(p);
    return p;
}

// ---- handles and switches (pure black around them is see-through) ----

art::picture lever_knob(int number) {
    art::picture p(lever_knob_size.width, lever_knob_size.height, clear.r, clear.g, clear.b);
    const int w = lever_knob_size.width;
    fill(p, w / 2 - 3, lever_knob_centre, 6, lever_knob_size.height - lever_knob_centre, metal_dark);  // shaft
    fill(p, 0, lever_knob_top, w, lever_knob_height, knob_face);
    frame(p, 0, lever_knob_top, w, lever_knob_height, metal_dark);
    centred_text(p, w / 2, lever_knob_centre - glyph_height, std::to_string(number), ink, 2);
    return p;
}

art::picture speed_brake_handle() {
    art::picture p(speed_brake_handle_size.width, speed_brake_handle_size.height, clear.r, clear.g, clear.b);
    const int w = speed_brake_handle_size.width;
    const int grip = speed_brake_handle_size.height / 2;
    fill(p, w / 2 - 4, grip, 8, speed_brake_handle_size.height - grip, metal_dark);
    fill(p, 0, grip - 7, w, 14, metal);
    fill(p, 0, grip - 1, w, 2, ink);  // grip line
    return p;
}

art::picture flap_handle() {
    art::picture p(flap_handle_size.width, flap_handle_size.height, clear.r, clear.g, clear.b);
    const int w = flap_handle_size.width;
    const int grip = flap_handle_size.height / 2;
    fill(p, w / 2 - 3, 0, 6, flap_handle_size.height, metal_dark);
    fill(p, 0, grip - 8, w, 16, knob_face);
    frame(p, 0, grip - 8, w, 16, metal_dark);
    fill(p, 0, grip - 1, w, 2, ink);  // grip line
    return p;
}

// The switch in its well: the knob up (RUN) or down (CUTOFF).
art::picture fuel_switch(bool run) {
    art::picture p(fuel_switch_size.width, fuel_switch_size.height, groove.r, groove.g, groove.b);
    const int w = fuel_switch_size.width;
    const int h = fuel_switch_size.height;
    const int knob_top = run ? 2 : h - 18;
    fill(p, w / 2 - 2, run ? 10 : h / 2, 4, h / 2 - 8, metal_dark);  // toggle stem from the pivot
    fill(p, w / 2 - 3, h / 2 - 3, 6, 6, metal_dark);                 // pivot
    fill(p, 2, knob_top, w - 4, 16, metal);
    frame(p, 2, knob_top, w - 4, 16, metal_dark);
    return p;
}

// The T-handle: stowed in its slot, or pulled out (wider, lower, showing its red collar).
art::picture parking_brake_handle(bool pulled) {
    size s = pulled ? parking_brake_pulled_size : parking_brake_stowed_size;
    art::picture p(s.width, s.height, clear.r, clear.g, clear.b);
    const int grip_top = pulled ? 26 : 4;
    fill(p, s.width / 2 - 2, 0, 4, grip_top, metal_dark);  // shaft above the grip
    fill(p, 0, grip_top, s.width, 14, brake_red);
    frame(p, 0, grip_top, s.width, 14, ink);
    fill(p, s.width / 2 - 3, grip_top + 14, 6, s.height - grip_top - 14, pulled ? brake_red : metal_dark);
    return p;
}

art::picture toga_lamp() {
    art::picture p(toga_lamp_size.width, toga_lamp_size.height, lamp_lit.r, lamp_lit.g, lamp_lit.b);
    centred_text(p, toga_lamp_size.width / 2, 5, "TO/GA", ink);
    return p;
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
    out.add(toga_lamp_id, toga_lamp());
}

}  // namespace

ART_MODULE("thrust_levers", draw_thrust_levers);
