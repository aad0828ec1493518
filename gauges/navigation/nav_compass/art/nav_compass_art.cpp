// Pictures of the horizontal situation indicator: the face by day and night (case, dial ring with
// index marks, readout frames, glide-slope scales, the two knobs with their symbols), the compass
// cards and their windows, the deviation bars and their windows, the heading bug, the TO/FROM
// pointers, the course arrows, the lubber lines, the glide-slope pointers, the NAV flag and the
// aircraft symbol.
//
// Everything that turns is drawn about the dial's centre (the needles' position and the sprites'
// texture centre): the card's marks from the card's texture scale, the deviation dots from the
// deviation bar's scale, the glide-slope dots from the pointers' scale and rest height.
#include <cmath>
#include <string>

#include "art/generator.h"
#include "art/kit.h"
#include "gauges/navigation/common/art/compass_art.h"
#include "gauges/navigation/nav_compass/nav_compass_layout.h"

using namespace nav_compass_layout;
using art::at;
using art::palette::lighting;
using art::palette::scheme;

namespace {

// The dial's centre in continuous face coordinates.
const double cx = at(pivot.x);
const double cy = at(pivot.y);

// The card window's aperture: the card shows out to this radius (gauge pixels). The heading bug
// runs from 83 to 104 pixels out, along the card's edge.
const double aperture_radius = card_window_size.height / 2.0;
const double dial_radius = 112;   // the fixed ring round the card, with its index marks
const double bezel_radius = 119;  // the metal rim
const double knob_radius = 27;

// Card radii in texture pixels: the aperture seen through the texture scale.
const double card_radius = aperture_radius / card_texture_scale + 1;
const double texture_centre = texture_size.width / 2.0;

art::rgb course_colour(const scheme& s) {
    return s.yellow;
}

art::rgb bug_colour(const scheme& s) {
    return s.amber;
}

// ---- face ----

void knob_symbol_course(cairo_t* cr, double kx, double ky, const scheme& s) {
    // A small course arrow standing on the knob: shaft and head.
    cairo_save(cr);
    art::set_colour(cr, course_colour(s));
    cairo_rectangle(cr, kx - 1.5, ky - 4, 3, 14);
    cairo_fill(cr);
    cairo_move_to(cr, kx, ky - 13);
    cairo_line_to(cr, kx - 6, ky - 3);
    cairo_line_to(cr, kx + 6, ky - 3);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void knob_symbol_bug(cairo_t* cr, double kx, double ky, const scheme& s) {
    // A small heading bug: a block with a notch at its top.
    cairo_save(cr);
    art::set_colour(cr, bug_colour(s));
    cairo_move_to(cr, kx - 8, ky - 6);
    cairo_line_to(cr, kx - 3, ky - 6);
    cairo_line_to(cr, kx, ky - 1);
    cairo_line_to(cr, kx + 3, ky - 6);
    cairo_line_to(cr, kx + 8, ky - 6);
    cairo_line_to(cr, kx + 8, ky + 4);
    cairo_line_to(cr, kx - 8, ky + 4);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void glide_slope_scale(cairo_t* cr, const place& pointer_place, const scheme& s) {
    // The pointers rest 26 pixels above the dial's centre, so the scale is centred where they
    // rest, not on the dial: its middle bar at deviation 0, dots where the pointer's middle row
    // stands at each dot's deviation.
    double x = pointer_place.x + glide_slope_size.width / 2.0;
    double rest = pointer_place.y + glide_slope_size.height / 2.0;
    cairo_save(cr);
    art::set_colour(cr, s.marking);
    cairo_rectangle(cr, x - 8, rest - 1.5, 16, 3);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.6);
    for (double units : glide_slope_dot_units) {
        for (double sign : {-1.0, 1.0}) {
            double y = rest + sign * units * glide_slope_y_scale;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 4, 0, 2 * art::pi);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

art::picture face_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    art::canvas c(face_size.width, face_size.height);
    cairo_t* cr = c.cr();
    navigation_art::instrument_case(cr, face_size.width, face_size.height, 18, s);
    for (auto [sx, sy] : {std::pair{14.0, 14.0}, {336.0, 14.0}}) {
        art::screw(cr, sx, sy, 5, s);
    }
    // The dial: rim, the fixed ring and its index marks every 45 degrees.
    art::round_face(cr, cx, cy, dial_radius, bezel_radius, s);
    for (int k = 0; k < 8; ++k) {
        double a = 45.0 * k;
        if (k == 0) {
            continue;  // the lubber line stands at the top
        }
        art::tick(cr, cx, cy, a, aperture_radius + 1, dial_radius - 1, 3, s.marking);
    }
    // The readout frames under the two string boxes.
    for (const place& p : {left_readout_place, right_readout_place}) {
        art::frame_box(cr, p.x - 3, p.y - 3, readout_box.width + 6, readout_box.height + 6, 4, 2,
                       art::palette::near_black, s.frame);
    }
    glide_slope_scale(cr, glide_slope_left_place, s);
    glide_slope_scale(cr, glide_slope_right_place, s);
    // The knobs: the left one sets the course, the right one the heading bug.
    const double left_kx = left_knob_box.x + left_knob_box.width / 2.0;
    const double right_kx = right_knob_box.x + right_knob_box.width / 2.0;
    const double ky = left_knob_box.y + left_knob_box.height / 2.0;
    art::knob(cr, left_kx, ky, knob_radius, 0, s);
    art::knob(cr, right_kx, ky, knob_radius, 0, s);
    knob_symbol_course(cr, left_kx + knob_radius + 12, ky - knob_radius + 6, s);
    knob_symbol_bug(cr, right_kx - knob_radius - 12, ky - knob_radius + 6, s);
    return c.finish();
}

// ---- turning parts ----

art::picture card_picture(lighting l) {
    return navigation_art::compass_card(texture_size.width, card_radius, art::palette::of(l));
}

// The card's window: the face round the aperture.
art::picture card_window(const art::picture& face) {
    return navigation_art::aperture_window(face, card_place.x, card_place.y, card_window_size.width,
                                           card_window_size.height, cx, cy, aperture_radius);
}

art::picture deviation_bar_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    art::canvas c(texture_size.width, texture_size.height);
    // The bar's middle section of the course line: 78 gauge pixels long, 6 wide, along the
    // texture's vertical (the course at rotation 0).
    const double half_length = 39 / deviation_texture_scale;
    const double half_width = 3 / deviation_texture_scale;
    cairo_rectangle(c.cr(), texture_centre - half_width, texture_centre - half_length, 2 * half_width, 2 * half_length);
    art::set_colour(c.cr(), course_colour(s));
    cairo_fill(c.cr());
    return c.finish_silhouette();
}

// The deviation bar's window is see-through all over rather than a crop of the face: it lies over
// the card, which must show round the bar, so only the window's rectangle (the bar's full travel
// either way) clips the bar.
art::picture deviation_window() {
    return art::picture(deviation_window_size.width, deviation_window_size.height);
}

art::picture heading_bug_picture() {
    const scheme& s = art::palette::day;
    art::canvas c(heading_bug_size.width, heading_bug_size.height);
    cairo_t* cr = c.cr();
    // Along the bitmap's rows, outward from the pivot: a block over the card's edge with a notch
    // on the inner side, centred on the pivot's row. The needle's second point lies off that row,
    // but a bug drawn along the line through it would fall wholly outside this bitmap (the pivot
    // is 83 pixels to its left), so the row is the bug's axis.
    const double mid = at(heading_bug_offset.y);
    const double inner = 1;
    const double outer = heading_bug_size.width - 0.5;
    const double half = 10;
    cairo_move_to(cr, inner, mid - half);
    cairo_line_to(cr, outer, mid - half);
    cairo_line_to(cr, outer, mid + half);
    cairo_line_to(cr, inner, mid + half);
    cairo_line_to(cr, inner, mid + 4);
    cairo_line_to(cr, inner + 7, mid);
    cairo_line_to(cr, inner, mid - 4);
    cairo_close_path(cr);
    art::set_colour(cr, bug_colour(s));
    cairo_fill(cr);
    return c.finish_silhouette();
}

art::picture to_from_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    art::canvas c(to_from_size.width, to_from_size.height);
    cairo_t* cr = c.cr();
    // No table: the host turns the bitmap as drawn by the value, so the triangle points up, the
    // pivot below the bitmap on its centre column.
    const double x = at(to_from_offset.x);
    cairo_move_to(cr, x, 1);
    cairo_line_to(cr, x + 12, to_from_size.height - 1.5);
    cairo_line_to(cr, x - 12, to_from_size.height - 1.5);
    cairo_close_path(cr);
    art::set_colour(cr, s.white);
    cairo_fill(cr);
    return c.finish_silhouette();
}

art::picture course_arrow_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    art::canvas c(course_arrow_size.width, course_arrow_size.height);
    cairo_t* cr = c.cr();
    const double px = at(course_arrow_offset.x);
    const double py = at(course_arrow_offset.y);
    const double gap = 45;  // the deviation bar's section of the line, either side of the pivot
    const double tip = course_arrow_size.width - 0.5;
    art::set_colour(cr, course_colour(s));
    // Head: shaft and arrowhead.
    cairo_rectangle(cr, px + gap, py - 3, tip - 16 - (px + gap), 6);
    cairo_fill(cr);
    cairo_move_to(cr, tip, py);
    cairo_line_to(cr, tip - 18, py - 10);
    cairo_line_to(cr, tip - 18, py + 10);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Tail.
    cairo_rectangle(cr, 0.5, py - 3, px - gap - 0.5, 6);
    cairo_fill(cr);
    // Deviation dots across the line, where the bar stands at those deviations.
    art::set_colour(cr, s.white);
    cairo_set_line_width(cr, 1.6);
    for (double units : course_dot_units) {
        for (double sign : {-1.0, 1.0}) {
            double offset = sign * units * -deviation_x_scale;
            cairo_new_path(cr);
            cairo_arc(cr, px, py + offset, 3.5, 0, 2 * art::pi);
            cairo_stroke(cr);
        }
    }
    return c.finish_silhouette();
}

