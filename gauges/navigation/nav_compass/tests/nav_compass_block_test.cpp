// The horizontal situation indicator with the master block present, written by the host in the
// master module's role: the readouts follow avionics_power one update late, night_lighting
// switches every pair in the same update, and the gauge writes nothing to the block.
#include <cstddef>

#include "framework/master_block.h"
#include "hsi_fixture.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace {

class hsi_connected : public hsi {
 protected:
    void SetUp() override {
        ASSERT_TRUE(create_block({{offsetof(master_block, avionics_power), 1},
                                  {offsetof(master_block, panel_power), 1},
                                  {offsetof(master_block, night_lighting), 0}}));
        place();
        host_.set_i32(43, 1);
        host_.set_f64(44, 1.0);
        host_.set_f64(39, 90.0);
        host_.set_f64(32, 15.0);
    }
    void avionics(int32_t on) { write_word(offsetof(master_block, avionics_power), on); }
    void lighting(int32_t night) { write_word(offsetof(master_block, night_lighting), night); }
};

TEST_F(hsi_connected, ReadoutsFollowAvionicsPowerOneUpdateLate) {
    update();
    EXPECT_EQ(text(left_readout), "");  // the word starts at 0
    update();
    EXPECT_EQ(text(left_readout), " 90");
    EXPECT_EQ(text(right_readout), " 15");
    avionics(0);
    update();  // the callbacks still saw power
    EXPECT_EQ(text(left_readout), " 90");
    update();
    EXPECT_EQ(text(left_readout), "");
    EXPECT_EQ(text(right_readout), "");
    EXPECT_FALSE(hidden(left_readout));
    // the panel's own power word does not count; any non-zero avionics word does
    write_word(offsetof(master_block, panel_power), 0);
    avionics(-7);
    update();
    update();
    EXPECT_EQ(text(left_readout), " 90");
    // unpowered, the NAV flag and pointers still work
    avionics(0);
    host_.set_i32(43, 0);
    update();
    update();
    EXPECT_EQ(text(right_readout), "");
    EXPECT_FALSE(hidden(flag_day));
    EXPECT_TRUE(hidden(to_from_day));
}

TEST_F(hsi_connected, NightLightingSwitchesEveryPairInTheSameUpdate) {
    host_.set_i32(43, 0);    // NAV flag shown, pointer hidden
    host_.set_f64(44, 0.0);  // glide-slope pointers hidden
    update();
    lighting(1);
    update();
    for (int i : set_of(false)) {
        EXPECT_TRUE(hidden(i)) << i;
    }
    const std::vector<int> shown = {face_night,      card_night,   bug_night,  arrow_night,
                                    deviation_night, lubber_night, flag_night, aircraft_night};
    for (int i : shown) {
        EXPECT_FALSE(hidden(i)) << i;
    }
    // the states carry over to the night copies
    EXPECT_TRUE(hidden(to_from_night));
    EXPECT_TRUE(hidden(glide_left_night));
    EXPECT_TRUE(hidden(glide_right_night));
    // and follow the callbacks there
    host_.set_i32(43, 2);
    host_.set_f64(44, 0.5);
    update();
    EXPECT_TRUE(hidden(flag_night));
    EXPECT_FALSE(hidden(to_from_night));
    EXPECT_FALSE(hidden(glide_left_night));
    EXPECT_FALSE(hidden(glide_right_night));
    for (int i : set_of(false)) {
        EXPECT_TRUE(hidden(i)) << i;
    }
    // back to day in one update
    lighting(0);
    update();
    for (int i : set_of(true)) {
        EXPECT_TRUE(hidden(i)) << i;
    }
    for (int i : {face_day, card_day, to_from_day, glide_left_day, glide_right_day}) {
        EXPECT_FALSE(hidden(i)) << i;
    }
    EXPECT_TRUE(hidden(flag_day));
    // the readouts are never hidden
    EXPECT_FALSE(hidden(left_readout));
    EXPECT_FALSE(hidden(right_readout));
}

TEST_F(hsi_connected, TheGaugeWritesNothingToTheBlock) {
    kit::expect_block_untouched(host_, [&] {
        for (int32_t to_from : {0, 1, 2}) {
            host_.set_i32(43, to_from);
            host_.frame();
        }
        click(20, 300);
        click(320, 300);
        kill();
    });
}

#if !defined(_WIN32)
// A block that exists but cannot be mapped at the first initialize: powered and by day for the
// rest of the load, whatever the block says.
TEST(HsiBlockFaults, ABlockThatCannotBeMappedLeavesReadoutsShownAndDayCopies) {
    kit::bench g;
    ASSERT_TRUE(
        g.create_block({{offsetof(master_block, avionics_power), 0}, {offsetof(master_block, night_lighting), 1}}));
    stand_in::fail_call("MapViewOfFile", 1, 0);
    g.place("nav_compass");
    stand_in::clear_failures();
    g.host_.set_i32(43, 1);
    g.host_.set_f64(39, 12.0);
    g.update(2);
    EXPECT_EQ(g.text(left_readout), " 12");
    EXPECT_FALSE(g.hidden(face_day));
    EXPECT_TRUE(g.hidden(face_night));
    // a later initialize does not look again
    g.kill();
    g.place_again();
    g.update();
    EXPECT_FALSE(g.hidden(face_day));
    EXPECT_EQ(g.text(left_readout), " 12");
}
#endif

}  // namespace
