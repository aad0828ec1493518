// Pictures of the airspeed and Mach indicator: the dial by day (101) and lit (109), the white
// pointer (103, 110), the striped maximum-speed pointer (104, 102), the red lozenge (105) and the
// white speed marker (107, one bit per pixel).
//
// The knot scale is drawn from the speed table: marks every 10 knots from 60 to 450, labelled
// every 20 up to 260 and every 50 from 300. The Mach window's frame lies under its text box. The
// lozenge rides just outside the marks and the fixed markers on the face's edge, so the pointer,
// the lozenge and the markers never cover one another.
#include <string>

#include "gauges/air_data/airspeed_mach/airspeed_mach_layout.h"
#include "gauges/air_data/common/art/air_data_art.h"

namespace {

namespace L = airspeed_mach_layout;
using air_data_art::lighting;

constexpr double tick_outer = 120.0;
constexpr double major_inner = 103.0;
constexpr double minor_inner = 111.0;
constexpr double label_radius = 87.0;
constexpr int pointer_tip_x = L::pointer_pivot.x + 114;

// Lozenge and marker, in their bitmaps' columns: the pivot lies off to the left (negative), so a
// column is the radius plus the (negative) pivot column. The lozenge ends at the bitmap's last
// column.
constexpr double lozenge_inner = 119.0 + L::lozenge_pivot.x;
constexpr double lozenge_outer = 130.0 + L::lozenge_pivot.x;
constexpr double marker_inner = 131.0 + L::marker_pivot.x;
constexpr double marker_outer = 143.0 + L::marker_pivot.x;

art::picture dial(lighting l) {
    const auto& s = art::palette::of(l);
    art::canvas c(L::gauge_size.width, L::gauge_size.height);
    air_data_art::draw_face(c, s);
    art::dial_scale scale = air_data_art::scale_of(L::speed_table, L::dial_centre);
    cairo_t* cr = c.cr();
    for (int knots = 60; knots <= 450; knots += 10) {
        bool labelled = knots <= 260 ? knots % 20 == 0 : knots % 50 == 0;
        if (labelled) {
            air_data_art::mark(c, scale, knots, major_inner, tick_outer, 3.0, s.marking);
            air_data_art::label(c, scale, knots, label_radius, 14, std::to_string(knots), s.marking);
        } else {
            air_data_art::mark(c, scale, knots, minor_inner, tick_outer, 2.0, s.marking);
        }
    }
    art::frame_box(cr, L::mach_place.x - 3, L::mach_place.y - 3, L::mach_box.width + 6, L::mach_box.height + 6, 4, 2,
                   art::palette::near_black, s.frame);
    art::text_centred(cr, art::font::sans_bold, 9, "MACH", air_data_art::face_cx,
                      L::mach_place.y + L::mach_box.height + 10, s.dim_marking);
    art::text_centred(cr, art::font::sans_bold, 13, "AIRSPEED", air_data_art::face_cx, 196, s.marking);
    art::text_centred(cr, art::font::sans, 11, "KNOTS", air_data_art::face_cx, 212, s.dim_marking);
    return c.finish();
}

art::picture white_pointer(lighting l) {
    const auto& s = art::palette::of(l);
    return air_data_art::pointer(L::pointer_size.width, L::pointer_size.height, L::pointer_pivot.x, L::pointer_pivot.y,
                                 pointer_tip_x, 3.5, 16, 2, s.needle, s);
}

// The maximum-speed pointer: a slim bar of red and white stripes, without a hub of its own (the
// white pointer's hub covers the centre).
art::picture striped_pointer(lighting l) {
    const auto& s = art::palette::of(l);
    art::canvas c(L::pointer_size.width, L::pointer_size.height);
    cairo_t* cr = c.cr();
    double py = art::at(L::pointer_pivot.y);
    double x0 = art::at(L::pointer_pivot.x);
    double tip = art::at(pointer_tip_x) + 0.5;
    cairo_rectangle(cr, x0, py - 2.5, tip - x0, 5);
    art::set_colour(cr, s.white);
    cairo_fill(cr);
    for (double x = x0 + 18; x + 6 < tip; x += 12) {
        cairo_rectangle(cr, x, py - 2.5, 6, 5);
    }
    art::set_colour(cr, s.red);
    cairo_fill(cr);
    return c.finish_silhouette();
}

// The host turns the bitmap's +x axis through the pivot onto the speed; the second point (22, 12)
// lies off that row and is not taken as the axis. The lozenge is centred on the pivot's row.
art::picture lozenge() {
    art::canvas c(L::lozenge_size.width, L::lozenge_size.height);
    cairo_t* cr = c.cr();
    double py = art::at(L::lozenge_pivot.y);
    double mid = (lozenge_inner + lozenge_outer) / 2;
    cairo_move_to(cr, lozenge_inner, py);
    cairo_line_to(cr, mid, py - 5);
    cairo_line_to(cr, lozenge_outer, py);
    cairo_line_to(cr, mid, py + 5);
    cairo_close_path(cr);
    art::set_colour(cr, art::palette::day.red);
    cairo_fill(cr);
    return c.finish_silhouette();
}

// One colour on the key: a wedge pointing in at the scale.
art::picture marker() {
    art::canvas c(L::marker_size.width, L::marker_size.height);
    cairo_t* cr = c.cr();
    double py = art::at(L::marker_pivot.y);
    cairo_move_to(cr, marker_inner, py);
    cairo_line_to(cr, marker_outer, py - 5);
    cairo_line_to(cr, marker_outer, py + 5);
    cairo_close_path(cr);
    art::rgb white = art::palette::day.white;
    art::set_colour(cr, white);
    cairo_fill(cr);
    // Held to its two colours: every pixel the silhouette keeps is the marker's white.
    art::picture p = c.finish_silhouette();
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (!(p.at(x, y) == art::palette::key)) {
                p.set(x, y, white);
            }
        }
    }
    return p;
}

void draw_airspeed_mach(art::module_pictures& out) {
    out.add(L::dial_day_id, dial(lighting::day));
    out.add(L::dial_night_id, dial(lighting::night));
    out.add(L::pointer_day_id, white_pointer(lighting::day));
    out.add(L::pointer_night_id, white_pointer(lighting::night));
    out.add(L::max_pointer_day_id, striped_pointer(lighting::day));
    out.add(L::max_pointer_night_id, striped_pointer(lighting::night));
    out.add(L::lozenge_id, lozenge());
    out.add(L::marker_id, marker(), art::depth::bpp1);
}

}  // namespace

ART_MODULE("airspeed_mach", draw_airspeed_mach);
