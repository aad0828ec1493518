// Frames of an attitude indicator rendered by the stand-in host (Linux): whether a pixel shows the
// ball's sky or its ground.
#pragma once

#include "tests/kit/frames.h"

inline bool sky(kit::rgba c) {
    return c.b > 150 && c.b > c.r + 60;
}
inline bool ground(kit::rgba c) {
    return c.r > 100 && c.r > c.b + 50 && c.g < c.r;
}
