// Linux: the radio altimeter's frames as the host renders them: the needle and the index point at
// the dial's marks for their values; the lamp and the flag show as the state says.
#include "gauges/air_data/common/tests/air_data_render_support.h"
#include "radar_fixture.h"

namespace {

// Each test executable gets its own working folder, and the fixture's settings file sits below it.
kit::working_folder* const folder = kit::working_folder::add("radar_height_picture_tests");

using air_data_test::on_bearing;

// Day lighting is written before the gauge starts, so the day elements are the ones rendered.
// Resource 101 is the day dial's bitmap, taken on its own so its marks can be sampled without the
// needle over them.
TEST_F(radar, NeedleAndIndexMeetTheirMarks) {
    ASSERT_TRUE(host_.master_create());
    write_word(offsetof(master_block, night_lighting), 0);
    start(200);
    host::rgba_image dial = air_data_test::dial_picture(host_, module_, 101);
    for (double feet : {100.0, 300.0, 500.0, 1000.0, 2000.0}) {
        SCOPED_TRACE(feet);
        // Two updates per height, so any state that follows one update late has settled before the
        // frame is rendered.
        update_at_feet(feet);
        update_at_feet(feet);
        host::rgba_image frame = host::render_gauge(host_, gauge_);
        kit::keep_frame(frame, "radar_height_" + std::to_string(int(feet)));
        double a = host::needle_angle(as<needle_element>(needle_day), value(needle_day));
        point at = element(needle_day)->position;
        // One bearing is sampled three ways: on the bare dial at radius 114, where a long mark
        // lies, and on the frame at radii 60 and 100 along the needle. A bearing 20 off stays
        // dark.
        EXPECT_TRUE(air_data_test::light(on_bearing(dial, at, a, 114))) << "a long mark on the dial";
        EXPECT_TRUE(air_data_test::light(on_bearing(frame, at, a, 60))) << "the needle";
        EXPECT_TRUE(air_data_test::light(on_bearing(frame, at, a, 100)));
        EXPECT_FALSE(air_data_test::light(on_bearing(frame, at, a + 20, 60))) << "nothing beside it";
    }
    // The index is drawn for the setting 200. It is sampled amber at radius 129 from its own
    // position (151, 151), but 200's mark on the dial is sampled from the needle's position (149,
    // 151).
    double a = host::needle_angle(as<needle_element>(index_day), 200);
    host::rgba_image frame = host::render_gauge(host_, gauge_);
    EXPECT_TRUE(air_data_test::amber(on_bearing(frame, element(index_day)->position, a, 129))) << "the index";
    EXPECT_TRUE(air_data_test::light(on_bearing(dial, element(needle_day)->position, a, 116))) << "200's mark";
}

TEST_F(radar, LampAndFlagShowWhenSet) {
    ASSERT_TRUE(host_.master_create());
    write_word(offsetof(master_block, night_lighting), 0);
    start(200);
    update_at_feet(100);
    update_at_feet(100);
    host::rgba_image low = host::render_gauge(host_, gauge_);
    // (38, 30) lies inside the lamp's 29 by 28 picture placed at (24, 20). At 100 feet with the
    // setting 200 it is lit.
    EXPECT_TRUE(air_data_test::amber(kit::pixel_at(low, 38, 30))) << "the lit lamp";
    EXPECT_FALSE(air_data_test::red(kit::pixel_at(low, 143, 40))) << "no flag";
    update_at_feet(2600);
    update_at_feet(2600);
    host::rgba_image high = host::render_gauge(host_, gauge_);
    kit::keep_frame(high, "radar_height_off");
    EXPECT_FALSE(air_data_test::amber(kit::pixel_at(high, 38, 30)));
    // (143, 40) and (146, 40) both lie inside the flag's 36 by 71 picture at (140, 35). Two
    // columns are tried because either may fall on a stripe that isn't red.
    EXPECT_TRUE(air_data_test::red(kit::pixel_at(high, 143, 40)) || air_data_test::red(kit::pixel_at(high, 146, 40)))
        << "the striped flag";
}

}  // namespace