art::picture lubber_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    art::canvas c(lubber_size.width, lubber_size.height);
    cairo_t* cr = c.cr();
    // On the dial's centre column: a triangle on the fixed ring pointing at the card's edge, and a
    // short line over the card's marks.
    const double x = at(pivot.x - lubber_place.x);
    const double apex = cy - aperture_radius - lubber_place.y;
    const double base = cy - dial_radius - lubber_place.y + 2;
    art::set_colour(cr, s.white);
    cairo_move_to(cr, x, apex);
    cairo_line_to(cr, x + 5, base);
    cairo_line_to(cr, x - 5, base);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 1, apex, 2, 18);
    cairo_fill(cr);
    return c.finish_silhouette();
}

art::picture glide_slope_pointer_picture(bool left) {
    const scheme& s = art::palette::day;
    art::canvas c(glide_slope_size.width, glide_slope_size.height);
    cairo_t* cr = c.cr();
    // A triangle pointing at the scale's dots, its middle row on the pointer's middle row; the
    // left pointer's tip to the right, the right pointer's to the left.
    const double mid = glide_slope_size.height / 2.0;
    const double w = glide_slope_size.width;
    if (left) {
        cairo_move_to(cr, w - 1, mid);
        cairo_line_to(cr, 1, 1);
        cairo_line_to(cr, 1, glide_slope_size.height - 1);
    } else {
        cairo_move_to(cr, 1, mid);
        cairo_line_to(cr, w - 1, 1);
        cairo_line_to(cr, w - 1, glide_slope_size.height - 1);
    }
    cairo_close_path(cr);
    art::set_colour(cr, s.green);
    cairo_fill(cr);
    return c.finish_silhouette();
}

