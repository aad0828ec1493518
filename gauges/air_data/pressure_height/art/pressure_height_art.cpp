// Pictures of the barometric altimeter: the dial by day (101) and lit (102), the needle (103, 104),
// the red FAILURE flag (105), the digit strips (106, 110) and the two-digit strips (114, 118) with
// their windows (109, 113, 117, 121).
//
// The hundreds scale is drawn from the needle's table: a mark every 20 feet, the digits 0 to 9 on
// every 100. The counter's frame lies under the four drums, the MB and IN HG frames under the two
// baro windows, and the baro knob in the lower left corner under its zones.
//
// The strips' cells stand where the moving image puts its window for the cell's value: the window's
// travel (strip height less window height) spread over the Y range. That makes the digit strip's
// cells 55.6 pixels apart and the two-digit strip's 58, rather than the strips' nominal 55, so that
// every digit sits centred in its window at its value. The digit strip's hatched field starts one
// cell below the 9 and runs to the strip's end.
#include <string>

#include "gauges/air_data/common/art/air_data_art.h"
#include "gauges/air_data/pressure_height/pressure_height_layout.h"

namespace {

namespace L = pressure_height_layout;
using air_data_art::lighting;

// The digits stand inside the mark ring, clear of the baro windows; the needle reaches into the
// long marks.
constexpr double tick_outer = 140.0;
constexpr double major_inner = 122.0;
constexpr double minor_inner = 131.0;
constexpr double label_radius = 109.0;
constexpr int needle_tip_x = L::needle_pivot.x + 124;

// The counter's frame: round the four drums, 3 pixels out.
constexpr double counter_left = L::ten_thousands_x - 3;
constexpr double counter_right = L::tens_units_x + L::pair_strip_size.width + 3;
constexpr double counter_top = L::drum_y - 3;
constexpr double counter_bottom = L::drum_y + L::digit_window_size.height + 3;

constexpr double knob_cx = L::knob_up_box.x;
constexpr double knob_cy = L::knob_up_box.y + L::knob_up_box.height / 2.0;

void baro_frame(cairo_t* cr, air_data::place at, const std::string& legend, const air_data_art::scheme& s) {
    art::frame_box(cr, at.x - 3, at.y - 3, L::baro_box.width + 6, L::baro_box.height + 6, 3, 2,
                   art::palette::near_black, s.frame);
    art::text_centred(cr, art::font::sans_bold, 8, legend, at.x + L::baro_box.width / 2.0,
                      at.y + L::baro_box.height + 10, s.dim_marking);
}

art::picture dial(lighting l) {
    const auto& s = art::palette::of(l);
    art::canvas c(L::gauge_size.width, L::gauge_size.height);
    air_data_art::draw_face(c, s);
    art::dial_scale scale = air_data_art::scale_of(L::altitude_table, L::needle_place);
    cairo_t* cr = c.cr();
    for (int feet = 0; feet < 1000; feet += 20) {
        if (feet % 100 == 0) {
            air_data_art::mark(c, scale, feet, major_inner, tick_outer, 3.5, s.marking);
            air_data_art::label(c, scale, feet, label_radius, 19, std::to_string(feet / 100), s.marking);
        } else {
            air_data_art::mark(c, scale, feet, minor_inner, tick_outer, 2.0, s.marking);
        }
    }
    art::frame_box(cr, counter_left, counter_top, counter_right - counter_left, counter_bottom - counter_top, 4, 2,
                   art::palette::near_black, s.frame);
    art::text_centred(cr, art::font::sans_bold, 11, "ALT", air_data_art::face_cx, 174, s.marking);
    art::text_centred(cr, art::font::sans, 9, "FEET", air_data_art::face_cx, 187, s.dim_marking);
    baro_frame(cr, L::millibar_place, "MB", s);
    baro_frame(cr, L::inch_place, "IN HG", s);
    art::knob(cr, knob_cx, knob_cy, 22, 0, s);
    return c.finish();
}

art::picture needle(lighting l) {
    const auto& s = art::palette::of(l);
    return air_data_art::pointer(L::needle_size.width, L::needle_size.height, L::needle_pivot.x, L::needle_pivot.y,
                                 needle_tip_x, 3.5, 11, -1e9, s.needle, s);
}

art::picture digit_strip(lighting l) {
    const auto& s = art::palette::of(l);
    std::vector<art::drum_cell> cells;
    for (int d = 0; d <= 9; ++d) {
        cells.push_back({10.0 * d, std::to_string(d)});
    }
    cells.push_back({100.0, "", true});
    cells.push_back({L::hatched_value, "", true});
    return art::drum_strip(L::digit_strip_size.width, L::digit_strip_size.height, L::digit_window_size.height,
                           L::drum_range_min, L::digit_range_max, cells, art::font::condensed_bold, 28, s.drum_digit,
                           s.drum);
}

// The hundreds drum covers the strip's leftmost pixels, so the pairs are centred in the rest.
art::picture pair_strip(lighting l) {
    const auto& s = art::palette::of(l);
    constexpr int covered = L::hundreds_x + L::digit_strip_size.width - L::tens_units_x;
    std::vector<art::drum_cell> cells;
    for (double v = L::drum_range_min; v <= L::pair_range_max; v += L::pair_cell_step) {
        int shown = int(v) % 100;
        cells.push_back({v, shown == 0 ? "00" : std::to_string(shown)});
    }
    art::picture strip = art::drum_strip(L::pair_strip_size.width - covered, L::pair_strip_size.height,
                                         L::pair_window_size.height, L::drum_range_min, L::pair_range_max, cells,
                                         art::font::condensed_bold, 24, s.drum_digit, s.drum);
    art::picture out(L::pair_strip_size.width, L::pair_strip_size.height, s.drum.r, s.drum.g, s.drum.b);
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < strip.width; ++x) {
            out.set(x + covered, y, strip.at(x, y));
        }
    }
    return out;
}

art::picture window(const air_data::size& size, lighting l) {
    return art::drum_window(size.width, size.height, 1, art::palette::of(l).frame);
}

art::picture failure_flag() {
    art::flag_style st;
    st.field = art::palette::day.red;
    st.caption_colour = art::palette::day.white;
    st.size = 20;
    return art::flag(L::failure_flag_size.width, L::failure_flag_size.height, "FAILURE", st);
}

void draw_pressure_height(art::module_pictures& out) {
    out.add(L::dial_day_id, dial(lighting::day));
    out.add(L::dial_night_id, dial(lighting::night));
    out.add(L::needle_day_id, needle(lighting::day));
    out.add(L::needle_night_id, needle(lighting::night));
    out.add(L::failure_flag_id, failure_flag());
    out.add(L::digit_strip_day_id, digit_strip(lighting::day));
    out.add(L::digit_window_day_id, window(L::digit_window_size, lighting::day));
    out.add(L::digit_strip_night_id, digit_strip(lighting::night));
    out.add(L::digit_window_night_id, window(L::digit_window_size, lighting::night));
    out.add(L::pair_strip_day_id, pair_strip(lighting::day));
    out.add(L::pair_window_day_id, window(L::pair_window_size, lighting::day));
    out.add(L::pair_strip_night_id, pair_strip(lighting::night));
    out.add(L::pair_window_night_id, window(L::pair_window_size, lighting::night));
}

}  // namespace

ART_MODULE("pressure_height", draw_pressure_height);
