// What the engine instruments' pictures share: the dial's face, bezel, scale and
// readout frame, and the common block of needle, drum strip and drum window. Every position comes
// from engine_layout.h, the constants the element records use; the radii below are the artwork's
// own (the dial points of the needle tables lie on the face's edge, r 134 to 144).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "art/generator.h"
#include "art/kit.h"
#include "gauges/engines/common/engine_layout.h"

namespace engine_art {

using art::palette::lighting;
using art::palette::scheme;

// The needle's position as the host turns about it: the centre of pixel (151, 151).
inline constexpr double cx = engine_layout::dial_centre_x + 0.5;
inline constexpr double cy = engine_layout::dial_centre_y + 0.5;

// Radii about (cx, cy).
inline constexpr double bezel_radius = 150.0;
inline constexpr double face_radius = 143.0;  // the dial points lie on this edge
inline constexpr double tick_outer = 128.0;
inline constexpr double major_inner = 110.0;  // the needle's tip (r 117.5) reaches into these
inline constexpr double medium_inner = 116.0;
inline constexpr double minor_inner = 120.0;
inline constexpr double arc_inner = 121.0;
inline constexpr double arc_outer = 129.0;
inline constexpr double label_radius = 93.0;
inline constexpr double label_size = 21.0;

// The needle tip's pixel column: the pointer ends 1 pixel short of the bitmap's right edge.
inline constexpr int needle_tip_x = engine_layout::needle_width - 2;

template <size_t N>
std::vector<art::table_row> rows_of(const engine_layout::dial_point (&table)[N]) {
    std::vector<art::table_row> rows;
    for (const auto& p : table) {
        rows.push_back({p.value, double(p.x), double(p.y)});
    }
    return rows;
}

// A dial scale on a needle table, with the reading of the dial at given rows of the table.
art::dial_scale scale_of(std::vector<art::table_row> rows, std::vector<art::calibration_point> reading);

enum class mark_size { minor, medium, major };
struct mark {
    double reading;
    mark_size size;
    std::string label;  // empty: none
};
// Marks every `step` from `first` to `last` (readings), major every `major_every` steps, medium
// every `medium_every` steps (0: none).
std::vector<mark> marks_every(double first, double last, double step, int major_every, int medium_every);

// The face: bezel and black face disc; the corners outside the bezel stay see-through.
void draw_face(art::canvas& c, const scheme& s);
// Coloured arcs between two readings.
void draw_arc(art::canvas& c, const art::dial_scale& scale, double from, double to, art::rgb colour);
// Marks and their labels at the angles the needle table gives for their readings.
void draw_marks(art::canvas& c, const art::dial_scale& scale, const std::vector<mark>& marks, const scheme& s);
// The empty readout frame behind the three drums.
void draw_readout_frame(art::canvas& c, const scheme& s);
// A legend centred at (x, y).
void draw_legend(art::canvas& c, const std::string& text, double x, double y, double size, art::rgb colour);

// The common block: needle 0x2000 / 0x5000, drum strip 0x3000 / 0x6000, window 0x3003 / 0x6003.
void draw_common(art::module_pictures& out);
art::picture needle_picture(lighting l);
art::picture drum_strip_picture(lighting l);
art::picture drum_window_picture(lighting l);

}  // namespace engine_art
