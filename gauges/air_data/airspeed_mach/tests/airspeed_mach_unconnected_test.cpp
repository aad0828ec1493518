// The airspeed and Mach indicator without a master block: day lighting from module load, the
// readings as usual. This executable never creates the block.
#include "airspeed_fixture.h"

namespace {

TEST_F(airspeed, WithoutABlockItStaysInDayAndReads) {
    ASSERT_FALSE(host_.master_open()) << "this test needs a process without the block";
    place();
    host_.set_f64(airspeed_token, 500);
    host_.set_f64(mach_token, 16384);
    update();
    update();
    EXPECT_FALSE(hidden(dial_day));
    EXPECT_TRUE(hidden(dial_night));
    EXPECT_FALSE(hidden(pointer_day));
    EXPECT_TRUE(hidden(pointer_night));
    EXPECT_EQ(value(pointer_day), 400.0);
    EXPECT_EQ(text(mach_window), "0.80");
    EXPECT_FALSE(host_.master_open());
}

}  // namespace
