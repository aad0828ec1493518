// The reverser strip with the master block present: panel power gates the lamps one update late,
// and the night lighting word swaps the background and nothing else.
#include <cstddef>

#include "framework/master_block.h"
#include "strip_fixture.h"

namespace {

// The block is created with panel power on and day lighting before the base SetUp, which the
// creation requires.
class powered_strip : public reverser_strip {
 protected:
    void SetUp() override {
        ASSERT_TRUE(
            create_block({{offsetof(master_block, panel_power), 1}, {offsetof(master_block, night_lighting), 0}}));
        reverser_strip::SetUp();
    }
    // These helpers change a word in the shared block. The change takes effect at the next update
    // step.
    void power(int32_t word) { write_word(offsetof(master_block, panel_power), word); }
    void night(int32_t word) { write_word(offsetof(master_block, night_lighting), word); }
};

// Two updates are needed for the lamps to see the power cut, while a single update is enough to
// switch the background either way.
TEST_F(powered_strip, PowerOffDarkensEveryLampWhileTheBackgroundFollowsTheLighting) {
    levers(-16383.0);
    host_.set_f64(full_reverse_value_token, -16383.0);
    power(0);
    night(1);
    update();
    update();
    EXPECT_EQ(lamps(), "--------");
    EXPECT_FALSE(visible(day_strip()));
    EXPECT_TRUE(visible(night_strip()));
    night(0);
    update();
    EXPECT_TRUE(visible(day_strip()));
    EXPECT_FALSE(visible(night_strip()));
}

// Trace: after power(3), the first update still leaves the lamps dark because the step reads power
// after the lamps ran, and the second lights them. So any nonzero word counts as power, and
// cutting it darkens them one update later in the same way.
TEST_F(powered_strip, LampsFollowPowerOneUpdateLate) {
    levers(-2.0);
    power(0);
    update();
    update();
    ASSERT_EQ(lamps(), "--------");
    power(3);
    update();
    EXPECT_EQ(lamps(), "--------") << "the step sees the power after the lamps ran";
    update();
    EXPECT_EQ(lamps(), "-R-R-R-R");
    power(0);
    update();
    EXPECT_EQ(lamps(), "-R-R-R-R");
    update();
    EXPECT_EQ(lamps(), "--------");
}

TEST_F(powered_strip, NightShowsTheBlackStripAndLeavesTheLampsAlone) {
    levers(-2.0);
    update();
    update();
    ASSERT_EQ(lamps(), "-R-R-R-R");
    // The values 1, -1 and 255 all count as night, and 0 counts as day.
    const int32_t words[] = {1, -1, 255, 0};
    for (int32_t w : words) {
        night(w);
        update();
        EXPECT_EQ(visible(night_strip()), w != 0) << w;
        EXPECT_EQ(visible(day_strip()), w == 0) << w;
        EXPECT_EQ(lamps(), "-R-R-R-R") << w;
        // Only the hidden bit changes.
        EXPECT_EQ(day_strip()->image_flags & ~image_hidden, 1u);
        EXPECT_EQ(night_strip()->image_flags & ~image_hidden, 1u);
    }
}

}  // namespace
