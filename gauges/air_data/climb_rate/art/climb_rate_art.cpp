// Pictures of the vertical speed indicator: the dial by day (101) and lit (104), the white needle
// (102) and the grey one (103).
//
// The table's rows are the dial's 0, 1 and 6 marks (1300 units a thousand feet per minute); the
// marks between are placed through the table: every 100 feet per minute up to 1000, every 500 from
// there to 6000, labelled 0, .5, 1, 2, 4 and 6 either way, with UP and DOWN on their halves.
#include <cmath>
#include <string>

#include "gauges/air_data/climb_rate/climb_rate_layout.h"
#include "gauges/air_data/common/art/air_data_art.h"

namespace {

namespace L = climb_rate_layout;
using air_data_art::lighting;

// The needle is short (its tip 98 pixels out), so the marks lie inside and the labels outside them.
constexpr double tick_inner_major = 93.0;
constexpr double tick_inner_medium = 99.0;
constexpr double tick_inner_minor = 104.0;
constexpr double tick_outer = 114.0;
constexpr double label_radius = 128.0;
constexpr int needle_tip_x = L::needle_size.width - 3;

// Thousands of feet per minute -> the needle's value, through the table's own rows.
art::dial_scale scale() {
    const double k = L::units_per_thousand_fpm;
    return air_data_art::scale_of(L::vertical_speed_table, L::needle_place,
                                  {{-6, -6 * k}, {-1, -k}, {0, 0}, {1, k}, {6, 6 * k}});
}

std::string label_of(double thousands) {
    double a = std::fabs(thousands);
    if (a == 0.5) {
        return ".5";
    }
    return std::to_string(int(a));
}

art::picture dial(lighting l) {
    const auto& s = art::palette::of(l);
    art::canvas c(L::gauge_size.width, L::gauge_size.height);
    air_data_art::draw_face(c, s);
    art::dial_scale sc = scale();
    for (int sign : {1, -1}) {
        for (int hundreds = 0; hundreds <= 60; hundreds += 1) {
            if (hundreds > 10 && hundreds % 5 != 0) {
                continue;
            }
            double t = sign * hundreds / 10.0;
            bool major =
                hundreds == 0 || hundreds == 5 || hundreds == 10 || hundreds == 20 || hundreds == 40 || hundreds == 60;
            bool medium = hundreds % 10 == 0 || hundreds == 5;
            double inner = major ? tick_inner_major : medium ? tick_inner_medium : tick_inner_minor;
            air_data_art::mark(c, sc, t, inner, tick_outer, major ? 3.5 : 2.0, s.marking);
            if (major && !(sign < 0 && hundreds == 0)) {
                air_data_art::label(c, sc, t, label_radius, 18, label_of(t), s.marking);
            }
        }
    }
    cairo_t* cr = c.cr();
    art::xy up = art::on_bearing(sc.cx, sc.cy, sc.angle_of_mark(3), 72);
    art::xy down = art::on_bearing(sc.cx, sc.cy, sc.angle_of_mark(-3), 72);
    art::text_centred(cr, art::font::sans_bold, 13, "UP", up.x, up.y, s.marking);
    art::text_centred(cr, art::font::sans_bold, 13, "DOWN", down.x, down.y, s.marking);
    art::text_centred(cr, art::font::sans_bold, 11, "VERTICAL SPEED", air_data_art::face_cx, 110, s.marking);
    art::text_centred(cr, art::font::sans, 9, "1000 FT PER MIN", air_data_art::face_cx, 196, s.dim_marking);
    return c.finish();
}

art::picture needle(lighting l) {
    const auto& s = art::palette::of(l);
    art::rgb colour = l == lighting::day ? s.white : air_data_art::night_grey();
    return air_data_art::pointer(L::needle_size.width, L::needle_size.height, L::needle_pivot.x, L::needle_pivot.y,
                                 needle_tip_x, 3.0, 7.5, 4, colour, s);
}

void draw_climb_rate(art::module_pictures& out) {
    out.add(L::dial_day_id, dial(lighting::day));
    out.add(L::needle_day_id, needle(lighting::day));
    out.add(L::needle_night_id, needle(lighting::night));
    out.add(L::dial_night_id, dial(lighting::night));
}

}  // namespace

ART_MODULE("climb_rate", draw_climb_rate);
