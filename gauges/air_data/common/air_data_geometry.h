// The geometry types of the air data instruments' layouts, shared by their element records and
// their drawing code: the panel's sizes, places and boxes, and a needle table's dial point.
#pragma once

#include <cstdint>

#include "framework/layout.h"

namespace air_data {

using gauge_layout::box;
using gauge_layout::dial_point;
using gauge_layout::place;
using gauge_layout::size;

}  // namespace air_data
