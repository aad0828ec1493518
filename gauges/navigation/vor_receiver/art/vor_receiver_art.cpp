// Pictures of the NAV1 radio: the face (panel, frequency window, tuning knob, legends), the face
// overlay drawn over the window's text, the dark face, and the switch lever in its three
// positions.
#include "art/generator.h"
#include "art/kit.h"
#include "gauges/navigation/vor_receiver/vor_receiver_layout.h"

using namespace vor_receiver_layout;
using art::palette::scheme;

namespace {

const scheme& s = art::palette::day;

// The knob sits under the four knob zones: their common corner is its centre (megahertz on the
// upper half, kilohertz on the lower).
const double knob_cx = knob_upper_right.x;
const double knob_cy = knob_lower_left.y;
const double knob_radius = 22;

void fill_rect(cairo_t* cr, double x, double y, double w, double h, art::rgb c) {
    cairo_rectangle(cr, x, y, w, h);
    art::set_colour(cr, c);
    cairo_fill(cr);
}

// The face; with `black_window` the window area is the see-through key, so that the window's text
// drawn beneath shows through it.
art::picture face_picture(bool black_window) {
    art::canvas c(face_size.width, face_size.height);
    cairo_t* cr = c.cr();
    fill_rect(cr, 0, 0, face_size.width, face_size.height, s.bezel_dark);
    fill_rect(cr, 1, 1, face_size.width - 2, face_size.height - 2, s.bezel_light);
    fill_rect(cr, 2, 2, face_size.width - 3, face_size.height - 3, s.bezel_dark);
    fill_rect(cr, 2, 2, face_size.width - 4, face_size.height - 4, s.panel);
    art::text_centred(cr, art::font::sans_bold, 11, "NAV 1", face_size.width / 2.0, 18, s.panel_text);
    art::screw(cr, 9, 9, 4, s);
    art::screw(cr, face_size.width - 10, 9, 4, s);
    // The window's frame, then the window itself.
    art::frame_box(cr, window_area.x - 3, window_area.y - 3, window_area.width + 6, window_area.height + 6, 3, 2,
                   art::palette::near_black, s.frame);
    const art::rgb grey{window_grey, window_grey, window_grey};
    fill_rect(cr, window_area.x, window_area.y, window_area.width, window_area.height, grey);
    // The tuning knob: an outer ring for megahertz, an inner cap for kilohertz.
    art::knob(cr, knob_cx, knob_cy, knob_radius, 0, s);
    art::disc(cr, knob_cx, knob_cy, knob_radius * 0.5, s.hub_rim);
    art::disc(cr, knob_cx, knob_cy, knob_radius * 0.42, s.hub);
    art::text_centred(cr, art::font::sans_bold, 7, "MHz", knob_cx - knob_radius - 11, knob_cy - 12, s.panel_text);
    art::text_centred(cr, art::font::sans_bold, 7, "kHz", knob_cx - knob_radius - 11, knob_cy + 12, s.panel_text);
    // The switch legends, under the levers.
    const double legend_y = power_switch_place.y + switch_size.height + 8;
    art::text_centred(cr, art::font::sans_bold, 8, "PWR", power_switch_place.x + switch_size.width / 2.0, legend_y,
                      s.panel_text);
    art::text_centred(cr, art::font::sans_bold, 8, "IDENT", ident_switch_place.x + switch_size.width / 2.0, legend_y,
                      s.panel_text);
    art::picture p = c.finish();
    if (black_window) {
        p.fill_rect(window_area.x, window_area.y, window_area.width, window_area.height, 0, 0, 0);
    }
    return p;
}

// The dark face stands for an unlit radio. Pure black is the see-through key of this element, so
// it is drawn in the panel's visible near-black all over.
art::picture dark_face_picture() {
    art::picture p(face_size.width, face_size.height);
    p.fill_rect(0, 0, face_size.width, face_size.height, art::palette::near_black.r, art::palette::near_black.g,
                art::palette::near_black.b);
    return p;
}

void draw_vor_receiver(art::module_pictures& out) {
    out.add(face_id, face_picture(false));
    out.add(dark_face_id, dark_face_picture());
    out.add(face_overlay_id, face_picture(true));
    // The lever to the left, upright and to the right: the switch icons' pictures 0, 1 and 2.
    const double angles[switch_pictures] = {-50, 0, 50};
    for (int k = 0; k < switch_pictures; ++k) {
        out.add(switch_id + picture_step * k, art::lever(switch_size.width, switch_size.height, angles[k], s));
    }
}

}  // namespace

ART_MODULE("vor_receiver", draw_vor_receiver);
