// Pictures of the ADF bearing indicator: the face by day and night (case, bezel with index marks,
// the knob), the compass cards and their windows, the bearing needles and the warning flag.
//
// The card and its window are centred on the card's texture centre, the needle turns about the
// face's centre, one pixel apart as the element data place them.
#include "art/generator.h"
#include "art/kit.h"
#include "gauges/navigation/beacon_bearing/beacon_bearing_layout.h"
#include "gauges/navigation/common/art/compass_art.h"

using namespace beacon_bearing_layout;
using art::at;
using art::palette::lighting;
using art::palette::scheme;

namespace {

const double cx = at(needle_place.x);
const double cy = at(needle_place.y);
const double card_cx = at(card_centre.x);
const double card_cy = at(card_centre.y);

// The card shows out to the aperture; the window's rectangle is larger than the card, and the face
// covers the rest of it.
const double aperture_radius = 118;
const double dial_radius = 126;
const double bezel_radius = 146;
const double card_radius = aperture_radius / card_texture_scale + 1;  // texture pixels

art::picture face_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    art::canvas c(face_size.width, face_size.height);
    cairo_t* cr = c.cr();
    navigation_art::instrument_case(cr, face_size.width, face_size.height, 16, s);
    art::round_face(cr, cx, cy, dial_radius, bezel_radius, s);
    // Fixed marks every 45 degrees round the card, a triangle at the top.
    for (int k = 1; k < 8; ++k) {
        art::tick(cr, card_cx, card_cy, 45.0 * k, aperture_radius + 1, dial_radius - 1, 3, s.marking);
    }
    cairo_move_to(cr, card_cx, card_cy - aperture_radius - 1);
    cairo_line_to(cr, card_cx + 6, card_cy - dial_radius - 2);
    cairo_line_to(cr, card_cx - 6, card_cy - dial_radius - 2);
    cairo_close_path(cr);
    art::set_colour(cr, s.marking);
    cairo_fill(cr);
    art::text_centred(cr, art::font::sans_bold, 12, "ADF", 26, 22, s.panel_text);
    art::screw(cr, 276, 16, 5, s);
    art::screw(cr, 16, 286, 5, s);
    // The knob in its corner area.
    art::knob(cr, knob_box.x + knob_box.width / 2.0, knob_box.y + knob_box.height / 2.0, 27, 0, s);
    return c.finish();
}

art::picture card_window(const art::picture& face) {
    return navigation_art::aperture_window(face, card_place.x, card_place.y, card_window_size.width,
                                           card_window_size.height, card_cx, card_cy, aperture_radius);
}

// Along the bitmap's rows from the pivot: the head, an arrow, toward the bearing at +x; the tail, a
// swallow-tail, the other way; a hub on the pivot.
art::picture needle_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    art::canvas c(needle_size.width, needle_size.height);
    cairo_t* cr = c.cr();
    const double px = at(needle_offset.x);
    const double py = at(needle_offset.y);
    const double tip = needle_size.width - 0.5;
    const double head_length = 26;
    const double head_half = 10;
    art::set_colour(cr, s.needle);
    cairo_rectangle(cr, 3, py - 2.5, tip - head_length + 2 - 3, 5);
    cairo_fill(cr);
    cairo_move_to(cr, tip, py);
    cairo_line_to(cr, tip - head_length, py - head_half);
    cairo_line_to(cr, tip - head_length + 6, py);
    cairo_line_to(cr, tip - head_length, py + head_half);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 0.5, py - 7);
    cairo_line_to(cr, 24, py - 2.5);
    cairo_line_to(cr, 24, py + 2.5);
    cairo_line_to(cr, 0.5, py + 7);
    cairo_line_to(cr, 8, py);
    cairo_close_path(cr);
    cairo_fill(cr);
    art::disc(cr, px, py, 8, s.hub_rim);
    art::disc(cr, px, py, 6.5, s.hub);
    art::disc(cr, px, py, 2, art::palette::near_black);
    return c.finish_silhouette();
}

art::picture warning_flag_picture() {
    art::flag_style st{};
    st.field = art::palette::day.red;
    st.caption_colour = art::palette::day.white;
    st.size = 13;
    return art::flag(warning_flag_size.width, warning_flag_size.height, "ADF", st);
}

void draw_beacon_bearing(art::module_pictures& out) {
    art::picture face_day = face_picture(lighting::day);
    art::picture face_night = face_picture(lighting::night);
    out.add(face_day_id, face_day);
    out.add(face_night_id, face_night);
    out.add(card_day_id, navigation_art::compass_card(texture_size.width, card_radius, art::palette::day));
    out.add(card_day_id + window_offset, card_window(face_day));
    out.add(card_night_id, navigation_art::compass_card(texture_size.width, card_radius, art::palette::night));
    out.add(card_night_id + window_offset, card_window(face_night));
    out.add(needle_day_id, needle_picture(lighting::day));
    out.add(needle_night_id, needle_picture(lighting::night));
    out.add(warning_flag_id, warning_flag_picture());
}

}  // namespace

ART_MODULE("beacon_bearing", draw_beacon_bearing);
