// The thrust-reverser strip's numbers, shared by its element records and its pictures: bitmap ids,
// the strip and window sizes, where each engine's two lamps stand, and the tokens they read.
#pragma once

#include <cstdint>

namespace deflector_lamps_layout {

constexpr int32_t day_strip_id = 101;
constexpr int32_t reverse_employ_id = 102;  // lit REVERSE EMPLOY window
constexpr int32_t full_reverse_id = 103;    // lit FULL REVERSE window
constexpr int32_t night_strip_id = 104;     // all black

constexpr int32_t strip_width = 528;
constexpr int32_t strip_height = 29;
constexpr int32_t window_width = 66;
constexpr int32_t window_height = 29;
constexpr int32_t engines = 4;

// Engine n (from 0): FULL REVERSE at x 132 n, REVERSE EMPLOY beside it.
constexpr int32_t full_reverse_x(int32_t engine) {
    return 2 * window_width * engine;
}
constexpr int32_t reverse_employ_x(int32_t engine) {
    return full_reverse_x(engine) + window_width;
}

// The thrust lever of engine n (from 0); below 0 is its reverse range.
constexpr int32_t lever_token(int32_t engine) {
    return 128 + 35 * engine;
}
// The lever value at full reverse.
constexpr int32_t full_reverse_token = 269;

constexpr const char* full_reverse_legend[2] = {"FULL", "REVERSE"};
constexpr const char* reverse_employ_legend[2] = {"REVERSE", "EMPLOY"};

}  // namespace deflector_lamps_layout
