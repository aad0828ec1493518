// Pictures of the thrust-reverser strip: the day strip of eight dark lamp windows, the lit FULL
// REVERSE and REVERSE EMPLOY windows, and the black night strip.
//
// Each window, dark or lit, is one caption cell of the kit with the same bezel and legend layout, so
// a lit window covers its dark one exactly. The lamps are amber, as reverser lamps are; dark, the
// glass is a deep brown with the legend faintly readable. The night strip is painted near-black
// rather than pure black: the element is drawn with black see-through, and a pure black strip would
// let the day strip show through instead of hiding it.
#include <string>
#include <vector>

#include "art/generator.h"
#include "art/kit.h"
#include "gauges/systems/deflector_lamps/deflector_lamps_layout.h"

using namespace deflector_lamps_layout;

namespace {

constexpr art::rgb bezel{92, 92, 96};
constexpr art::rgb lit_field{255, 168, 0};
constexpr art::rgb lit_legend{7, 7, 7};
constexpr art::rgb dark_field{46, 34, 14};
constexpr art::rgb dark_legend{120, 104, 72};

art::picture window(const char* const legend[2], bool lit) {
    return art::caption_cell(window_width, window_height, std::vector<std::string>{legend[0], legend[1]},
                             lit ? lit_field : dark_field, lit ? lit_legend : dark_legend, bezel, 2,
                             art::font::condensed_bold, 9.0);
}

void place(art::picture& strip, const art::picture& cell, int x) {
    for (int y = 0; y < cell.height; ++y) {
        for (int i = 0; i < cell.width; ++i) {
            strip.set(x + i, y, cell.at(i, y));
        }
    }
}

art::picture day_strip() {
    art::picture p(strip_width, strip_height);
    const art::picture full = window(full_reverse_legend, false);
    const art::picture employ = window(reverse_employ_legend, false);
    for (int32_t engine = 0; engine < engines; ++engine) {
        place(p, full, full_reverse_x(engine));
        place(p, employ, reverse_employ_x(engine));
    }
    return p;
}

void draw_deflector_lamps(art::module_pictures& out) {
    out.add(day_strip_id, day_strip());
    out.add(night_strip_id, art::picture(strip_width, strip_height, art::palette::near_black.r,
                                         art::palette::near_black.g, art::palette::near_black.b));
    out.add(full_reverse_id, window(full_reverse_legend, true));
    out.add(reverse_employ_id, window(reverse_employ_legend, true));
}

}  // namespace

ART_MODULE("deflector_lamps", draw_deflector_lamps);
