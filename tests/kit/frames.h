// Linux: frames the stand-in host renders, read back pixel by pixel. With PANEL_TEST_FRAMES set,
// each frame a test keeps is also written there as a PNG, to look at.
#pragma once

#include <cstdlib>
#include <string>

#include "art/bmp.h"
#include "host/render.h"
#include "tests/kit/gauge_test.h"

namespace kit {

struct rgba {
    int r, g, b, a;
};

inline rgba pixel_at(const host::rgba_image& img, double x, double y) {
    auto c = img.at(static_cast<int>(x), static_cast<int>(y));
    return {c[0], c[1], c[2], c[3]};
}

// Whether the pixel is within `tolerance` of the colour in each channel.
inline bool near_colour(const host::rgba_image& img, double x, double y, art::rgb c, int tolerance = 40) {
    rgba p = pixel_at(img, x, y);
    return std::abs(p.r - c.r) < tolerance && std::abs(p.g - c.g) < tolerance && std::abs(p.b - c.b) < tolerance;
}

// The driver's gauge as the host renders it now, and after an update and a draw of the gauge.
inline host::rgba_image rendered(const driver& g) {
    return host::render_gauge(g.host_, g.gauge_);
}
inline host::rgba_image drawn(driver& g) {
    g.update();
    g.host_.draw(g.gauge_);
    return rendered(g);
}

inline void keep_frame(const host::rgba_image& img, const std::string& name) {
    if (const char* dir = std::getenv("PANEL_TEST_FRAMES")) {
        host::write_png(img, std::string(dir) + "/" + name + ".png");
    }
}

}  // namespace kit
