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

art::picture needle_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    art::needle_style n{};
    n.width = needle_size.width;
    n.height = needle_size.height;
    n.pivot_x = needle_offset.x;
    n.pivot_y = needle_offset.y;
    n.tip_x = needle_size.width - 1;
    n.base_half_width = 3.5;
    n.tip_half_width = 3;
    n.point_length = 18;
    n.tail_x = 3;
    n.tail_half_width = 3.5;
    n.hub_radius = 8;
    n.colour = s.needle;
    n.hub = s.hub;
    n.hub_rim = s.hub_rim;
    return art::needle(n);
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
