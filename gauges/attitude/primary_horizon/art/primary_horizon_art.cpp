// Pictures of the primary attitude indicator: the face (and its dimmed night copy, which the night
// list names as 151), the ball and bank ring by day and by night with their windows, the flight
// director's bars, the aircraft symbol, the pointer scales and pointers, the inclinometer, the
// decision-height lamps and the six flags.
//
// Everything that marks a position is placed from the element data:
// - the ball's ladder at the sprite's pixels per degree, centred on the sprites' turning point;
// - the flight-director bars inside their bitmaps so that a command of 0 puts them across that
//   point: the pitch bar along the bitmap's top rows (its line lies 1 pixel below the centre, the
//   nearest the 3-pixel bar gets), the roll bar along its left columns;
// - the aircraft symbol centred on the turning point, 3 pixels left of its bitmap's centre;
// - the three index marks of the horizontal scale where the pointer's centre stands at 0, 600
//   and 1200, the F and S scale's marks where the ring pointer stands at 32768, 16384 and 0, and
//   the inclinometer's tube and wires round the ball's travel, whose middle lies 5 pixels right of
//   the window's centre.
// The slider extras the module carries at id + 3 are never drawn by the host: they are plain
// see-through pictures of the given sizes.
#include <cmath>

#include "art/generator.h"
#include "gauges/attitude/common/art/attitude_art.h"
#include "gauges/attitude/primary_horizon/primary_horizon_layout.h"

using namespace primary_horizon_layout;
using art::palette::lighting;

