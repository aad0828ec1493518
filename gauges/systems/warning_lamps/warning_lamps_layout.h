// The annunciator's numbers, shared by its element records and its pictures: the lamp table (cell,
// legend bitmap, token, test and threshold of each of the 48 lamps, in list order), the cell grid
// and the legends of the lit bitmaps.
#pragma once

#include <cstdint>

namespace warning_lamps_layout {

constexpr int32_t face_id = 101;
constexpr int32_t face_width = 264;
constexpr int32_t face_height = 348;

constexpr int32_t cell_width = 66;
constexpr int32_t cell_height = 29;
constexpr int32_t columns = 4;  // engines 1 to 4, left to right
constexpr int32_t rows = 12;
constexpr int32_t lamp_count = columns * rows;

// Lit legend bitmaps, in the alphabetical order of their legends.
enum : int32_t {
    anti_ice_on = 102,
    battery_low = 103,
    bleed_air_off = 104,
    flap_circ_failure = 105,
    gear_circ_failure = 106,
    gen_failure = 107,
    high_oil_temp = 108,
    low_fuel_pressure = 109,
    low_fuel_quantity = 110,
    low_hyd_pressure = 111,
    low_hyd_quantity = 112,
    low_oil_pressure = 113,
    low_oil_quantity = 114,
    vibration_warning = 115,
};
constexpr int32_t first_legend_id = anti_ice_on;
constexpr int32_t legend_count = 14;

struct legend {
    const char* lines[2];
    bool yellow;  // a yellow lamp; the others are red
};

// By bitmap id - first_legend_id.
constexpr legend legends[legend_count] = {
    {{"ANTI ICE", "ON"}, true},        {{"BATTERY", "LOW"}, false},       {{"BLEED AIR", "OFF"}, true},
    {{"FLAP CIRC", "FAILURE"}, false}, {{"GEAR CIRC", "FAILURE"}, false}, {{"GEN", "FAILURE"}, false},
    {{"HIGH OIL", "TEMP"}, false},     {{"LOW FUEL", "PRESSURE"}, false}, {{"LOW FUEL", "QUANTITY"}, false},
    {{"LOW HYD", "PRESSURE"}, false},  {{"LOW HYD", "QUANTITY"}, false},  {{"LOW OIL", "PRESSURE"}, false},
    {{"LOW OIL", "QUANTITY"}, false},  {{"VIBRATION", "WARNING"}, true},
};

// What a lamp's variable must be for the lamp to light. Comparisons are strict and exact.
enum class lamp_test : int32_t {
    below,     // v < threshold
    above,     // v > threshold
    non_zero,  // v != 0
    zero,      // v == 0 (negative zero counts as zero)
};

struct lamp {
    int32_t column;  // 1..4
    int32_t row;     // 1..12
    int32_t bitmap;
    int32_t token;
    lamp_test test;
    double threshold;  // for below and above
};

constexpr bool lamp_test_holds(const lamp& l, double v) {
    switch (l.test) {
        case lamp_test::below:
            return v < l.threshold;
        case lamp_test::above:
            return v > l.threshold;
        case lamp_test::non_zero:
            return v != 0.0;
        case lamp_test::zero:
            return v == 0.0;
    }
    return false;
}

constexpr int32_t cell_x(const lamp& l) {
    return cell_width * (l.column - 1);
}
constexpr int32_t cell_y(const lamp& l) {
    return cell_height * (l.row - 1);
}

using enum lamp_test;

// In list order: column by column, rows 1 to 12 in each.
constexpr lamp lamps[lamp_count] = {
    {1, 1, low_oil_pressure, 148, below, 8192},
    {1, 2, low_oil_quantity, 149, below, 8192},
    {1, 3, high_oil_temp, 147, above, 13000},
    {1, 4, anti_ice_on, 141, non_zero, 0},
    {1, 5, low_hyd_quantity, 151, below, 7750},
    {1, 6, low_hyd_pressure, 150, below, 8096},
    {1, 7, low_fuel_pressure, 157, below, 0},
    {1, 8, low_fuel_quantity, 387, below, 2500},
    {1, 9, gen_failure, 566, zero, 0},
    {1, 10, battery_low, 752, below, 20},
    {1, 11, vibration_warning, 640, non_zero, 0},
    {1, 12, bleed_air_off, 632, zero, 0},

    {2, 1, low_oil_pressure, 183, below, 6656},
    {2, 2, low_oil_quantity, 184, below, 8000},
    {2, 3, high_oil_temp, 182, above, 13500},
    {2, 4, anti_ice_on, 176, non_zero, 0},
    {2, 5, low_hyd_quantity, 186, below, 8192},
    {2, 6, low_hyd_pressure, 185, below, 6500},
    {2, 7, low_fuel_pressure, 192, below, 0},
    {2, 8, low_fuel_quantity, 387, below, 2500},
    {2, 9, gen_failure, 576, zero, 0},
    {2, 10, battery_low, 752, below, 19},
    {2, 11, vibration_warning, 658, non_zero, 0},
    {2, 12, bleed_air_off, 650, zero, 0},

    {3, 1, low_oil_pressure, 218, below, 7168},
    {3, 2, low_oil_quantity, 219, below, 7500},
    {3, 3, high_oil_temp, 217, above, 14000},
    {3, 4, anti_ice_on, 211, non_zero, 0},
    {3, 5, low_hyd_quantity, 221, below, 7500},
    {3, 6, low_hyd_pressure, 220, below, 7000},
    {3, 7, low_fuel_pressure, 227, below, 0},
    {3, 8, low_fuel_quantity, 387, below, 2500},
    {3, 9, gen_failure, 586, zero, 0},
    {3, 10, flap_circ_failure, 770, zero, 0},
    {3, 11, vibration_warning, 676, non_zero, 0},
    {3, 12, bleed_air_off, 668, zero, 0},

    {4, 1, low_oil_pressure, 253, below, 7680},
    {4, 2, low_oil_quantity, 254, below, 7750},
    {4, 3, high_oil_temp, 252, above, 14336},
    {4, 4, anti_ice_on, 246, non_zero, 0},
    {4, 5, low_hyd_quantity, 256, below, 8000},
    {4, 6, low_hyd_pressure, 255, below, 7500},
    {4, 7, low_fuel_pressure, 262, below, 0},
    {4, 8, low_fuel_quantity, 387, below, 2500},
    {4, 9, gen_failure, 596, zero, 0},
    {4, 10, gear_circ_failure, 771, zero, 0},
    {4, 11, vibration_warning, 694, non_zero, 0},
    {4, 12, bleed_air_off, 686, zero, 0},
};

// Registered at install and never read.
constexpr int32_t registered_token = 269;

}  // namespace warning_lamps_layout
