// Pictures of the landing-gear panel: the face with its three lamp housings, flap-limit placard and
// LANDING GEAR lever slot, the dark face, the lever knob in white and in red, and the three lamps
// lit green and lit red.
//
// The UP, OFF and DN marks stand where the knob's centre lands for those lever positions: the
// knob's place plus half its height plus the position times the slider's scale.
//
// The dark face is painted near-black rather than pure black: its element is drawn with black
// see-through, and a pure black face would show nothing at all. Only the lever slot shows on it,
// so the knob still runs in its slot when the face goes dark.
#include <cmath>
#include <string>
#include <vector>

#include "art/generator.h"
#include "art/kit.h"
#include "gauges/systems/undercarriage_panel/undercarriage_panel_layout.h"

using namespace undercarriage_panel_layout;

namespace {

const art::palette::scheme& s = art::palette::day;

constexpr art::rgb lamp_bezel{70, 70, 74};
constexpr art::rgb lamp_legend{7, 7, 7};
constexpr art::rgb lit_green{60, 220, 90};
constexpr art::rgb lit_red{225, 36, 30};
constexpr art::rgb unlit_glass{34, 36, 34};
constexpr art::rgb unlit_legend{96, 98, 96};
constexpr art::rgb slot{14, 14, 16};
constexpr art::rgb wheel_white{226, 226, 222};
constexpr art::rgb wheel_red{210, 32, 28};
constexpr art::rgb stem{150, 152, 158};

// The knob's centre on the face for a lever position.
double knob_centre_y(double position) {
    return art::at(knob_place.y) + knob_size.height / 2.0 + position * lever_scale;
}
double knob_centre_x() {
    return knob_place.x + knob_size.width / 2.0;
}

std::vector<std::string> legend_of(int32_t lamp_id) {
    if (lamp_id == gear_open_lamp_id) {
        return {"GEAR", "OPEN"};
    }
    if (lamp_id == gear_closed_lamp_id) {
        return {"GEAR", "CLOSED"};
    }
    return {"GEAR"};
}

art::picture lamp(int32_t lamp_id, art::rgb glass, art::rgb legend) {
    return art::caption_cell(lamp_size.width, lamp_size.height, legend_of(lamp_id), glass, legend, lamp_bezel, 1,
                             art::font::condensed_bold, legend_of(lamp_id).size() == 1 ? 8.0 : 5.6);
}

void blit(art::picture& onto, const art::picture& p, place at) {
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            onto.set(at.x + x, at.y + y, p.at(x, y));
        }
    }
}

void lever_slot(cairo_t* cr) {
    const double top = knob_centre_y(lever_up) - 8;
    const double bottom = knob_centre_y(lever_down) + 8;
    art::rounded_rect(cr, knob_centre_x() - 5, top, 10, bottom - top, 4);
    art::set_colour(cr, slot);
    cairo_fill(cr);
}

