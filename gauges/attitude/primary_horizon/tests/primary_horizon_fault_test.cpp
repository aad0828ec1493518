// Linux only: the primary attitude indicator with a block that opens but cannot be mapped (it then
// runs unconnected), and the flight director fed values no simulator should send while deployed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/stand_in.h"
#include "primary_fixture.h"

namespace {

constexpr size_t flight_director_on = offsetof(master_block, flight_director_on);
constexpr size_t fd_pitch_bias = offsetof(master_block, fd_pitch_bias);

TEST(PrimaryHorizonUnmapped, BlockThatCannotBeMappedCountsAsAbsent) {
    kit::bench g;
    ASSERT_TRUE(g.create_block({{offsetof(master_block, panel_power), 0},
                                {offsetof(master_block, night_lighting), 1},
                                {flight_director_on, 1},
                                {offsetof(master_block, dh_lamp), 1},
                                {fd_pitch_bias, 4}}));
    stand_in::fail_call("MapViewOfFile", 1);
    g.place("primary_horizon");
    stand_in::clear_failures();
    element_header* day_root = g.roots()[0];
    std::vector<element_header*> day_list = g.list(day);
    g.host_.set_f64(token::target_altitude, 1150);
    g.host_.set_f64(token::altitude, 1000);
    g.update(3);
    // Day list, powered, director stowed, FD flag shown, lamps dark.
    g.host_.clear_service_calls();
    g.update();
    EXPECT_EQ(g.host_.service_calls().front().target, day_root);
    EXPECT_FALSE(g.hidden(day_list[fd_flag]));
    EXPECT_TRUE(g.hidden(day_list[spd_flag]));
    EXPECT_TRUE(g.hidden(day_list[att_flag]));
    EXPECT_TRUE(g.hidden(day_list[left_dh_lamp]));
    EXPECT_TRUE(g.hidden(day_list[right_dh_lamp]));
    EXPECT_TRUE(g.hidden(day_list[pitch_bar]));
    EXPECT_EQ(g.value(day_list[pitch_bar], 1), -48.0);
    EXPECT_EQ(g.value(day_list[roll_bar], 0), -75.0);
    g.click(310, 10);
    EXPECT_EQ(g.read_word(fd_pitch_bias), 4) << "the bias areas do nothing";
    g.kill();
}

class director_extremes : public primary_with_master {};

// Deployed, every input of the commands at values no simulator should send, the bias word at its
// extremes: nothing undefined happens (the sanitizers watch), and the limits hold where the
// comparisons can see the value.
TEST_F(director_extremes, NonFiniteAndHugeInputs) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {std::nan(""), inf, -inf, 1e300, -1e300, -0.0, 2147483648.0, -9.3e18};
    const int32_t tokens[] = {token::altitude, token::target_altitude,  token::gs_signal, token::mode_103,
                              token::mode_112, token::mode_108,         token::mode_106,  token::gs_deviation,
                              token::heading,  token::selected_heading, token::bank,      token::course};
    write_word(flight_director_on, 1);
    for (int32_t bias : {INT32_MIN, INT32_MAX, 0}) {
        write_word(fd_pitch_bias, bias);
        for (double v : values) {
            for (int32_t t : tokens) {
                host_.set_f64(t, v);
            }
            host_.set_i32(token::to_from, 1);
            update(3);
            click(10, 10);
            click(310, 10);
        }
    }
    // Any altitude difference too large to be told apart still commands the full 15.
    for (int32_t t : tokens) {
        host_.set_f64(t, 0.0);
    }
    write_word(fd_pitch_bias, 0);
    host_.set_f64(token::target_altitude, inf);
    update(100);
    EXPECT_EQ(pitch_bar_out(), 15.0);
    host_.set_f64(token::target_altitude, 1e300);
    host_.set_f64(token::altitude, -1e300);
    update(100);
    EXPECT_EQ(pitch_bar_out(), 15.0);
}

}  // namespace
