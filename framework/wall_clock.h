// Wall-clock seconds as the gauges read them. On Linux the platform stand-in supplies the clock,
// and tests set it.
#pragma once

#include <cstdint>

int64_t wall_clock_seconds();