namespace {

constexpr double cx = ball_centre.x + 0.5;
constexpr double cy = ball_centre.y + 0.5;
constexpr double aperture_radius = 106;
constexpr double ring_inner = 92;
constexpr double ring_outer = 105;
constexpr double night_dimming = 0.55;

const art::rgb director_colour{230, 60, 200};
const art::rgb tube_liquid{196, 204, 176};

// The gauge point where a slider's picture column or row lands at a value.
double slider_x(place at, double scale, double value) {
    return at.x + scale * value;
}
double slider_y(place at, double scale, double value) {
    return at.y + scale * value;
}

// Centre of the inclinometer ball at the middle of its travel, and its ends.
constexpr double incline_ball_mid_x =
    inclinometer_ball_place.x + inclinometer_half_range * inclinometer_scale + inclinometer_ball_size.width / 2.0;
constexpr double incline_ball_top = inclinometer_ball_place.y;
constexpr double incline_travel = 2 * inclinometer_half_range * inclinometer_scale;

art::picture face(lighting l) {
    const art::palette::scheme& s = art::palette::of(l);
    art::canvas c(gauge_size.width, gauge_size.height);
    cairo_t* cr = c.cr();
    // The case, and the bezel round the ball's window.
    art::rounded_rect(cr, 0, 0, gauge_size.width, gauge_size.height, 18);
    art::set_colour(cr, s.panel);
    cairo_fill(cr);
    art::rounded_rect(cr, 4, 4, gauge_size.width - 8, gauge_size.height - 8, 15);
    art::set_colour(cr, s.bezel);
    cairo_fill(cr);
    art::round_face(cr, cx, cy, aperture_radius, aperture_radius + 14, s);
    for (double x : {16.0, gauge_size.width - 16.0}) {
        art::screw(cr, x, gauge_size.height - 16.0, 5, s);
    }
    // Decision-height lamp housings with their unlit glass.
    for (place p : {left_dh_lamp_place, right_dh_lamp_place}) {
        art::frame_box(cr, p.x - 3, p.y - 3, dh_lamp_size.width + 6, dh_lamp_size.height + 6, 4, 2, s.bezel_dark,
                       s.frame);
        cairo_rectangle(cr, p.x, p.y, dh_lamp_size.width, dh_lamp_size.height);
        art::set_colour(cr, {70, 46, 10});
        cairo_fill(cr);
        art::text_centred(cr, art::font::sans_bold, 10, "DH", p.x + dh_lamp_size.width / 2.0,
                          p.y + dh_lamp_size.height / 2.0, {40, 28, 8});
    }
    // The knob, lower left.
    art::knob(cr, 30, 312, 15, 0, s);
    // The inclinometer tube's liquid, under the ball.
    const double tube_left = inclinometer_ball_place.x - 4;
    const double tube_width = incline_travel + inclinometer_ball_size.width + 8;
    art::rounded_rect(cr, tube_left, incline_ball_top - 2, tube_width, inclinometer_ball_size.height + 4, 10);
    art::set_colour(cr, l == lighting::day ? tube_liquid : art::rgb{96, 100, 86});
    cairo_fill(cr);
    return c.finish();
}

art::picture window(const art::picture& face_picture, lighting l) {
    art::canvas c(window_size.width, window_size.height);
    attitude_art::window_on(c, face_picture, sprite_place.x, sprite_place.y, cx, cy, aperture_radius);
    attitude_art::bank_index(c.cr(), cx - sprite_place.x, cy - sprite_place.y, ring_outer + 2, 10,
                             art::palette::of(l).white);
    return c.finish();
}

art::picture pitch_bar() {
    art::picture p(pitch_bar_size.width, pitch_bar_size.height);
    // From 60 pixels left of the turning point to 60 right of it.
    const int centre = ball_centre.x - pitch_bar_place.x;
    p.fill_rect(centre - 60, 0, 121, 3, director_colour.r, director_colour.g, director_colour.b);
    p.fill_rect(centre - 60, 3, 121, 1, 8, 8, 8);
    return p;
}

art::picture roll_bar() {
    art::picture p(roll_bar_size.width, roll_bar_size.height);
    const int centre = ball_centre.y - roll_bar_place.y;
    p.fill_rect(0, centre - 60, 3, 121, director_colour.r, director_colour.g, director_colour.b);
    p.fill_rect(3, centre - 60, 1, 121, 8, 8, 8);
    return p;
}

art::picture aircraft_symbol() {
    art::canvas c(aircraft_symbol_size.width, aircraft_symbol_size.height);
    attitude_art::aircraft_symbol(c.cr(), cx - aircraft_symbol_place.x, cy - aircraft_symbol_place.y, 150,
                                  art::palette::day.yellow);
    return c.finish();
}

art::picture pointer_scale() {
    art::canvas c(pointer_scale_size.width, pointer_scale_size.height);
    cairo_t* cr = c.cr();
    const art::palette::scheme& s = art::palette::day;
    double first = 0;
    double last = 0;
    for (double value : {0.0, 600.0, 1200.0}) {
        // The pointer's centre column at this value, in the scale's pixels.
        double x = slider_x(scale_pointer_place, scale_pointer_scale, value) + scale_pointer_size.width / 2.0 -
                   pointer_scale_place.x;
        cairo_rectangle(cr, x - 1, value == 600.0 ? 3 : 7, 2, value == 600.0 ? 14 : 10);
        art::set_colour(cr, s.marking);
        cairo_fill(cr);
        if (value == 0.0) {
            first = x;
        }
        last = x;
    }
    cairo_rectangle(cr, first - 4, 16, last - first + 8, 1.5);
    art::set_colour(cr, s.marking);
    cairo_fill(cr);
    return c.finish();
}

// A small pointer: a triangle pointing up, its tip at the top of the picture's centre column.
art::picture scale_pointer() {
    art::canvas c(scale_pointer_size.width, scale_pointer_size.height);
    cairo_t* cr = c.cr();
    const double mid = scale_pointer_size.width / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, mid, 1);
    cairo_line_to(cr, mid - 7, 14);
    cairo_line_to(cr, mid + 7, 14);
    cairo_close_path(cr);
    art::set_colour(cr, art::palette::day.white);
    cairo_fill(cr);
    return c.finish_silhouette();
}

