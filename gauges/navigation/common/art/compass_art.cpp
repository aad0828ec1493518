/*
 * Draws the navigation instruments' shared pictures with cairo: a case of two filled rounded
 * rectangles, a compass card centred in a square texture, and a window picture that copies the
 * face's pixels outside a circle and leaves those within it unset. The window is cut from the face
 * that is passed in, so each lighting needs its own window.
 */
#include "gauges/navigation/common/art/compass_art.h"

#include <cmath>

namespace navigation_art {

void instrument_case(cairo_t* cr, int width, int height, double corner, const art::palette::scheme& s) {
    art::rounded_rect(cr, 0.5, 0.5, width - 1, height - 1, corner);
    art::set_colour(cr, s.bezel_dark);
    cairo_fill(cr);
    // The inner plate is inset 3 pixels on every side and its corner shrinks by 3, so the darker
    // rim keeps an even width round the corners.
    art::rounded_rect(cr, 3.5, 3.5, width - 7, height - 7, corner - 3);
    art::set_colour(cr, s.panel);
    cairo_fill(cr);
}

art::picture compass_card(int texture_size, double radius, const art::palette::scheme& s) {
    art::canvas c(texture_size, texture_size);
    cairo_t* cr = c.cr();
    const double t = texture_size / 2.0;
    art::disc(cr, t, t, radius, s.face);
    // This draws 72 marks. Those at multiples of 10 degrees are 12 long and 2 wide, and the rest
    // are 7 long and 1.4 wide.
    for (int deg = 0; deg < 360; deg += 5) {
        bool ten = deg % 10 == 0;
        double inner = radius - (ten ? 12 : 7);
        art::tick(cr, t, t, deg, inner, radius - 1, ten ? 2.0 : 1.4, s.marking);
    }
    const char* labels[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int k = 0; k < 12; ++k) {
        double a = 30.0 * k;
        art::xy p = art::on_bearing(t, t, a, radius - 22);
        // Labels 0, 3, 6 and 9 (N, E, S, W) are drawn at size 13, and the others at 11.
        bool cardinal = k % 3 == 0;
        art::text_centred(cr, art::font::sans_bold, cardinal ? 13 : 11, labels[k], p.x, p.y, s.marking, a);
    }
    return c.finish();
}

art::picture aperture_window(const art::picture& face, int place_x, int place_y, int width, int height, double cx,
                             double cy, double radius) {
    art::picture w(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Window pixel (x, y) lies over face pixel (x + place_x, y + place_y). Only pixels
            // strictly farther than radius from (cx, cy) take the face's colour.
            double dx = art::at(x + place_x) - cx;
            double dy = art::at(y + place_y) - cy;
            if (std::sqrt(dx * dx + dy * dy) > radius) {
                w.set(x, y, face.at(x + place_x, y + place_y));
            }
        }
    }
    return w;
}

}  // namespace navigation_art
