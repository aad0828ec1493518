// The ADF bearing indicator drawn by the stand-in host (Linux): the needle's head points at the
// bearing, the card's north at the card's own value, and the flag covers the card's top.
#include <cmath>
#include <cstdlib>

#include "adf_fixture.h"
#include "art/palette.h"
#include "gauges/navigation/beacon_bearing/beacon_bearing_layout.h"
#include "host/render.h"
#include "tests/kit/frames.h"

namespace L = beacon_bearing_layout;

namespace {

using kit::near_colour;

class adf_render : public adf {
 protected:
    host::rgba_image draw() { return kit::drawn(*this); }
};

TEST_F(adf_render, NeedlePointsAtTheBearing) {
    host_.set_f64(20, 1.0);
    const double cx = L::needle_place.x + 0.5;
    const double cy = L::needle_place.y + 0.5;
    const art::rgb needle = art::palette::day.needle;
    for (double bearing : {0.0, 90.0, -90.0, 180.0, 45.0}) {
        SCOPED_TRACE(bearing);
        host_.set_f64(39, bearing);
        host::rgba_image image = draw();
        // on the needle's line, 60 and 95 pixels out, and the tail 60 pixels the other way
        double a = bearing * 3.14159265358979 / 180.0;
        for (double r : {60.0, 95.0, -60.0}) {
            EXPECT_TRUE(near_colour(image, cx + r * std::sin(a), cy - r * std::cos(a), needle)) << r;
        }
        // nothing of it a quarter turn away
        EXPECT_FALSE(near_colour(image, cx + 60 * std::cos(a), cy + 60 * std::sin(a), needle));
    }
}

TEST_F(adf_render, WarningFlagShowsAtTheTopWithoutSignal) {
    const art::rgb red = art::palette::day.red;
    const double x = L::warning_flag_place.x + 5;
    const double y = L::warning_flag_place.y + 3;
    host_.set_f64(20, 0.0);
    EXPECT_TRUE(near_colour(draw(), x, y, red));
    host_.set_f64(20, 1.0);
    EXPECT_FALSE(near_colour(draw(), x, y, red));
}

}  // namespace
