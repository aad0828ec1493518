// Pictures of the EGT indicator: the dial by day (0x1000) and night (0x4000), the
// over-temperature lamp 0x7000 (unlit: all key black, so the dial's dark red disc shows) and 0x7003
// (lit), and the common block, for exhaust_temp_a and exhaust_temp_b.
//
// Calibration: the table's first row is 0 and its middle row (raw 16383, 98 deg)
// is the 9 (900 F) mark; the needle turns evenly between them, so the marks every 50 F lie evenly in
// angle. The drums read 860 there: needle and drums do not agree, by design. Beyond 9 the
// yellow arc runs to the lamp threshold (raw 18097) and the red arc from there to the table's end
// (raw 18574): the lamp lights as the needle enters the red.
#include "gauges/engines/common/art/engine_art.h"

namespace {

namespace L = engine_layout;
using engine_art::lighting;

// The lamp's glass: centred in its 34 x 34 picture, and so on the dial at the icon's position.
constexpr double lamp_radius = 13.0;
constexpr double lamp_centre = L::egt_lamp_size / 2.0;

art::dial_scale egt_scale() {
    const auto& t = L::egt_table;
    // Readings in hundreds of degrees F; beyond 9 the scale is given by raw values (see draw).
    return engine_art::scale_of(engine_art::rows_of(t), {{0, t[0].value}, {9, t[1].value}});
}

art::picture egt_dial(lighting l) {
    const auto& s = art::palette::of(l);
    art::dial_scale scale = egt_scale();
    art::canvas c(L::gauge_size, L::gauge_size);
    engine_art::draw_face(c, s);
    // Arcs by raw value: 900 F to the lamp threshold, then to the table's last row.
    double nine = scale.angle_of_mark(9);
    double threshold = scale.angle_of_value(L::egt_lamp_threshold);
    double end = scale.angle_of_value(L::egt_table[std::size(L::egt_table) - 1].value);
    art::arc_band(c.cr(), engine_art::cx, engine_art::cy, nine, threshold, engine_art::arc_inner, engine_art::arc_outer,
                  s.yellow);
    art::arc_band(c.cr(), engine_art::cx, engine_art::cy, threshold, end, engine_art::arc_inner, engine_art::arc_outer,
                  s.red);
    std::vector<engine_art::mark> marks = engine_art::marks_every(0, 9, 0.5, 2, 0);
    for (auto& m : marks) {
        int hundreds = int(m.reading + 0.25);
        if (m.size == engine_art::mark_size::major && hundreds % 2 == 1) {
            m.label = std::to_string(hundreds);
        }
    }
    engine_art::draw_marks(c, scale, marks, s);
    engine_art::draw_legend(c, "EGT", engine_art::cx, 94, 28, s.marking);
    engine_art::draw_legend(c, "\u00b0F\u00d7100", engine_art::cx, 121, 15, s.dim_marking);
    // The unlit lamp painted on the dial under the icon, in a dark ring.
    double lx = L::egt_lamp_x + lamp_centre;
    double ly = L::egt_lamp_y + lamp_centre;
    art::disc(c.cr(), lx, ly, lamp_radius + 2.5, s.bezel_light);
    art::disc(c.cr(), lx, ly, lamp_radius + 1, s.bezel_dark);
    art::disc_lamp_on(c.cr(), lx, ly, lamp_radius, s.lamp_off_red, false);
    engine_art::draw_readout_frame(c, s);
    return c.finish();
}

void draw_egt(art::module_pictures& out) {
    engine_art::draw_common(out);
    out.add(L::dial_day_id, egt_dial(lighting::day));
    out.add(L::dial_night_id, egt_dial(lighting::night));
    // The lamp looks the same by day and by night.
    out.add(L::kind_picture_id, art::picture(L::egt_lamp_size, L::egt_lamp_size));
    out.add(L::kind_picture_id + 3, art::disc_lamp(L::egt_lamp_size, L::egt_lamp_size, lamp_centre, lamp_centre,
                                                   lamp_radius, art::palette::day.red, true));
}

}  // namespace

ART_MODULE("exhaust_temp_a", draw_egt);
ART_MODULE("exhaust_temp_b", draw_egt);
