// For the frame tests (Linux): whether a frame's pixel is near a colour.
#pragma once

#include <cstdlib>

#include "art/bmp.h"
#include "host/render.h"

namespace navigation_test {

inline bool near_colour(const host::rgba_image& image, double x, double y, art::rgb c) {
    auto p = image.at(static_cast<int>(x), static_cast<int>(y));
    return std::abs(p[0] - c.r) < 40 && std::abs(p[1] - c.g) < 40 && std::abs(p[2] - c.b) < 40;
}

}  // namespace navigation_test