art::picture nav_flag_picture() {
    art::flag_style st{};
    st.field = art::palette::day.red;
    st.caption_colour = art::palette::day.white;
    st.size = 10;
    return art::flag(nav_flag_size.width, nav_flag_size.height, "NAV", st);
}

art::picture aircraft_picture() {
    const scheme& s = art::palette::day;
    art::canvas c(aircraft_size.width, aircraft_size.height);
    cairo_t* cr = c.cr();
    // Centred on the dial's centre: fuselage, wings through the centre, tailplane.
    const double x = at(pivot.x - aircraft_place.x);
    const double y = at(pivot.y - aircraft_place.y);
    art::set_colour(cr, s.white);
    cairo_rectangle(cr, x - 2, y - 18, 4, 44);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 21, y - 2, 42, 5);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 9, y + 21, 18, 4);
    cairo_fill(cr);
    return c.finish_silhouette();
}

void draw_nav_compass(art::module_pictures& out) {
    art::picture face_day = face_picture(lighting::day);
    art::picture face_night = face_picture(lighting::night);
    out.add(face_day_id, face_day);
    out.add(face_night_id, face_night);
    out.add(card_day_id, card_picture(lighting::day));
    out.add(card_day_id + window_offset, card_window(face_day));
    out.add(card_night_id, card_picture(lighting::night));
    out.add(card_night_id + window_offset, card_window(face_night));
    out.add(deviation_bar_day_id, deviation_bar_picture(lighting::day));
    out.add(deviation_bar_day_id + window_offset, deviation_window());
    out.add(deviation_bar_night_id, deviation_bar_picture(lighting::night));
    out.add(deviation_bar_night_id + window_offset, deviation_window());
    out.add(heading_bug_id, heading_bug_picture());
    out.add(to_from_day_id, to_from_picture(lighting::day));
    out.add(to_from_night_id, to_from_picture(lighting::night));
    out.add(course_arrow_day_id, course_arrow_picture(lighting::day));
    out.add(course_arrow_night_id, course_arrow_picture(lighting::night));
    out.add(lubber_day_id, lubber_picture(lighting::day));
    out.add(lubber_night_id, lubber_picture(lighting::night));
    out.add(glide_slope_left_id, glide_slope_pointer_picture(true));
    out.add(glide_slope_right_id, glide_slope_pointer_picture(false));
    out.add(nav_flag_id, nav_flag_picture());
    out.add(aircraft_id, aircraft_picture());
}

}  // namespace

ART_MODULE("nav_compass", draw_nav_compass);
