// The annunciator placed on a fresh stand-in host, with the lamp table as the gauge must hold it and
// helpers that set every lamp's variable and read which lamps are lit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

enum lamp_rule { lit_below, lit_above, lit_non_zero, lit_zero };

struct lamp_row {
    int32_t x, y;
    int32_t bitmap;
    int32_t token;
    lamp_rule rule;
    double threshold;
};

// In list order.
inline const lamp_row lamp_table[48] = {
    {0, 0, 113, 148, lit_below, 8192},      // 1/1 LOW OIL PRESSURE
    {0, 29, 114, 149, lit_below, 8192},     // 1/2 LOW OIL QUANTITY
    {0, 58, 108, 147, lit_above, 13000},    // 1/3 HIGH OIL TEMP
    {0, 87, 102, 141, lit_non_zero, 0},     // 1/4 ANTI ICE ON
    {0, 116, 112, 151, lit_below, 7750},    // 1/5 LOW HYD QUANTITY
    {0, 145, 111, 150, lit_below, 8096},    // 1/6 LOW HYD PRESSURE
    {0, 174, 109, 157, lit_below, 0},       // 1/7 LOW FUEL PRESSURE
    {0, 203, 110, 387, lit_below, 2500},    // 1/8 LOW FUEL QUANTITY
    {0, 232, 107, 566, lit_zero, 0},        // 1/9 GEN FAILURE
    {0, 261, 103, 752, lit_below, 20},      // 1/10 BATTERY LOW
    {0, 290, 115, 640, lit_non_zero, 0},    // 1/11 VIBRATION WARNING
    {0, 319, 104, 632, lit_zero, 0},        // 1/12 BLEED AIR OFF
    {66, 0, 113, 183, lit_below, 6656},     // 2/1 LOW OIL PRESSURE
    {66, 29, 114, 184, lit_below, 8000},    // 2/2 LOW OIL QUANTITY
    {66, 58, 108, 182, lit_above, 13500},   // 2/3 HIGH OIL TEMP
    {66, 87, 102, 176, lit_non_zero, 0},    // 2/4 ANTI ICE ON
    {66, 116, 112, 186, lit_below, 8192},   // 2/5 LOW HYD QUANTITY
    {66, 145, 111, 185, lit_below, 6500},   // 2/6 LOW HYD PRESSURE
    {66, 174, 109, 192, lit_below, 0},      // 2/7 LOW FUEL PRESSURE
    {66, 203, 110, 387, lit_below, 2500},   // 2/8 LOW FUEL QUANTITY
    {66, 232, 107, 576, lit_zero, 0},       // 2/9 GEN FAILURE
    {66, 261, 103, 752, lit_below, 19},     // 2/10 BATTERY LOW
    {66, 290, 115, 658, lit_non_zero, 0},   // 2/11 VIBRATION WARNING
    {66, 319, 104, 650, lit_zero, 0},       // 2/12 BLEED AIR OFF
    {132, 0, 113, 218, lit_below, 7168},    // 3/1 LOW OIL PRESSURE
    {132, 29, 114, 219, lit_below, 7500},   // 3/2 LOW OIL QUANTITY
    {132, 58, 108, 217, lit_above, 14000},  // 3/3 HIGH OIL TEMP
    {132, 87, 102, 211, lit_non_zero, 0},   // 3/4 ANTI ICE ON
    {132, 116, 112, 221, lit_below, 7500},  // 3/5 LOW HYD QUANTITY
    {132, 145, 111, 220, lit_below, 7000},  // 3/6 LOW HYD PRESSURE
    {132, 174, 109, 227, lit_below, 0},     // 3/7 LOW FUEL PRESSURE
    {132, 203, 110, 387, lit_below, 2500},  // 3/8 LOW FUEL QUANTITY
    {132, 232, 107, 586, lit_zero, 0},      // 3/9 GEN FAILURE
    {132, 261, 105, 770, lit_zero, 0},      // 3/10 FLAP CIRC FAILURE
    {132, 290, 115, 676, lit_non_zero, 0},  // 3/11 VIBRATION WARNING
    {132, 319, 104, 668, lit_zero, 0},      // 3/12 BLEED AIR OFF
    {198, 0, 113, 253, lit_below, 7680},    // 4/1 LOW OIL PRESSURE
    {198, 29, 114, 254, lit_below, 7750},   // 4/2 LOW OIL QUANTITY
    {198, 58, 108, 252, lit_above, 14336},  // 4/3 HIGH OIL TEMP
    {198, 87, 102, 246, lit_non_zero, 0},   // 4/4 ANTI ICE ON
    {198, 116, 112, 256, lit_below, 8000},  // 4/5 LOW HYD QUANTITY
    {198, 145, 111, 255, lit_below, 7500},  // 4/6 LOW HYD PRESSURE
    {198, 174, 109, 262, lit_below, 0},     // 4/7 LOW FUEL PRESSURE
    {198, 203, 110, 387, lit_below, 2500},  // 4/8 LOW FUEL QUANTITY
    {198, 232, 107, 596, lit_zero, 0},      // 4/9 GEN FAILURE
    {198, 261, 106, 771, lit_zero, 0},      // 4/10 GEAR CIRC FAILURE
    {198, 290, 115, 694, lit_non_zero, 0},  // 4/11 VIBRATION WARNING
    {198, 319, 104, 686, lit_zero, 0},      // 4/12 BLEED AIR OFF
};

inline bool rule_holds(const lamp_row& l, double v) {
    switch (l.rule) {
        case lit_below:
            return v < l.threshold;
        case lit_above:
            return v > l.threshold;
        case lit_non_zero:
            return v != 0.0;
        case lit_zero:
            return v == 0.0;
    }
    return false;
}

// A value that leaves the lamp dark.
inline double dark_value(const lamp_row& l) {
    switch (l.rule) {
        case lit_below:
            return 30000.0;
        case lit_above:
        case lit_non_zero:
            return 0.0;
        case lit_zero:
            return 1.0;
    }
    return 0.0;
}

class annunciator : public kit::gauge_test {
 protected:
    void SetUp() override { place("warning_lamps"); }

    element_header* lamp(size_t i) const { return element(i + 1); }
    bool lit(size_t i) const { return visible(lamp(i)); }

    // Every lamp's variable at a value that leaves it dark.
    void all_dark() {
        for (const lamp_row& l : lamp_table) {
            host_.set_f64(l.token, dark_value(l));
        }
    }

    // The lamps lit now, as "column/row" names.
    std::vector<std::string> lit_lamps() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < 48; ++i) {
            if (lit(i)) {
                out.push_back(std::to_string(lamp_table[i].x / 66 + 1) + "/" +
                              std::to_string(lamp_table[i].y / 29 + 1));
            }
        }
        return out;
    }
};