art::picture inclinometer_ball() {
    art::canvas c(inclinometer_ball_size.width, inclinometer_ball_size.height);
    cairo_t* cr = c.cr();
    const double r = inclinometer_ball_size.width / 2.0 - 0.5;
    art::disc(cr, inclinometer_ball_size.width / 2.0, inclinometer_ball_size.height / 2.0, r, {20, 20, 22});
    art::disc(cr, inclinometer_ball_size.width / 2.0 - 3, inclinometer_ball_size.height / 2.0 - 3, 2, {120, 120, 126});
    return c.finish_silhouette();
}

// The glass tube over the ball: its rim and the two wires the ball sits between when centred.
art::picture inclinometer_window(lighting l) {
    const art::palette::scheme& s = art::palette::of(l);
    art::canvas c(inclinometer_window_size.width, inclinometer_window_size.height);
    cairo_t* cr = c.cr();
    const double left = inclinometer_ball_place.x - 4 - inclinometer_window_place.x;
    const double top = incline_ball_top - 2 - inclinometer_window_place.y;
    const double width = incline_travel + inclinometer_ball_size.width + 8;
    const double height = inclinometer_ball_size.height + 4;
    art::rounded_rect(cr, left - 1, top - 1, width + 2, height + 2, 11);
    cairo_set_line_width(cr, 2.5);
    art::set_colour(cr, s.frame);
    cairo_stroke(cr);
    const double mid = incline_ball_mid_x - inclinometer_window_place.x;
    for (double x : {mid - inclinometer_ball_size.width / 2.0 - 1.5, mid + inclinometer_ball_size.width / 2.0 + 0.5}) {
        cairo_rectangle(cr, x, top, 1.5, height);
        art::set_colour(cr, s.marking);
        cairo_fill(cr);
    }
    return c.finish();
}

art::picture dh_lamp() {
    art::canvas c(dh_lamp_size.width, dh_lamp_size.height);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, dh_lamp_size.width, dh_lamp_size.height);
    art::set_colour(cr, art::palette::day.amber);
    cairo_fill(cr);
    art::text_centred(cr, art::font::sans_bold, 11, "DH", dh_lamp_size.width / 2.0, dh_lamp_size.height / 2.0,
                      {40, 24, 0});
    return c.finish();
}

// F at the top, S at the bottom; a mark where the ring pointer's centre stands at the full value,
// the middle and 0.
art::picture speed_scale() {
    art::canvas c(speed_scale_size.width, speed_scale_size.height);
    cairo_t* cr = c.cr();
    const art::palette::scheme& s = art::palette::day;
    const double pointer_x = speed_pointer_place.x + speed_pointer_size.width / 2.0 - speed_scale_place.x;
    double top = 0;
    double bottom = 0;
    for (double result : {speed_pointer_full, speed_pointer_full / 2, 0.0}) {
        double y = slider_y(speed_pointer_place, speed_pointer_scale, result) + speed_pointer_size.height / 2.0 -
                   speed_scale_place.y;
        double length = result == speed_pointer_full / 2 ? 14 : 9;
        cairo_rectangle(cr, pointer_x, y - 1, length, 2);
        art::set_colour(cr, s.marking);
        cairo_fill(cr);
        if (result == 0.0) {
            bottom = y;
        } else if (result == speed_pointer_full) {
            top = y;
        }
    }
    cairo_rectangle(cr, pointer_x + 1, top, 1.5, bottom - top);
    art::set_colour(cr, s.marking);
    cairo_fill(cr);
    art::text_centred(cr, art::font::sans_bold, 12, "F", pointer_x + 20, top, s.marking);
    art::text_centred(cr, art::font::sans_bold, 12, "S", pointer_x + 20, bottom, s.marking);
    return c.finish();
}

// A ring pointer: a circle round the mark it points at.
art::picture speed_pointer() {
    art::canvas c(speed_pointer_size.width, speed_pointer_size.height);
    art::ring(c.cr(), speed_pointer_size.width / 2.0, speed_pointer_size.height / 2.0, 5.5, 8.5,
              art::palette::day.white);
    return c.finish_silhouette();
}