art::picture face() {
    art::canvas c(face_size.width, face_size.height);
    cairo_t* cr = c.cr();
    // A bevelled flat panel.
    cairo_rectangle(cr, 0, 0, face_size.width, face_size.height);
    art::set_colour(cr, s.bezel_dark);
    cairo_fill(cr);
    cairo_rectangle(cr, 1, 1, face_size.width - 2, face_size.height - 2);
    art::set_colour(cr, s.bezel_light);
    cairo_fill(cr);
    cairo_rectangle(cr, 2, 2, face_size.width - 4, face_size.height - 4);
    art::set_colour(cr, s.panel);
    cairo_fill(cr);
    // Lamp block caption.
    art::text_centred(cr, art::font::sans_bold, 7.5, "GEAR", face_size.width / 2.0, 18, s.panel_text);
    // Flap-limit placard.
    const double px = 14, py = 76, pw = face_size.width - 28, ph = 40;
    art::frame_box(cr, px, py, pw, ph, 2, 1, s.face, s.frame);
    art::text_centred(cr, art::font::condensed_bold, 7, "FLAP LIMIT SPEEDS", face_size.width / 2.0, py + 8,
                      s.panel_text);
    const char* lines[] = {"1-5  240 KT   15  220 KT", "20  210 KT   25  190 KT", "30  165 KT"};
    for (int i = 0; i < 3; ++i) {
        art::text_centred(cr, art::font::condensed, 6.5, lines[i], face_size.width / 2.0, py + 17 + 8.5 * i,
                          s.dim_marking);
    }
    // LANDING GEAR, the slot and its marks.
    art::text_centred(cr, art::font::sans_bold, 8, "LANDING GEAR", face_size.width / 2.0, 125, s.panel_text);
    lever_slot(cr);
    const struct {
        const char* legend;
        double position;
    } marks[] = {{"UP", lever_up}, {"OFF", lever_off}, {"DN", lever_down}};
    for (const auto& m : marks) {
        const double y = knob_centre_y(m.position);
        cairo_rectangle(cr, knob_place.x - 12, y - 1, 9, 2);
        cairo_rectangle(cr, knob_place.x + knob_size.width + 3, y - 1, 9, 2);
        art::set_colour(cr, s.panel_text);
        cairo_fill(cr);
        art::text_centred(cr, art::font::sans_bold, 9, m.legend, knob_place.x - 26, y, s.panel_text);
    }
    art::screw(cr, 8, 8, 3.5, s);
    art::screw(cr, face_size.width - 8, 8, 3.5, s);
    art::screw(cr, 8, face_size.height - 8, 3.5, s);
    art::screw(cr, face_size.width - 8, face_size.height - 8, 3.5, s);
    art::picture p = c.finish();
    // The unlit lamp housings, each where its lamp's pictures cover it exactly.
    blit(p, lamp(gear_lamp_id, unlit_glass, unlit_legend), gear_lamp_place);
    blit(p, lamp(gear_open_lamp_id, unlit_glass, unlit_legend), gear_open_lamp_place);
    blit(p, lamp(gear_closed_lamp_id, unlit_glass, unlit_legend), gear_closed_lamp_place);
    return p;
}

art::picture dark_face() {
    art::canvas c(face_size.width, face_size.height);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, face_size.width, face_size.height);
    art::set_colour(cr, art::palette::near_black);
    cairo_fill(cr);
    lever_slot(cr);
    return c.finish();
}

// The gear handle seen from the side: a stem the height of the picture and the wheel-shaped knob
// on it, centred where the face's marks expect the knob's centre.
art::picture knob(art::rgb wheel) {
    art::canvas c(knob_size.width, knob_size.height);
    cairo_t* cr = c.cr();
    const double cx = knob_size.width / 2.0;
    const double cy = knob_size.height / 2.0;
    cairo_rectangle(cr, cx - 3, 0, 6, knob_size.height);
    art::set_colour(cr, stem);
    cairo_fill(cr);
    art::rounded_rect(cr, 0.5, cy - 12, knob_size.width - 1, 24, 7);
    art::set_colour(cr, art::palette::near_black);
    cairo_fill(cr);
    art::rounded_rect(cr, 1.5, cy - 11, knob_size.width - 3, 22, 6);
    art::set_colour(cr, wheel);
    cairo_fill(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_rectangle(cr, 3, cy + 4 * i - 0.5, knob_size.width - 6, 1);
    }
    art::set_colour(cr, art::rgb{static_cast<uint8_t>(wheel.r * 3 / 5), static_cast<uint8_t>(wheel.g * 3 / 5),
                                 static_cast<uint8_t>(wheel.b * 3 / 5)});
    cairo_fill(cr);
    return c.finish();
}

void draw_undercarriage_panel(art::module_pictures& out) {
    out.add(face_id, face());
    out.add(dark_face_id, dark_face());
    out.add(lever_knob_id, knob(wheel_white));
    out.add(red_lever_knob_id, knob(wheel_red));
    for (int32_t id : {gear_lamp_id, gear_open_lamp_id, gear_closed_lamp_id}) {
        out.add(id, lamp(id, lit_green, lamp_legend));
        out.add(id + red_picture_offset, lamp(id, lit_red, lamp_legend));
    }
}

}  // namespace

ART_MODULE("undercarriage_panel", draw_undercarriage_panel);
