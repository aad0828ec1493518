#include "gauges/engines/common/drum_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct readout_case {
    double v;
    double hundreds;
    double tens;
    double units;
};

TEST(DrumReadout, ShowsHundredsTensAndRollingUnits) {
    const readout_case cases[] = {
        {0.0, 0, 0, 0},          {57.25, 0, 5, 7.25},
        {99.5, 0, 9.5, 9.5},  // the tens drum rolls on with the units during the last unit
        {100.0, 1, 0, 0},        {107.0, 1, 0, 7},
        {114.0, 1, 1, 4},        {9.0, 0, 0, 9},  // rolling starts at a units value of exactly 9
        {8.999, 0, 0, 8.999},                     // and not before
        {199.75, 1, 9.75, 9.75},                  // the hundreds drum steps, it never rolls
        {860.0, 8, 6, 0},        {859.8950259383582, 8, 5.8950259383582, 9.8950259383582},
    };
    for (const readout_case& c : cases) {
        drum_values d = drum_readout(c.v);
        EXPECT_DOUBLE_EQ(d.hundreds, c.hundreds) << "v = " << c.v;
        EXPECT_NEAR(d.tens, c.tens, 1e-9) << "v = " << c.v;
        EXPECT_NEAR(d.units, c.units, 1e-9) << "v = " << c.v;
    }
}

TEST(DrumReadout, ShowsZerosForNegativeAndUndefinedReadings) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {-0.0, -1e-300, -0.5, -57.25, -100.0, -1e300, -inf, std::nan("")}) {
        drum_values d = drum_readout(v);
        EXPECT_EQ(d.hundreds, 0.0) << "v = " << v;
        EXPECT_EQ(d.tens, 0.0) << "v = " << v;
        EXPECT_EQ(d.units, 0.0) << "v = " << v;
    }
}

}  // namespace
