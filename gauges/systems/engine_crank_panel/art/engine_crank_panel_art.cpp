// Pictures of the engine-start panel: the face with its four START ENGINE buttons (1 and 4 light,
// 2 and 3 dark) and the IGNITION group (STBY knob marks 1, NORM, 2; the toggle's ON and OFF; AUTO
// knob marks 1, BOTH, 2), the knob in its three positions, the toggle down and up, and the light
// and dark buttons pushed in.
//
// The face paints each raised button where its pushed-in icon lies, each knob's marks round the
// knob's place and the toggle's mounting plate round the lever's pivot, from the places the
// element records use. The panel has no night pictures: it is drawn in the day scheme.
#include <string>

#include "art/generator.h"
#include "art/kit.h"
#include "gauges/systems/engine_crank_panel/engine_crank_panel_layout.h"

using namespace engine_crank_panel_layout;

namespace {

const art::palette::scheme& scheme = art::palette::day;

constexpr art::rgb light_button = {226, 224, 212};
constexpr art::rgb dark_button = {48, 49, 54};

// The knob's radius in its 35 x 35 picture; the face's marks stand round it.
constexpr double knob_radius = 16.5;

struct centre {
    double x;
    double y;
};

constexpr centre centre_of(place at, size s) {
    return {at.x + s.width / 2.0, at.y + s.height / 2.0};
}

art::rgb button_colour(int engine) {
    return button_light[engine] ? light_button : dark_button;
}

art::picture button(int engine, bool pushed) {
    return art::push_button(button_size.width, button_size.height, button_colour(engine), pushed, "", scheme);
}

// Lays a picture's painted pixels over another at a place; the key stays out.
void paste(art::picture& onto, const art::picture& part, place at) {
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            art::rgb c = part.at(x, y);
            if (!(c == art::palette::key)) {
                onto.set(at.x + x, at.y + y, c);
            }
        }
    }
}

// A knob's marks on the face: its name, the middle word above the knob, mark 1 to the left and
// mark 2 to the right, each with a tick towards the knob. Picture 0 of the knob points to 270
// degrees, picture 1 to 0, picture 2 to 90.
void knob_marks(cairo_t* cr, place at, const char* name, const char* middle) {
    centre c = centre_of(at, knob_size);
    const double tick_in = knob_radius + 1.5;
    const double tick_out = knob_radius + 5.0;
    for (double angle : {270.0, 0.0, 90.0}) {
        art::tick(cr, c.x, c.y, angle, tick_in, tick_out, 1.5, scheme.panel_text);
    }
    art::disc(cr, c.x, c.y, knob_radius + 1.0, scheme.bezel_dark);
    art::text_centred(cr, art::font::sans_bold, 9, name, c.x, at.y - 24, scheme.panel_text);
    art::text_centred(cr, art::font::sans, 8, middle, c.x, at.y - 10, scheme.panel_text);
    art::text_centred(cr, art::font::sans_bold, 9, "1", c.x - tick_out - 5, c.y, scheme.panel_text);
    art::text_centred(cr, art::font::sans_bold, 9, "2", c.x + tick_out + 5, c.y, scheme.panel_text);
}

art::picture face() {
    art::canvas c(face_size.width, face_size.height);
    cairo_t* cr = c.cr();
    art::frame_box(cr, 0, 0, face_size.width, face_size.height, 0, 2, scheme.panel, scheme.bezel_dark);

    // START ENGINE: a box round the row, each engine's number above its button.
    art::labelled_box(cr, 4, 12, face_size.width - 8, 80, "START ENGINE", 9, scheme);
    for (int n = 0; n < engine_count; ++n) {
        double x = button_place[n].x + button_size.width / 2.0;
        art::text_centred(cr, art::font::sans_bold, 15, std::to_string(n + 1), x, 37, scheme.panel_text);
        art::rounded_rect(cr, button_place[n].x - 2, button_place[n].y - 2, button_size.width + 4,
                          button_size.height + 4, 4);
        art::set_colour(cr, scheme.bezel_dark);
        cairo_fill(cr);
    }

    // IGNITION: a box round the two knobs and the toggle.
    art::labelled_box(cr, 4, 108, face_size.width - 8, 86, "IGNITION", 9, scheme);
    knob_marks(cr, stby_knob_place, "STBY", "NORM");
    knob_marks(cr, auto_knob_place, "AUTO", "BOTH");
    centre pivot = centre_of(toggle_place, toggle_size);
    art::text_centred(cr, art::font::sans_bold, 8, "ON", pivot.x, toggle_place.y - 6, scheme.panel_text);
    art::text_centred(cr, art::font::sans_bold, 8, "OFF", pivot.x, toggle_place.y + toggle_size.height + 6,
                      scheme.panel_text);
    art::rounded_rect(cr, toggle_place.x - 3, pivot.y - 11, toggle_size.width + 6, 22, 3);
    art::set_colour(cr, scheme.hub);
    cairo_fill(cr);
    art::screw(cr, pivot.x, pivot.y - 8, 1.8, scheme);
    art::screw(cr, pivot.x, pivot.y + 8, 1.8, scheme);

    art::picture p = c.finish();
    for (int n = 0; n < engine_count; ++n) {
        paste(p, button(n, false), button_place[n]);
    }
    return p;
}

art::picture knob(double pointer) {
    art::canvas c(knob_size.width, knob_size.height);
    art::knob(c.cr(), knob_size.width / 2.0, knob_size.height / 2.0, knob_radius, pointer, scheme);
    return c.finish();
}

void draw_engine_crank_panel(art::module_pictures& out) {
    out.add(face_id, face());
    out.add(knob_id, knob(270.0));
    out.add(knob_middle_id, knob(0.0));
    out.add(knob_right_id, knob(90.0));
    out.add(button_light_pushed_id, button(0, true));
    out.add(button_dark_pushed_id, button(1, true));
    out.add(toggle_off_id, art::toggle_switch(toggle_size.width, toggle_size.height, false, scheme));
    out.add(toggle_on_id, art::toggle_switch(toggle_size.width, toggle_size.height, true, scheme));
}

}  // namespace

ART_MODULE("engine_crank_panel", draw_engine_crank_panel);
