// The geometry types of the navigation instruments' layouts: sizes, points and boxes in pixels.
#pragma once

#include <cstdint>

#include "framework/layout.h"

namespace navigation {

using gauge_layout::size;

using gauge_layout::place;

using gauge_layout::box;

}  // namespace navigation
