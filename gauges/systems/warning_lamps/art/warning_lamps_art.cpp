// Pictures of the engine annunciator: the face of 48 unlit cells and the fourteen lit legends.
//
// Every cell, lit or unlit, comes from one routine: a grey bezel with rounded corners left pure
// black, a field, and a two-line legend in near-black (7, 7, 7) capitals. Edges and text are drawn
// without smoothing so that each picture holds a handful of exact colours and goes out as an 8-bit
// palette file; the unlit cell under a lamp therefore carries the very legend pixels of its lit
// picture. The face places each lamp's unlit cell from the same lamp table that places the lamp.
#include "art/generator.h"
#include "art/kit.h"
#include "gauges/systems/warning_lamps/warning_lamps_layout.h"

using namespace warning_lamps_layout;

namespace {

constexpr art::rgb legend_ink{7, 7, 7};
constexpr art::rgb bezel{150, 150, 150};
constexpr art::rgb bezel_shade{96, 96, 96};
constexpr art::rgb lit_red{178, 19, 29};
constexpr art::rgb lit_yellow{254, 254, 2};
constexpr art::rgb unlit_red{63, 44, 44};
constexpr art::rgb unlit_yellow{74, 74, 0};

constexpr double legend_size = 8.5;
constexpr double line_pitch = 10.0;

art::picture cell(const legend& l, bool lit) {
    art::canvas c(cell_width, cell_height);
    c.no_antialias();
    cairo_t* cr = c.cr();
    art::rounded_rect(cr, 0, 0, cell_width, cell_height, 4);
    art::set_colour(cr, bezel);
    cairo_fill(cr);
    cairo_rectangle(cr, 2, 2, cell_width - 4, cell_height - 4);
    art::set_colour(cr, bezel_shade);
    cairo_fill(cr);
    art::rgb field = l.yellow ? (lit ? lit_yellow : unlit_yellow) : (lit ? lit_red : unlit_red);
    cairo_rectangle(cr, 3, 3, cell_width - 6, cell_height - 6);
    art::set_colour(cr, field);
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        double cy = cell_height / 2.0 + (i == 0 ? -line_pitch / 2 : line_pitch / 2);
        art::text_centred(cr, art::font::condensed_bold, legend_size, l.lines[i], cell_width / 2.0, cy, legend_ink);
    }
    return c.finish();
}

const legend& legend_of(int32_t bitmap) {
    return legends[bitmap - first_legend_id];
}

art::picture face() {
    art::picture p(face_width, face_height);
    for (const lamp& l : lamps) {
        art::picture unlit = cell(legend_of(l.bitmap), false);
        for (int y = 0; y < cell_height; ++y) {
            for (int x = 0; x < cell_width; ++x) {
                p.set(cell_x(l) + x, cell_y(l) + y, unlit.at(x, y));
            }
        }
    }
    return p;
}

void draw_warning_lamps(art::module_pictures& out) {
    out.add(face_id, face(), art::depth::bpp8);
    for (int32_t id = first_legend_id; id < first_legend_id + legend_count; ++id) {
        out.add(id, cell(legend_of(id), true), art::depth::bpp8);
    }
}

}  // namespace

ART_MODULE("warning_lamps", draw_warning_lamps);
