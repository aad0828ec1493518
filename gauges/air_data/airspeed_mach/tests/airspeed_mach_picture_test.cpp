// Linux: the airspeed indicator's frames as the host renders them: the pointers point at the
// marks for their speeds, the lozenge and the markers ride on the rim at theirs.
#include "airspeed_fixture.h"
#include "gauges/air_data/common/tests/air_data_render_support.h"

namespace {

using air_data_test::on_bearing;

TEST_F(airspeed, PointersLozengeAndMarkersMeetTheirMarks) {
    ASSERT_TRUE(host_.master_create());
    // The night word is cleared before placing, so the day bitmaps are the ones drawn and sampled
    // below.
    write_word(offsetof(master_block, night_lighting), 0);
    place();
    // The bare day dial (bitmap 101), so a speed's mark can be found without any pointer over it.
    host::rgba_image dial = air_data_test::dial_picture(host_, module_, 101);
    // Every needle is placed at the dial centre, so the pointer's position serves as the centre
    // for all bearings.
    point centre = element(pointer_day)->position;
    // Each case keeps every value at or under its cap (340 is exactly the maximum-speed cap), so
    // the angle asked of the host is the one drawn.
    for (auto [speed, max, loz] : {std::tuple{120.0, 340.0, 300.0}, {250.0, 300.0, 90.0}, {400.0, 200.0, 150.0}}) {
        SCOPED_TRACE(speed);
        host_.set_f64(airspeed_token, speed);
        host_.set_f64(max_speed_token, max);
        host_.set_f64(lozenge_token, loz);
        // 16384 shows "0.80", holding the Mach window steady across the frames.
        host_.set_f64(mach_token, 16384);
        update();
        host::rgba_image frame = host::render_gauge(host_, gauge_);
        kit::keep_frame(frame, "airspeed_mach_" + std::to_string(int(speed)));
        double a = host::needle_angle(as<needle_element>(pointer_day), speed);
        // Radius 117 lies inside both the minor ticks (111 to 120) and the major ones (103 to
        // 120), so 250, a minor mark, is found as well as 120 and 400.
        EXPECT_TRUE(air_data_test::light(on_bearing(dial, centre, a, 117))) << "the speed's mark";
        EXPECT_TRUE(air_data_test::light(on_bearing(frame, centre, a, 75))) << "the white pointer";
        double m = host::needle_angle(as<needle_element>(max_pointer_day), max);
        kit::rgba p = on_bearing(frame, centre, m, 75);
        // The bar alternates white and red stripes, so either colour at radius 75 counts as the
        // pointer.
        EXPECT_TRUE(air_data_test::light(p) || air_data_test::red(p)) << "the striped pointer";
        double l = host::needle_angle(as<needle_element>(lozenge), loz);
        // Radius 124 lies between the lozenge's inner and outer edges (119 and 130 from the
        // centre), beyond the ticks' outer end at 120.
        EXPECT_TRUE(air_data_test::red(on_bearing(frame, centre, l, 124))) << "the lozenge";
    }
    // The markers do not depend on any token, so one frame serves all four.
    host::rgba_image frame = host::render_gauge(host_, gauge_);
    for (double speed : {165.0, 185.0, 195.0, 245.0}) {
        double a = host::needle_angle(as<needle_element>(first_marker), speed);
        // Radius 137 lies between the wedge's edges at 131 and 143.
        EXPECT_TRUE(air_data_test::light(on_bearing(frame, centre, a, 137))) << speed << ": its marker";
        // A small turn off the bearing finds no light, so each marker covers only its own speed.
        EXPECT_FALSE(air_data_test::light(on_bearing(frame, centre, a + 2, 137))) << speed << ": a narrow one";
    }
}

}  // namespace
