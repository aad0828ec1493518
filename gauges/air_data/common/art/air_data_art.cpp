// The air data instruments' shared picture parts.
#include "gauges/air_data/common/art/air_data_art.h"

namespace air_data_art {

// Every dial face shares one centre and radius pair, so faces of different instruments line up on
// the 302 by 302 bitmap.
void draw_face(art::canvas& c, const scheme& s) {
    art::round_face(c.cr(), face_cx, face_cy, face_radius, bezel_radius, s);
}

void mark(art::canvas& c, const art::dial_scale& scale, double reading, double r_in, double r_out, double width,
          art::rgb colour) {
    // The angle comes from the scale's needle table, so a mark stands exactly where the needle
    // points for that reading.
    art::tick(c.cr(), scale.cx, scale.cy, scale.angle_of_mark(reading), r_in, r_out, width, colour);
}

void label(art::canvas& c, const art::dial_scale& scale, double reading, double r, double size, const std::string& text,
           art::rgb colour) {
    art::dial_label(c.cr(), scale.cx, scale.cy, scale.angle_of_mark(reading), r, art::font::sans_bold, size, text,
                    colour);
}

art::rgb night_grey() {
    return {150, 146, 138};
}

art::picture pointer(int width, int height, int pivot_x, int pivot_y, int tip_x, double half_width, double hub_radius,
                     double tail_x, art::rgb colour, const scheme& s) {
    art::needle_style n{};
    n.width = width;
    n.height = height;
    n.pivot_x = pivot_x;
    n.pivot_y = pivot_y;
    n.tip_x = tip_x;
    n.base_half_width = half_width;
    // The needle narrows to 70 percent toward its point; a half width of 3.0 gives 2.1 at the tip.
    n.tip_half_width = half_width * 0.7;
    n.point_length = 10;
    n.tail_x = tail_x;
    // The tail keeps the full base half width.
    n.tail_half_width = half_width;
    n.hub_radius = hub_radius;
    n.colour = colour;
    n.hub = s.hub;
    n.hub_rim = s.hub_rim;
    return art::needle(n);
}

}  // namespace air_data_art
