// The standby attitude indicator connected to the master block: the gyro's topple and recovery on
// panel power, the OFF flag, and the day/night pairs. The host creates the block before the gauge
// is placed.
#include <string>
#include <vector>

#include "standby_fixture.h"

namespace {

constexpr size_t panel_power = offsetof(master_block, panel_power);
constexpr size_t night_lighting = offsetof(master_block, night_lighting);

// The toppled attitude at each count: the ball shows the count that the flag's callback left in
// the previous update.
struct topple_row {
    int count;
    double pitch;
    double bank;
};
const topple_row topple_table[] = {{0, 0, 0},     {3, 0, 1},     {5, -1, 1},   {9, -2, 3},
                                   {45, -10, 15}, {89, -19, 29}, {90, -20, 30}};

TEST_F(standby_with_master, UnpoweredFromTheStartToppleAsTabled) {
    write_word(panel_power, 0);
    host_.set_f64(pitch_token, 0.0);
    host_.set_f64(bank_token, 45.0);  // ignored while toppling
    int done = 0;
    for (const topple_row& r : topple_table) {
        SCOPED_TRACE("count " + std::to_string(r.count));
        update(r.count + 1 - done);
        done = r.count + 1;
        if (r.count == 0) {
            // the first update still found the gyro upright
            EXPECT_EQ(ball_bank(), 45.0);
            continue;
        }
        EXPECT_EQ(ball_pitch(), r.pitch);
        EXPECT_EQ(ball_bank(), r.bank);
        EXPECT_EQ(ring_bank(), r.bank);
        EXPECT_TRUE(flag_shown());
    }
    // From the 91st update on the ball rests at the full toppled attitude, however long.
    update(200);
    EXPECT_EQ(ball_pitch(), -20.0);
    EXPECT_EQ(ball_bank(), 30.0);
    EXPECT_TRUE(flag_shown());
}

TEST_F(standby_with_master, TopplingHoldsNoseUpAtZeroAndShowsNoseDownBeyondIt) {
    write_word(panel_power, 0);
    host_.set_f64(pitch_token, 30.0);
    update(2);  // count 1: t is still 0, yet nose-up pitch is pinned to it
    EXPECT_EQ(ball_pitch(), 0.0);
    host_.set_f64(pitch_token, -30.0);
    update(50);
    EXPECT_EQ(ball_pitch(), -30.0);  // further nose down than the toppled pitch: drawn as it is
    host_.set_f64(pitch_token, -5.0);
    update();
    EXPECT_EQ(ball_pitch(), -11.0);  // count 50
}

// Power lost for 10 updates and restored: a short excursion along the same path. The flag's
// callback sees the power that the day/night step read at the end of the previous update.
TEST_F(standby_with_master, ShortPowerLossShortExcursion) {
    host_.set_f64(pitch_token, 0.0);
    host_.set_f64(bank_token, 45.0);
    update(4);
    ASSERT_EQ(ball_bank(), 45.0);
    ASSERT_FALSE(flag_shown());
    write_word(panel_power, 0);
    update();  // the step reads the loss after this update's callbacks
    EXPECT_FALSE(flag_shown());
    std::vector<double> banks;
    std::vector<bool> flags;
    for (int k = 0; k < 34; ++k) {
        if (k == 9) {
            write_word(panel_power, 1);  // read at the end of the tenth unpowered update
        }
        update();
        flags.push_back(flag_shown());
        banks.push_back(ball_bank());
    }
    // Counts 1..10 rise in ten unpowered calls; the ball draws each in the following update. Ten
    // powered calls bring the count back to 0, the eleventh makes the gyro upright, and from the
    // update after it the ball follows the bank again.
    const std::vector<double> expected_banks = {45, 0,  0,  1,  1,  1,  2,  2,  2,  3,  // counts -, 1..9
                                                3,  3,  2,  2,  2,  1,  1,  1,  0,  0,  // 10, 9..1
                                                0,                                      // 0
                                                45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45};
    EXPECT_EQ(banks, expected_banks);
    std::vector<bool> expected_flags(34, false);
    for (size_t k = 0; k < 10; ++k) {
        expected_flags[k] = true;
    }
    EXPECT_EQ(flags, expected_flags);
}

// Power back in the update whose call brought the count to 90 (the gyro still moving): the count
// runs down from 90 along the same path.
TEST_F(standby_with_master, PowerBackAtNinetyCountsDownFromThere) {
    host_.set_f64(bank_token, 0.0);
    update(4);
    write_word(panel_power, 0);
    update(90);                    // the step reads the loss in the first; 89 unpowered calls follow
    EXPECT_EQ(ball_bank(), 29.0);  // count 88 drawn
    write_word(panel_power, 1);
    update();  // the 90th unpowered call: count 90; the step reads the power
    update();  // powered: count 89
    EXPECT_EQ(ball_bank(), 30.0);
    EXPECT_EQ(ball_pitch(), -20.0);
    EXPECT_FALSE(flag_shown());
    update();
    EXPECT_EQ(ball_bank(), 29.0);
    update(89);  // counts 88 .. 0 drawn
    EXPECT_EQ(ball_bank(), 0.0);
    host_.set_f64(bank_token, 12.0);
    update(2);  // the call that makes the gyro upright, then the ball follows
    EXPECT_EQ(ball_bank(), 12.0);
}

// Power back in the update after the call that found the count at 90 and made the gyro rest
// toppled: the first powered call leaves 89, so the recovery takes as long as the topple did.
TEST_F(standby_with_master, PowerBackOnceToppledCountsDownFromEightyNine) {
    host_.set_f64(pitch_token, 0.0);
    host_.set_f64(bank_token, 0.0);
    update(4);
    write_word(panel_power, 0);
    update(91);                    // the step reads the loss in the first; 90 unpowered calls follow
    EXPECT_EQ(ball_bank(), 29.0);  // count 89 drawn
    write_word(panel_power, 1);
    update();  // the 91st unpowered call: toppled at 90; the step reads the power
    EXPECT_EQ(ball_bank(), 30.0);
    EXPECT_TRUE(flag_shown());
    update();  // powered: moving again with count 89
    EXPECT_EQ(ball_bank(), 30.0);
    EXPECT_FALSE(flag_shown());
    update();
    EXPECT_EQ(ball_bank(), 29.0);
    EXPECT_EQ(ball_pitch(), -19.0);
    update(89);  // counts 88 .. 0 drawn
    EXPECT_EQ(ball_bank(), 0.0);
    host_.set_f64(bank_token, 12.0);
    update(2);
    EXPECT_EQ(ball_bank(), 12.0);
}

TEST_F(standby_with_master, AnyNonZeroPowerWordCountsAsOn) {
    for (int32_t word : {1, -1, 2, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(word);
        write_word(panel_power, word);
        update(3);
        EXPECT_FALSE(flag_shown());
    }
    write_word(panel_power, 0);
    update(2);
    EXPECT_TRUE(flag_shown());
}

// Night shows 102, 111 and 115 and hides the day copies; the night ball takes over the current
// toppled attitude. The OFF flag is drawn in both lightings.
TEST_F(standby_with_master, NightPairsAndToppleCarryOver) {
    write_word(panel_power, 0);
    host_.set_f64(pitch_token, 0.0);
    update(46);  // count 45
    EXPECT_EQ(ball_bank(), 15.0);
    write_word(night_lighting, 1);
    update();
    for (standby_element e : {day_face, day_ball, day_ring}) {
        EXPECT_TRUE(hidden(at(e))) << e;
    }
    for (standby_element e : {night_face, night_ball, night_ring, off_flag}) {
        EXPECT_FALSE(hidden(at(e))) << e;
    }
    update();
    EXPECT_EQ(ball_bank(night_ball), 15.0);  // count 46
    EXPECT_EQ(ring_bank(night_ring), 15.0);
    EXPECT_EQ(ball_pitch(night_ball), -10.0);
    write_word(night_lighting, 7);  // any non-zero word is night
    update();
    EXPECT_TRUE(hidden(at(day_ball)));
    write_word(night_lighting, 0);
    update();
    EXPECT_FALSE(hidden(at(day_ball)));
    EXPECT_TRUE(hidden(at(night_ball)));
}

TEST_F(standby_with_master, WritesNothingToTheBlock) {
    write_word(offsetof(master_block, fd_pitch_bias), -3);
    write_word(offsetof(master_block, dh_lamp), 1);
    const std::vector<int32_t> before = block_words();
    update(5);
    write_word(panel_power, 0);
    update(100);
    write_word(panel_power, 1);
    update(100);
    EXPECT_EQ(block_words(), before);
}

// Kill and a new install and initialize within the same load keep the gyro's words.
TEST_F(standby_with_master, KillKeepsTheGyroState) {
    write_word(panel_power, 0);
    host_.set_f64(bank_token, 0.0);
    update(31);  // count 30
    kill();
    place_gauge();
    update();
    EXPECT_EQ(ball_bank(), 10.0);  // count 30, left by the last call before the kill
}

}  // namespace
