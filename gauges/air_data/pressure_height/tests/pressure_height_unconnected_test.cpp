// The barometric altimeter without a master block: day lighting from module load, everything else
// as usual. This executable never creates the block.
#include "altimeter_fixture.h"

namespace {

TEST_F(altimeter, WithoutABlockItStaysInDayAndWorks) {
    ASSERT_FALSE(host_.master_open()) << "this test needs a process without the block";
    place();
    host_.set_f64(altitude_token, 12700);
    host_.set_f64(millibar_token, 1013.25);
    host_.set_i32(failure_token, 1);
    for (int i = 0; i < 3; ++i) {
        update();
    }
    EXPECT_FALSE(hidden(dial_day));
    EXPECT_TRUE(hidden(dial_night));
    EXPECT_FALSE(hidden(flag_day));
    EXPECT_TRUE(hidden(flag_night));
    EXPECT_EQ(value(needle_day), 700.0);
    EXPECT_EQ(text(millibar_window), "1013");
    click(55, 270);
    EXPECT_EQ(events(), (std::vector<std::pair<uint32_t, int32_t>>{{65883, 0}}));
    EXPECT_FALSE(host_.master_open());
}

}  // namespace
