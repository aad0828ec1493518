// Pictures of the radio altimeter: the dial by day (101) and lit (102), the white and the grey
// needle (103, 104), the lit DH lamp (105), the striped OFF flag (109) and the decision-height
// index (110).
//
// The scale is drawn from the radio-altitude table about the needle's position: 0 to 500 feet down
// the right half in 10-foot marks, 500 to 2500 feet up the left half in 100-foot marks, labelled in
// hundreds. The band from 2500 feet to the needle's stop at 2600 is hatched. The DH lamp's unlit
// glass is painted in the upper left corner under the lamp element, and the knob in the lower right
// corner under its two zones.
#include <string>

#include "gauges/air_data/common/art/air_data_art.h"
#include "gauges/air_data/radar_height/radar_height_layout.h"

namespace {

namespace L = radar_height_layout;
using air_data_art::lighting;

// Radii about the needle's position.
constexpr double tick_outer = 122.0;
constexpr double major_inner = 106.0;
constexpr double medium_inner = 111.0;
constexpr double minor_inner = 115.0;
constexpr double label_radius = 90.0;
// The needle's tip and the index's triangle, in bitmap columns (the pivot column plus the radius).
constexpr int needle_tip_x = L::needle_pivot.x + 117;
constexpr int index_tip_x = L::dh_index_pivot.x + 123;  // the triangle's point, just outside the marks
constexpr int index_base_x = L::dh_index_size.width - 1;

art::rgb lamp_amber(const air_data_art::scheme& s) {
    return s.amber;
}

// The lamp's glass, centred in the lamp element's box on the dial.
constexpr double lamp_cx = L::dh_lamp_place.x + L::dh_lamp_size.width / 2.0;
constexpr double lamp_cy = L::dh_lamp_place.y + L::dh_lamp_size.height / 2.0;
constexpr double lamp_radius = 12.5;

// The knob, centred between its two zones.
constexpr double knob_cx = L::knob_up_box.x;
constexpr double knob_cy = L::knob_up_box.y + L::knob_up_box.height / 2.0;

art::picture dial(lighting l) {
    const auto& s = art::palette::of(l);
    art::canvas c(L::gauge_size.width, L::gauge_size.height);
    air_data_art::draw_face(c, s);
    art::dial_scale scale = air_data_art::scale_of(L::radio_altitude_table, L::needle_place);
    cairo_t* cr = c.cr();

    // Off scale: hatched from 2500 feet to the stop.
    double from = scale.angle_of_value(L::off_flag_limit);
    double to = scale.angle_of_value(L::height_cap);
    art::arc_band(cr, scale.cx, scale.cy, from, to, minor_inner, tick_outer, s.dim_marking);
    for (double a = from + 3; a < to; a += 6) {
        art::tick(cr, scale.cx, scale.cy, a, minor_inner, tick_outer, 2.5, s.face);
    }

    // 0 to 500: marks every 10 feet, longer every 50, labelled every 100.
    for (int feet = 0; feet <= 500; feet += 10) {
        if (feet % 100 == 0) {
            air_data_art::mark(c, scale, feet, major_inner, tick_outer, 3.5, s.marking);
            air_data_art::label(c, scale, feet, label_radius, 20, std::to_string(feet / 100), s.marking);
        } else if (feet % 50 == 0) {
            air_data_art::mark(c, scale, feet, medium_inner, tick_outer, 2.5, s.marking);
        } else {
            air_data_art::mark(c, scale, feet, minor_inner, tick_outer, 1.5, s.marking);
        }
    }
    // 500 to 2500: marks every 100 feet, labelled at 1000, 1500, 2000 and 2500.
    for (int feet = 600; feet <= 2500; feet += 100) {
        if (feet % 500 == 0) {
            air_data_art::mark(c, scale, feet, major_inner, tick_outer, 3.5, s.marking);
            air_data_art::label(c, scale, feet, label_radius, 18, std::to_string(feet / 100), s.marking);
        } else {
            air_data_art::mark(c, scale, feet, minor_inner, tick_outer, 2.0, s.marking);
        }
    }

    art::text_centred(cr, art::font::sans_bold, 15, "RADIO ALT", air_data_art::face_cx, 196, s.marking);
    art::text_centred(cr, art::font::sans, 11, "FEET x 100", air_data_art::face_cx, 214, s.dim_marking);

    // The needle's pivot sits 2 pixels from its bitmap's edge, so its hub is painted on the dial.
    art::disc(cr, scale.cx, scale.cy, 11, s.hub_rim);
    art::disc(cr, scale.cx, scale.cy, 9.5, s.hub);

    // DH lamp housing with its unlit glass, and the DH knob.
    art::disc(cr, lamp_cx, lamp_cy, lamp_radius + 4, s.bezel_dark);
    art::disc_lamp_on(cr, lamp_cx, lamp_cy, lamp_radius, art::rgb{60, 40, 8}, false);
    art::text_centred(cr, art::font::sans_bold, 9, "DH", lamp_cx, lamp_cy, art::rgb{110, 80, 30});
    art::knob(cr, knob_cx, knob_cy, 24, 315, s);
    return c.finish();
}

art::picture needle(lighting l) {
    const auto& s = art::palette::of(l);
    art::rgb colour = l == lighting::day ? s.white : air_data_art::night_grey();
    return air_data_art::pointer(L::needle_size.width, L::needle_size.height, L::needle_pivot.x, L::needle_pivot.y,
                                 needle_tip_x, 3.0, 0, -1e9, colour, s);
}

// The index: a see-through bar with an amber triangle at its outer end, pointing in.
art::picture dh_index() {
    return art::axis_triangle(L::dh_index_size.width, L::dh_index_size.height, L::dh_index_pivot.y, index_base_x,
                              index_tip_x, 9.5, art::palette::day.amber);
}

art::picture lit_lamp() {
    art::canvas c(L::dh_lamp_size.width, L::dh_lamp_size.height);
    double cx = L::dh_lamp_size.width / 2.0;
    double cy = L::dh_lamp_size.height / 2.0;
    art::disc_lamp_on(c.cr(), cx, cy, lamp_radius, lamp_amber(art::palette::day), true);
    art::text_centred(c.cr(), art::font::sans_bold, 9, "DH", cx, cy, art::palette::near_black);
    return c.finish();
}

art::picture off_flag() {
    art::flag_style st;
    st.field = art::palette::day.red;
    st.caption_colour = art::palette::day.white;
    st.stripe = art::palette::day.white;
    st.stripe_width = 6;
    st.vertical = true;
    st.size = 15;
    return art::flag(L::off_flag_size.width, L::off_flag_size.height, "OFF", st);
}

void draw_radar_height(art::module_pictures& out) {
    out.add(L::dial_day_id, dial(lighting::day));
    out.add(L::dial_night_id, dial(lighting::night));
    out.add(L::needle_day_id, needle(lighting::day));
    out.add(L::needle_night_id, needle(lighting::night));
    out.add(L::dh_lamp_id, lit_lamp());
    out.add(L::off_flag_id, off_flag());
    out.add(L::dh_index_id, dh_index());
}

}  // namespace

ART_MODULE("radar_height", draw_radar_height);
