// Linux: the barometric altimeter's frames as the host renders them: the needle points at the
// hundreds mark of the altitude, the drums show the counter's digits, the FAILURE flag covers it.
#include "altimeter_fixture.h"
#include "gauges/air_data/common/tests/air_data_render_support.h"

namespace {

using air_data_test::on_bearing;

// The drum window's middle row, as much of it as is light: a digit in the window shows there.
int light_pixels_in_window(const host::rgba_image& img, int x, int width) {
    int count = 0;
    for (int dx = 3; dx < width - 3; ++dx) {
        for (int y = 86 + 12; y < 86 + 33; ++y) {
            count += air_data_test::light(kit::pixel_at(img, x + dx, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(altimeter, NeedleMeetsItsMarkAndTheDrumsShowDigits) {
    ASSERT_TRUE(host_.master_create());
    write_word(offsetof(master_block, night_lighting), 0);
    place();
    host::rgba_image dial = air_data_test::dial_picture(host_, module_, 101);
    point centre = element(needle_day)->position;
    auto* n = reinterpret_cast<needle_element*>(element(needle_day));
    for (double feet : {12700.0, 35200.0, 900.0, 4100.0}) {
        SCOPED_TRACE(feet);
        host_.set_f64(altitude_token, feet);
        host_.set_f64(millibar_token, 1013.25);
        host_.set_f64(inch_token, 29.92);
        update();
        host::rgba_image frame = host::render_gauge(host_, gauge_);
        kit::keep_frame(frame, "pressure_height_" + std::to_string(int(feet)));
        double a = host::needle_angle(n, value(needle_day));
        EXPECT_TRUE(air_data_test::light(on_bearing(dial, centre, a, 130))) << "the hundreds mark";
        EXPECT_TRUE(air_data_test::light(on_bearing(frame, centre, a, 110))) << "the needle";
        EXPECT_FALSE(air_data_test::light(on_bearing(frame, centre, a + 18, 110)));
    }
    // At 4100 feet: thousands and hundreds show digits, ten thousands the hatched field.
    host::rgba_image frame = host::render_gauge(host_, gauge_);
    EXPECT_GT(light_pixels_in_window(frame, 101, 26), 20);
    EXPECT_GT(light_pixels_in_window(frame, 148, 26), 20);
}

TEST_F(altimeter, FailureFlagCoversTheCounter) {
    ASSERT_TRUE(host_.master_create());
    write_word(offsetof(master_block, night_lighting), 0);
    place();
    host_.set_i32(failure_token, 1);
    update();
    host::rgba_image frame = host::render_gauge(host_, gauge_);
    kit::keep_frame(frame, "pressure_height_failure");
    EXPECT_TRUE(air_data_test::red(kit::pixel_at(frame, 75, 90)));
    host_.set_i32(failure_token, 0);
    update();
    EXPECT_FALSE(air_data_test::red(kit::pixel_at(host::render_gauge(host_, gauge_), 75, 90)));
}

}  // namespace
