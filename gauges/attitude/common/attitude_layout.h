// Geometry types that both attitude indicators' layout headers use.
#pragma once

#include <cstdint>

#include "framework/layout.h"

namespace attitude_layout {

using gauge_layout::size;

// An element's place on the gauge, or a gauge point.
using gauge_layout::place;

}  // namespace attitude_layout
