// What the air data instruments' pictures share: the round face, scale marks and labels placed
// through a needle's own table, and the lighting schemes. Every angle comes from the table that
// turns the needle, about the needle's position, so a mark stands where the needle points.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "art/generator.h"
#include "art/kit.h"
#include "gauges/air_data/common/air_data_geometry.h"

namespace air_data_art {

using art::palette::lighting;
using art::palette::scheme;

// The faces of the 302 x 302 dials: centred on pixel (151, 151).
inline constexpr double face_cx = 151.5;
inline constexpr double face_cy = 151.5;
inline constexpr double face_radius = 143.0;
inline constexpr double bezel_radius = 150.0;

// A dial scale whose needle stands on `at` and turns by `table`; the reading at a table value is
// the value itself unless calibration points say otherwise.
template <size_t N>
art::dial_scale scale_of(const air_data::dial_point (&table)[N], air_data::place at,
                         std::vector<art::calibration_point> reading = {}) {
    std::vector<art::table_row> rows;
    for (const auto& p : table) {
        rows.push_back({p.value, double(p.x), double(p.y)});
    }
    return art::dial_scale{art::at(at.x), art::at(at.y), std::move(rows), std::move(reading)};
}

// The bezel and the black face; the corners outside stay see-through.
void draw_face(art::canvas& c, const scheme& s);

// A radial mark at a reading, from r_in to r_out about the scale's centre.
void mark(art::canvas& c, const art::dial_scale& scale, double reading, double r_in, double r_out, double width,
          art::rgb colour);
// An upright label centred at radius r on a reading's angle.
void label(art::canvas& c, const art::dial_scale& scale, double reading, double r, double size, const std::string& text,
           art::rgb colour);

// A grey for needles that the night lighting shows dimmed.
art::rgb night_grey();

// A needle along +x from its pivot with a round hub, in the given colour.
art::picture pointer(int width, int height, int pivot_x, int pivot_y, int tip_x, double half_width, double hub_radius,
                     double tail_x, art::rgb colour, const scheme& s);

}  // namespace air_data_art
