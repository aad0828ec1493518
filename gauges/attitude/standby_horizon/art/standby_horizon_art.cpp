// Pictures of the standby attitude indicator: the face by day and dimmed for night, the ball and
// the bank ring by day and by night, their windows, and the OFF flag.
//
// The ball, the ring and the round window all centre on the gauge point the sprites turn about.
// The sprites' windows reach only 50 pixels below that point, so the face closes the lower part of
// the round window with a fixed shield that carries the caging knob; above it each window is a
// crop of the face with a see-through aperture, the fixed aircraft symbol and the top index
// painted over it.
#include "art/generator.h"
#include "gauges/attitude/common/art/attitude_art.h"
#include "gauges/attitude/standby_horizon/standby_horizon_layout.h"

using namespace standby_horizon_layout;
using art::palette::lighting;

namespace {

// The instrument's centre, continuous: the sprites' turning point.
constexpr double cx = ball_centre.x + 0.5;
constexpr double cy = ball_centre.y + 0.5;
constexpr double bezel_radius = 146;
constexpr double face_radius = 124;
constexpr double aperture_radius = 112;
constexpr double ring_inner = 98;
constexpr double ring_outer = 111;
constexpr double symbol_span = 120;
// Where the sprites' windows end: the shield's upper edge.
constexpr double shield_top = sprite_place.y + window_size.height;

void draw_symbols(cairo_t* cr, double x, double y, const art::palette::scheme& s) {
    attitude_art::aircraft_symbol(cr, x, y, symbol_span, s.amber);
    attitude_art::bank_index(cr, x, y, ring_outer + 1, 9, s.white);
}

art::picture face(lighting l) {
    const art::palette::scheme& s = art::palette::of(l);
    art::canvas c(gauge_size.width, gauge_size.height);
    cairo_t* cr = c.cr();
    // The square mounting flange fills the gauge, so that nothing of the ball can show round the
    // bezel inside the windows' rectangle.
    art::rounded_rect(cr, 0, 0, gauge_size.width, gauge_size.height, 14);
    art::set_colour(cr, s.panel);
    cairo_fill(cr);
    for (double x : {16.0, gauge_size.width - 16.0}) {
        for (double y : {16.0, gauge_size.height - 16.0}) {
            art::screw(cr, x, y, 6, s);
        }
    }
    art::round_face(cr, cx, cy, face_radius, bezel_radius, s);
    // The round window's rim and, under the ball, the fixed symbols.
    art::ring(cr, cx, cy, aperture_radius, aperture_radius + 2, s.frame);
    draw_symbols(cr, cx, cy, s);
    // The shield below the windows, with the caging knob.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, aperture_radius + 2, 0, 2 * art::pi);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, shield_top, gauge_size.width, gauge_size.height - shield_top);
    art::set_colour(cr, s.panel);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, shield_top, gauge_size.width, 2);
    art::set_colour(cr, s.bezel_dark);
    cairo_fill(cr);
    cairo_restore(cr);
    art::knob(cr, cx, shield_top + 38, 15, 0, s);
    art::text_centred(cr, art::font::condensed_bold, 8, "PULL TO CAGE", cx, shield_top + 64, s.panel_text);
    art::text_centred(cr, art::font::sans_bold, 9, "STBY", cx - 66, shield_top + 24, s.dim_marking);
    return c.finish();
}

art::picture window(const art::picture& face_picture, lighting l) {
    art::canvas c(window_size.width, window_size.height);
    attitude_art::window_on(c, face_picture, sprite_place.x, sprite_place.y, cx, cy, aperture_radius);
    draw_symbols(c.cr(), cx - sprite_place.x, cy - sprite_place.y, art::palette::of(l));
    return c.finish();
}

void draw_standby_horizon(art::module_pictures& out) {
    const art::picture day_face_picture = face(lighting::day);
    const art::picture night_face_picture = attitude_art::dimmed(face(lighting::night), 0.8);
    out.add(day_face_id, day_face_picture);
    out.add(night_face_id, night_face_picture);

    // Texture pixels per degree: the shift is in gauge pixels, the texture drawn at its scale.
    const double ladder = pitch_scale / ball_texture_scale;
    out.add(day_ball_id, attitude_art::ball_texture(texture_size.width, ladder, lighting::day));
    out.add(night_ball_id, attitude_art::ball_texture(texture_size.width, ladder, lighting::night));
    out.add(day_ring_id, attitude_art::bank_ring(texture_size.width, ring_inner, ring_outer, lighting::day));
    out.add(night_ring_id, attitude_art::bank_ring(texture_size.width, ring_inner, ring_outer, lighting::night));

    const art::picture day_window = window(day_face_picture, lighting::day);
    const art::picture night_window = window(night_face_picture, lighting::night);
    out.add(day_ball_id + window_offset, day_window);
    out.add(day_ring_id + window_offset, day_window);
    out.add(night_ball_id + window_offset, night_window);
    out.add(night_ring_id + window_offset, night_window);

    art::flag_style red{};
    red.field = art::palette::day.red;
    red.caption_colour = art::palette::day.white;
    red.size = 20;
    out.add(off_flag_id, art::flag(off_flag_size.width, off_flag_size.height, "OFF", red));
}

}  // namespace

ART_MODULE("standby_horizon", draw_standby_horizon);
