// The vertical speed indicator without a master block: the day list stays active for the whole
// module load. This executable never creates the block.
#include "climb_fixture.h"

namespace {

TEST_F(climb, WithoutABlockTheDayListStaysActive) {
    ASSERT_FALSE(host_.master_open()) << "this test needs a process without the block";
    place();
    for (double v : {500.0, 9000.0, -100.0}) {
        host_.set_f64(vertical_speed_token, v);
        host_.frame();
        EXPECT_EQ(host_.plotted_root(gauge_), day_);
    }
    EXPECT_EQ(value(needle_of(day_)), -100.0);
    EXPECT_EQ(host_.values(needle_of(night_)), nullptr);
    kill();
    place_gauge();
    host_.frame();
    EXPECT_EQ(host_.plotted_root(gauge_), day_);
    EXPECT_FALSE(host_.master_open());
}

}  // namespace
