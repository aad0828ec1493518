// Pictures of the EPR indicator: the dial by day (0x1000) and night (0x4000), the
// reference bug 0x7000 and the common block, for pressure_ratio_a and pressure_ratio_b.
//
// The dial reads EPR: the needle table's rows are the 0.8 to 1.8 marks (engine_layout epr_marks);
// the odd tenths lie halfway between rows. The drums show EPR x 100 on their own scale, so the
// readout frame carries a decimal point between the hundreds and tens drums.
//
// The bug serves both copies: the normal one turns about (21, 21), the bright one about (18, 21),
// 3 pixels further out. Its triangle points outwards and ends at r 138.5 (day) or
// 141.5 (night), short of the face's edge at r 143, outside the marks (r 128).
#include <cstdio>

#include "gauges/engines/common/art/engine_art.h"

namespace {

namespace L = engine_layout;
using engine_art::lighting;

art::dial_scale epr_scale() {
    std::vector<art::calibration_point> reading;
    for (size_t i = 0; i < std::size(L::epr_table); ++i) {
        reading.push_back({L::epr_marks[i], L::epr_table[i].value});
    }
    return engine_art::scale_of(engine_art::rows_of(L::epr_table), reading);
}

art::picture epr_dial(lighting l) {
    const auto& s = art::palette::of(l);
    art::dial_scale scale = epr_scale();
    art::canvas c(L::gauge_size, L::gauge_size);
    engine_art::draw_face(c, s);
    double first = L::epr_marks[0];
    double last = L::epr_marks[std::size(L::epr_marks) - 1];
    std::vector<engine_art::mark> marks = engine_art::marks_every(first, last, 0.1, 2, 1);
    for (auto& m : marks) {
        if (m.size == engine_art::mark_size::major && m.reading < last - 0.01) {
            char text[8];
            std::snprintf(text, sizeof text, "%.1f", m.reading);
            m.label = text;
        }
    }
    engine_art::draw_marks(c, scale, marks, s);
    engine_art::draw_legend(c, "EPR", 62, 170, 26, s.marking);
    engine_art::draw_readout_frame(c, s);
    // The decimal point between the hundreds and tens drums, on the digits' baseline.
    double point_x = (L::drum_hundreds_x + L::drum_width + L::drum_tens_x) / 2.0;
    art::disc(c.cr(), point_x, L::drum_y + L::drum_window_height / 2.0 + 9, 2.2, s.marking);
    // The bug knob in the lower right corner of its mouse area.
    double knob_r = 24;
    double knob_c = L::epr_knob_x + L::epr_knob_size - knob_r - 4;
    art::knob(c.cr(), knob_c, knob_c, knob_r, 315, s);
    return c.finish();
}

art::picture epr_bug() {
    // "Black with a red triangle at its right end": the black is the see-through key.
    double tip = L::epr_bug_width - 1;
    return art::axis_triangle(L::epr_bug_width, L::epr_bug_height, L::needle_offset_y, tip - 10, tip, 5.5,
                              art::palette::day.red);
}

void draw_epr(art::module_pictures& out) {
    engine_art::draw_common(out);
    out.add(L::dial_day_id, epr_dial(lighting::day));
    out.add(L::dial_night_id, epr_dial(lighting::night));
    out.add(L::kind_picture_id, epr_bug());
}

}  // namespace

ART_MODULE("pressure_ratio_a", draw_epr);
ART_MODULE("pressure_ratio_b", draw_epr);
