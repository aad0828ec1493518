// Linux: the vertical speed indicator's frames as the host renders them: the needle points at the
// dial's mark for the vertical speed, by day and by night.
#include "climb_fixture.h"
#include "gauges/air_data/common/tests/air_data_render_support.h"

namespace {

using air_data_test::on_bearing;

TEST_F(climb, NeedleMeetsItsMark) {
    ASSERT_TRUE(host_.master_create());
    place();
    for (int32_t lighting : {0, 1}) {
        write_word(offsetof(master_block, night_lighting), lighting);
        element_header* root = lighting != 0 ? night_ : day_;
        host::rgba_image dial = air_data_test::dial_picture(host_, module_, root->resource_id);
        auto* n = reinterpret_cast<needle_element*>(needle_of(root));
        // 0, 500 and 1000 up and down, 2000 and 6000 up: marks of the dial
        for (double v : {0.0, 650.0, 1300.0, -650.0, -1300.0, 2600.0, 7800.0, -5200.0}) {
            SCOPED_TRACE(std::to_string(lighting) + " " + std::to_string(v));
            host_.set_f64(vertical_speed_token, v);
            host_.frame();
            host_.frame();
            host::rgba_image frame = host::render_gauge(host_, gauge_);
            kit::keep_frame(frame, "climb_rate_" + std::to_string(lighting) + "_" + std::to_string(int(v)));
            double a = host::needle_angle(n, v);
            point at = n->header.position;
            EXPECT_TRUE(air_data_test::light(on_bearing(dial, at, a, 108))) << "the mark";
            EXPECT_TRUE(air_data_test::light(on_bearing(frame, at, a, 70)) ||
                        (lighting != 0 && on_bearing(frame, at, a, 70).r > 120))
                << "the needle";
        }
    }
}

}  // namespace
