// Pictures of the N1 and N2 indicators: the kind's dial by day (0x1000) and night
// (0x4000), and the common block. core_speed_a is N2; fan_speed_a and fan_speed_b are N1.
//
// Which reading each table row stands for (the data leave it open):
// - N1: the rows are exactly 0, 40, 50, 60, 80, 100 and 114 % of raw 15044, and are marked so.
// - N2: the rows 0, 6350, 9525, 12700 and 15480 are the 0, 40, 60, 80 and 100 marks (the needle
//   and the drums do not agree there, by design); the last row lies on 110.8 % of the
//   80-to-100 step.
// Marks every 5 %, medium every 10 %, labelled every 20 %, from 0 to 100; then a yellow arc from
// 100 to 104 % and a red arc from there to the table's last row, where the needle stops.
#include "gauges/engines/common/art/engine_art.h"

namespace {

namespace L = engine_layout;
using engine_art::lighting;

art::dial_scale n1_scale() {
    const auto& t = L::n1_table;
    return engine_art::scale_of(engine_art::rows_of(t), {{0, t[0].value},
                                                         {40, t[1].value},
                                                         {50, t[2].value},
                                                         {60, t[3].value},
                                                         {80, t[4].value},
                                                         {100, t[5].value},
                                                         {114, t[6].value}});
}

art::dial_scale n2_scale() {
    const auto& t = L::n2_table;
    return engine_art::scale_of(
        engine_art::rows_of(t),
        {{0, t[0].value}, {40, t[1].value}, {60, t[2].value}, {80, t[3].value}, {100, t[4].value}});
}

art::picture spool_dial(const art::dial_scale& scale, const char* legend, lighting l) {
    const auto& s = art::palette::of(l);
    art::canvas c(L::gauge_size, L::gauge_size);
    engine_art::draw_face(c, s);
    double yellow_end = scale.angle_of_mark(104);
    double stop = scale.angle_of_value(scale.rows.back().value);
    art::arc_band(c.cr(), engine_art::cx, engine_art::cy, scale.angle_of_mark(100), yellow_end, engine_art::arc_inner,
                  engine_art::arc_outer, s.yellow);
    art::arc_band(c.cr(), engine_art::cx, engine_art::cy, yellow_end, stop, engine_art::arc_inner,
                  engine_art::arc_outer, s.red);
    std::vector<engine_art::mark> marks = engine_art::marks_every(0, 100, 5, 4, 2);
    for (auto& m : marks) {
        if (m.size == engine_art::mark_size::major) {
            m.label = std::to_string(int(m.reading));
        }
    }
    engine_art::draw_marks(c, scale, marks, s);
    engine_art::draw_legend(c, legend, engine_art::cx, 100, 30, s.marking);
    engine_art::draw_legend(c, "% RPM", engine_art::cx, 126, 13, s.dim_marking);
    engine_art::draw_readout_frame(c, s);
    return c.finish();
}

void draw_n1(art::module_pictures& out) {
    engine_art::draw_common(out);
    out.add(L::dial_day_id, spool_dial(n1_scale(), "N1", lighting::day));
    out.add(L::dial_night_id, spool_dial(n1_scale(), "N1", lighting::night));
}

void draw_n2(art::module_pictures& out) {
    engine_art::draw_common(out);
    out.add(L::dial_day_id, spool_dial(n2_scale(), "N2", lighting::day));
    out.add(L::dial_night_id, spool_dial(n2_scale(), "N2", lighting::night));
}

}  // namespace

ART_MODULE("core_speed_a", draw_n2);
ART_MODULE("fan_speed_a", draw_n1);
ART_MODULE("fan_speed_b", draw_n1);
