// The engine instruments' common pictures and dial parts.
#include <cmath>

#include "gauges/engines/common/art/engine_art.h"

namespace engine_art {

namespace L = engine_layout;

art::dial_scale scale_of(std::vector<art::table_row> rows, std::vector<art::calibration_point> reading) {
    return art::dial_scale{cx, cy, std::move(rows), std::move(reading)};
}

// The count is rounded, so a step that does not divide the span exactly still reaches the last
// mark. For example, 0 to 100 by 10 with major_every 5 gives 11 marks, major at 0, 50 and 100. A
// last below first gives no marks. Labels start empty for the caller to fill.
std::vector<mark> marks_every(double first, double last, double step, int major_every, int medium_every) {
    std::vector<mark> out;
    int count = int(std::lround((last - first) / step));
    for (int i = 0; i <= count; ++i) {
        mark_size size = mark_size::minor;
        // Major is tested first, so a step that both counts divide becomes major, not medium.
        if (major_every > 0 && i % major_every == 0) {
            size = mark_size::major;
        } else if (medium_every > 0 && i % medium_every == 0) {
            size = mark_size::medium;
        }
        out.push_back({first + step * i, size, ""});
    }
    return out;
}

void draw_face(art::canvas& c, const scheme& s) {
    art::round_face(c.cr(), cx, cy, face_radius, bezel_radius, s);
}

// Both ends are turned into angles through the needle table, so the band follows the same
// non-linear scale as the needle. It is drawn between r 121 and 129, over the ticks' outer ends at
// 128.
void draw_arc(art::canvas& c, const art::dial_scale& scale, double from, double to, art::rgb colour) {
    double a = scale.angle_of_mark(from);
    double b = scale.angle_of_mark(to);
    art::arc_band(c.cr(), cx, cy, a, b, arc_inner, arc_outer, colour);
}

void draw_marks(art::canvas& c, const art::dial_scale& scale, const std::vector<mark>& marks, const scheme& s) {
    for (const mark& m : marks) {
        double a = scale.angle_of_mark(m.reading);
        // All ticks end at r 128. A major runs from 110 with width 4, a medium from 116 with width
        // 3 and a minor from 120 with width 2, so longer marks also reach closer to the needle's
        // tip.
        switch (m.size) {
            case mark_size::major:
                art::tick(c.cr(), cx, cy, a, major_inner, tick_outer, 4.0, s.marking);
                break;
            case mark_size::medium:
                art::tick(c.cr(), cx, cy, a, medium_inner, tick_outer, 3.0, s.marking);
                break;
            case mark_size::minor:
                art::tick(c.cr(), cx, cy, a, minor_inner, tick_outer, 2.0, s.marking);
                break;
        }
        if (!m.label.empty()) {
            // Labels sit at r 93, inside the major ticks' inner end at 110, at the same angle as
            // their tick.
            art::dial_label(c.cr(), cx, cy, a, label_radius, art::font::sans_bold, label_size, m.label, s.marking);
        }
    }
}

void draw_readout_frame(art::canvas& c, const scheme& s) {
    // From 5 pixels left of the hundreds drum to 5 pixels right of the units drum, 5 pixels above
    // and below the windows.
    double left = L::drum_hundreds_x - 5;
    // The right edge is the units drum's left plus its width, since drum_units_x is the drum's
    // left column.
    double right = L::drum_units_x + L::drum_width + 5;
    double top = L::drum_y - 5;
    double bottom = L::drum_y + L::drum_window_height + 5;
    art::frame_box(c.cr(), left, top, right - left, bottom - top, 4, 2, art::palette::near_black, s.frame);
}

void draw_legend(art::canvas& c, const std::string& text, double x, double y, double size, art::rgb colour) {
    art::text_centred(c.cr(), art::font::sans_bold, size, text, x, y, colour);
}

art::picture needle_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    art::needle_style n{};
    n.width = L::needle_width;
    n.height = L::needle_height;
    // The pivot is the layout's needle offset, the same point the needle record gives the host to
    // turn it about.
    n.pivot_x = L::needle_offset_x;
    n.pivot_y = L::needle_offset_y;
    n.tip_x = needle_tip_x;
    n.base_half_width = 4.5;
    n.tip_half_width = 2.5;
    n.point_length = 12;
    n.tail_x = 2;
    n.tail_half_width = 4;
    n.hub_radius = 13;
    n.colour = s.needle;
    n.hub = s.hub;
    n.hub_rim = s.hub_rim;
    return art::needle(n);
}

art::picture drum_strip_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    // Cells 0 to 9 and 0 again at values 0 to 10. The strip is centred on each cell where the host
    // puts the window at that value: 22 + k x 562 / 10.2 pixels down, 55.1 pixels apart, which is
    // drum layout's "55 pixels apart, the first centred 22 pixels below the top" read through the
    // moving image's mapping (1 pixel apart at the last cell).
    std::vector<art::drum_cell> cells;
    // Eleven cells, so value 10 shows a 0 (k % 10) after the 9; the units drum can then roll
    // smoothly from 9 into the next 0.
    for (int k = 0; k <= 10; ++k) {
        cells.push_back({double(k), std::to_string(k % 10)});
    }
    return art::drum_strip(L::drum_width, L::drum_strip_height, L::drum_window_height, L::drum_range_min,
                           L::drum_range_max, cells, art::font::condensed_bold, 28, s.drum_digit, s.drum);
}

art::picture drum_window_picture(lighting l) {
    const scheme& s = art::palette::of(l);
    return art::drum_window(L::drum_width, L::drum_window_height, 1, s.frame);
}

// The day pictures are added first, then the night pictures, each under its layout id.
void draw_common(art::module_pictures& out) {
    out.add(L::needle_day_id, needle_picture(lighting::day));
    out.add(L::drum_strip_day_id, drum_strip_picture(lighting::day));
    out.add(L::drum_window_day_id, drum_window_picture(lighting::day));
    out.add(L::needle_night_id, needle_picture(lighting::night));
    out.add(L::drum_strip_night_id, drum_strip_picture(lighting::night));
    out.add(L::drum_window_night_id, drum_window_picture(lighting::night));
}

}  // namespace engine_art
