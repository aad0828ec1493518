// The three-drum readout of the engine instruments: hundreds, tens and units drums for a readout
// value v. The units drum turns continuously; the tens drum rolls on with the units during the last
// unit before it steps; the hundreds drum steps and never rolls. A drum value k centres digit k in
// the window, and 10 shows the second 0 at the end of the strip.
#pragma once

#include <cstdint>

#include "framework/numeric.h"

struct drum_values {
    double hundreds;
    double tens;
    double units;
};

// v is 0 or more and below 2^31. A negative reading or one that is not a number shows 000.
inline drum_values drum_readout(double v) {
    if (!(v >= 0.0)) {
        return {0.0, 0.0, 0.0};
    }
    int32_t hundreds = trunc_to_int32(v) / 100;
    double r = v - 100.0 * trunc_to_int32(0.01 * v);  // the part of v within its hundred
    int32_t t = trunc_to_int32(0.1 * r);
    double u = r - 10.0 * t;  // 0 up to but not including 10
    double tens = u >= 9.0 ? t + (u - trunc_to_int32(u)) : t;
    return {static_cast<double>(hundreds), tens, u};
}