// Dots above and below a centre bar, which stands level with the ball's centre.
art::picture gs_scale() {
    art::canvas c(gs_scale_size.width, gs_scale_size.height);
    cairo_t* cr = c.cr();
    const art::palette::scheme& s = art::palette::day;
    const double x = gs_scale_size.width / 2.0;
    const double y = cy - gs_scale_place.y;
    cairo_rectangle(cr, x - 9, y - 1.5, 18, 3);
    art::set_colour(cr, s.marking);
    cairo_fill(cr);
    for (int k : {-2, -1, 1, 2}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y + k * 24, 4, 0, 2 * art::pi);
        art::set_colour(cr, s.marking);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    return c.finish();
}

art::picture flag(size sz, const char* caption, bool vertical) {
    art::flag_style st{};
    st.field = art::palette::day.red;
    st.caption_colour = art::palette::day.white;
    st.vertical = vertical;
    st.size = 14;
    return art::flag(sz.width, sz.height, caption, st);
}

void draw_primary_horizon(art::module_pictures& out) {
    const art::picture day_face = face(lighting::day);
    const art::picture night_face = attitude_art::dimmed(day_face, night_dimming);
    out.add(day_face_id, day_face);
    out.add(night_face_id, night_face);

    const double ladder = pitch_scale / texture_scale;
    out.add(day_ball_id, attitude_art::ball_texture(texture_size.width, ladder, lighting::day));
    out.add(night_ball_id, attitude_art::ball_texture(texture_size.width, ladder, lighting::night));
    out.add(day_ring_id, attitude_art::bank_ring(texture_size.width, ring_inner, ring_outer, lighting::day));
    out.add(night_ring_id, attitude_art::bank_ring(texture_size.width, ring_inner, ring_outer, lighting::night));
    const art::picture day_window = window(day_face, lighting::day);
    const art::picture night_window = window(night_face, lighting::night);
    for (int32_t id : {day_ball_id, day_ring_id}) {
        out.add(id + extra_offset, day_window);
    }
    for (int32_t id : {night_ball_id, night_ring_id}) {
        out.add(id + extra_offset, night_window);
    }

    out.add(pitch_bar_id, pitch_bar());
    out.add(roll_bar_id, roll_bar());
    out.add(aircraft_symbol_id, aircraft_symbol());
    out.add(pointer_scale_id, pointer_scale());
    out.add(scale_pointer_id, scale_pointer());
    out.add(inclinometer_ball_id, inclinometer_ball());
    out.add(day_inclinometer_window_id, inclinometer_window(lighting::day));
    out.add(night_inclinometer_window_id, inclinometer_window(lighting::night));
    out.add(left_dh_lamp_id, dh_lamp());
    out.add(right_dh_lamp_id, dh_lamp());
    out.add(speed_scale_id, speed_scale());
    out.add(speed_pointer_id, speed_pointer());
    out.add(gs_scale_id, gs_scale());
    out.add(spd_flag_id, flag(spd_flag_size, "SPD", true));
    out.add(fd_flag_id, flag(fd_flag_size, "FD", false));
    out.add(gs_flag_id, flag(gs_flag_size, "GS", true));
    out.add(loc_flag_id, flag(loc_flag_size, "LOC", false));
    out.add(rt_flag_id, flag(rt_flag_size, "RT", false));
    out.add(att_flag_id, flag(att_flag_size, "ATT", false));

    out.add(pitch_bar_id + extra_offset, art::picture(bar_extra_size.width, bar_extra_size.height));
    out.add(roll_bar_id + extra_offset, art::picture(bar_extra_size.width, bar_extra_size.height));
    out.add(scale_pointer_id + extra_offset, art::picture(pointer_extra_size.width, pointer_extra_size.height));
    out.add(inclinometer_ball_id + extra_offset, art::picture(pointer_extra_size.width, pointer_extra_size.height));
    out.add(speed_pointer_id + extra_offset,
            art::picture(speed_pointer_extra_size.width, speed_pointer_extra_size.height));
}

}  // namespace

ART_MODULE("primary_horizon", draw_primary_horizon);
