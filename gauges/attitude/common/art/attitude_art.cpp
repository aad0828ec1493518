/*
 * Draws the shared attitude pictures with cairo: ball_texture and bank_ring paint whole textures
 * on fresh canvases, while aircraft_symbol and bank_index draw into a context the caller gives.
 * surface_of turns a finished picture back into an ARGB surface with the key transparent, which
 * window_on uses to copy part of the face and clear a disc in it. dimmed derives night copies
 * pixel by pixel.
 */
#include "attitude_art.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace attitude_art {

namespace {

const ball_colours day_ball{{52, 132, 214}, {140, 92, 44}, {245, 245, 245}};
const ball_colours night_ball{{22, 54, 92}, {64, 42, 22}, {222, 200, 140}};

// Saving and restoring keeps the cap, width and colour set here out of the caller's later drawing;
// the new path drops anything left pending.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, art::rgb colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, width);
    art::set_colour(cr, colour);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

const ball_colours& ball_colours_of(art::palette::lighting l) {
    return l == art::palette::lighting::day ? day_ball : night_ball;
}

art::picture ball_texture(int size, double pixels_per_degree, art::palette::lighting l) {
    const ball_colours& c = ball_colours_of(l);
    art::canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double centre = size / 2.0;
    cairo_rectangle(cr, 0, 0, size, centre);
    art::set_colour(cr, c.sky);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, centre, size, size - centre);
    art::set_colour(cr, c.ground);
    cairo_fill(cr);
    line(cr, 0, centre, size, centre, 2.0, c.marking);
    // With size 256 and 4 pixels per degree the horizon lies at y 128, the 10-degree lines at 88
    // and 168 with half-length 24, labelled 10 pixels past each end; the 5 and 15 lines are half
    // as long.
    for (int degrees = 5; degrees <= 20; degrees += 5) {
        const bool labelled = degrees % 10 == 0;
        const double half = labelled ? 24 : 12;
        for (int sign : {1, -1}) {
            const double y = centre - sign * degrees * pixels_per_degree;
            line(cr, centre - half, y, centre + half, y, 1.6, c.marking);
            if (labelled) {
                const std::string text = std::to_string(degrees);
                art::text_centred(cr, art::font::sans_bold, 10, text, centre - half - 10, y, c.marking);
                art::text_centred(cr, art::font::sans_bold, 10, text, centre + half + 10, y, c.marking);
            }
        }
    }
    return canvas.finish();
}

art::picture bank_ring(int size, double inner, double outer, art::palette::lighting l) {
    const art::palette::scheme& s = art::palette::of(l);
    art::canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0;
    art::ring(cr, c, c, inner, outer, s.bezel);
    const double band = outer - inner;
    for (int degrees : {10, 20, 30, 45, 60}) {
        const bool major = degrees == 30 || degrees == 60;
        // Marks at 30 and 60 span the whole band; the others start 45 per cent out, so with inner
        // 92 and outer 105 a minor mark runs from 97.85 to 104.
        const double r_in = major ? inner + 1 : inner + band * 0.45;
        for (int sign : {1, -1}) {
            art::tick(cr, c, c, sign * degrees, r_in, outer - 1, major ? 2.4 : 1.6, s.marking);
        }
    }
    // The index at zero bank: a triangle standing on the band's outer edge, pointing inward.
    cairo_new_path(cr);
    cairo_move_to(cr, c, c - inner - 1);
    cairo_line_to(cr, c - 6, c - outer + 1);
    cairo_line_to(cr, c + 6, c - outer + 1);
    cairo_close_path(cr);
    art::set_colour(cr, s.white);
    cairo_fill(cr);
    return canvas.finish();
}

void aircraft_symbol(cairo_t* cr, double cx, double cy, double span, art::rgb colour) {
    const double gap = span * 0.16;  // from the centre to each wing's inner end
    const double thick = std::max(3.0, span * 0.035);
    const double drop = span * 0.07;
    for (int sign : {1, -1}) {
        cairo_new_path(cr);
        // The wing bar, then a short leg down at its inner end.
        cairo_rectangle(cr, sign > 0 ? cx + gap : cx - span / 2, cy - thick / 2, span / 2 - gap, thick);
        cairo_rectangle(cr, sign > 0 ? cx + gap : cx - gap - thick, cy - thick / 2, thick, drop + thick / 2);
        art::set_colour(cr, art::palette::near_black);
        cairo_set_line_width(cr, 2.0);
        // Both rectangles share one path, so the 2-pixel near-black stroke goes first and the fill
        // covers its inner half, leaving a 1-pixel outline. With span 150: gap 24, bars 51 long,
        // thick 5.25, the leg reaching 10.5 below the centre line.
        cairo_stroke_preserve(cr);
        art::set_colour(cr, colour);
        cairo_fill(cr);
    }
    art::disc(cr, cx, cy, thick * 0.9 + 1, art::palette::near_black);
    art::disc(cr, cx, cy, thick * 0.9, colour);
}

void bank_index(cairo_t* cr, double cx, double cy, double tip_radius, double height, art::rgb colour) {
    cairo_new_path(cr);
    // The tip lies tip_radius above the centre and the base height further out, 1.2 times height
    // wide, so the triangle points at the centre.
    cairo_move_to(cr, cx, cy - tip_radius);
    cairo_line_to(cr, cx - height * 0.6, cy - tip_radius - height);
    cairo_line_to(cr, cx + height * 0.6, cy - tip_radius - height);
    cairo_close_path(cr);
    art::set_colour(cr, colour);
    cairo_fill(cr);
}

cairo_surface_t* surface_of(const art::picture& p) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.height; ++y) {
        // Rows are reached through the stride, which may exceed width times four bytes.
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < p.width; ++x) {
            art::rgb c = p.at(x, y);
            // Painted pixels get full alpha, so the premultiplied format needs no scaling; key
            // pixels become all-zero, fully transparent.
            row[x] = c == art::palette::key ? 0u : 0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

void window_on(art::canvas& c, const art::picture& face, int x, int y, double cx, double cy, double radius) {
    cairo_t* cr = c.cr();
    cairo_surface_t* s = surface_of(face);
    cairo_save(cr);
    // The offset puts face pixel (x, y) at the canvas origin; the disc centre is moved into canvas
    // coordinates the same way.
    cairo_set_source_surface(cr, s, -x, -y);
    cairo_paint(cr);
    // Clearing erases the disc to transparency; cairo_restore then brings back the previous
    // operator and source.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    cairo_arc(cr, cx - x, cy - y, radius, 0, 2 * art::pi);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

art::picture dimmed(const art::picture& p, double factor) {
    art::picture out = p;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            art::rgb c = p.at(x, y);
            if (c == art::palette::key) {
                continue;
            }
            auto dim = [factor](uint8_t v) { return uint8_t(std::lround(v * factor)); };
            art::rgb d{dim(c.r), dim(c.g), dim(c.b)};
            // A dimmed colour equal to the key would read as see-through, so near black replaces
            // it; factor 0.55 turns 200 into lround(110.0) = 110.
            out.set(x, y, d == art::palette::key ? art::palette::near_black : d);
        }
    }
    return out;
}

}  // namespace attitude_art
