// Linux: an air data instrument's frame rendered by the stand-in host, and reads of its pixels
// along a needle's bearing, to check that a needle and the dial's mark for the same value meet.
#pragma once

#include <fstream>
#include <iterator>
#include <vector>

#include "art/bmp.h"
#include "art/dial_math.h"
#include "host/panel_host.h"
#include "host/render.h"
#include "tests/kit/frames.h"

namespace air_data_test {

// The pixel at radius r on the bearing `angle` (degrees clockwise from 12 o'clock) about a pixel
// point of the gauge, as the host turns needles about it.
inline kit::rgba on_bearing(const host::rgba_image& img, point centre, double angle, double r) {
    art::xy p = art::on_bearing(centre.x + 0.5, centre.y + 0.5, angle, r);
    return kit::pixel_at(img, p.x, p.y);
}

inline bool light(kit::rgba p) {
    return p.a == 255 && p.r + p.g + p.b > 540;
}

inline bool red(kit::rgba p) {
    return p.a == 255 && p.r > 170 && p.g < 90 && p.b < 90;
}

inline bool amber(kit::rgba p) {
    return p.a == 255 && p.r > 200 && p.g > 110 && p.g < 210 && p.b < 80;
}

// The gauge's dial alone (its first element's picture), drawn as the host draws it.
inline host::rgba_image dial_picture(const host::panel_host& h, const host::loaded_module* module,
                                     int32_t resource_id) {
    std::ifstream in(h.picture_file(module, resource_id), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    art::picture p = art::read_bmp(bytes);
    host::frame_canvas f(p.width, p.height);
    f.image(p, 0, 0, true);
    return f.result();
}

}  // namespace air_data_test
