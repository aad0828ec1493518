// Frames of an attitude indicator rendered by the stand-in host, read back pixel by pixel (Linux).
// With ATTITUDE_RENDER_DIR set, each frame a test looks at is also written there as a PNG.
#pragma once

#include <cstdlib>
#include <string>

#include "host/render.h"

struct rgb_at {
    int r, g, b;
};

inline rgb_at pixel(const host::rgba_image& img, int x, int y) {
    auto c = img.at(x, y);
    return {c[0], c[1], c[2]};
}

inline bool sky(rgb_at c) {
    return c.b > 150 && c.b > c.r + 60;
}
inline bool ground(rgb_at c) {
    return c.r > 100 && c.r > c.b + 50 && c.g < c.r;
}

inline void keep(const host::rgba_image& img, const std::string& name) {
    if (const char* dir = std::getenv("ATTITUDE_RENDER_DIR")) {
        host::write_png(img, std::string(dir) + "/" + name + ".png");
    }
}
