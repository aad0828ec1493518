// The primary attitude indicator connected to the master block: power and lighting, the
// decision-height lamps, the FD flag, the flight director's commands, ramps and pitch bias. The
// host creates the block before the gauge connects and writes every word the tests rely on.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "primary_fixture.h"

namespace {

constexpr size_t panel_power = offsetof(master_block, panel_power);
constexpr size_t night_lighting = offsetof(master_block, night_lighting);
constexpr size_t dh_lamp = offsetof(master_block, dh_lamp);
constexpr size_t flight_director_on = offsetof(master_block, flight_director_on);
constexpr size_t fd_pitch_bias = offsetof(master_block, fd_pitch_bias);

// ---- power, lighting, lamps and flags ----

TEST_F(primary_with_master, PanelPowerGatesTheSpdAndAttFlags) {
    write_word(panel_power, 0);
    host_.set_f64(token::bank, 40.0);
    update();  // the step reads the power before the callbacks
    EXPECT_FALSE(shown_now(spd_flag));
    EXPECT_FALSE(shown_now(att_flag));
    update();
    EXPECT_TRUE(shown_now(spd_flag));
    EXPECT_TRUE(shown_now(att_flag));
    EXPECT_EQ(ball_bank(), 0.0);  // count 1
    EXPECT_TRUE(shown_now(speed_pointer)) << "only the failure variable hides the speed pointer";
    write_word(panel_power, 3);
    update(2);
    EXPECT_FALSE(shown_now(spd_flag));
    EXPECT_FALSE(shown_now(att_flag));
    update(3);
    EXPECT_EQ(ball_bank(), 40.0);
}

// Night makes the night list the active one from the same update: its callbacks run, generate and
// draw use it, and the visibility words go to its copies; the day copies stay as they were.
TEST_F(primary_with_master, NightLightingSwitchesTheWholeList) {
    write_word(flight_director_on, 1);
    update(2);
    ASSERT_FALSE(shown_now(fd_flag, day));
    write_word(night_lighting, 1);
    write_word(flight_director_on, 0);
    host_.clear_service_calls();
    update();
    EXPECT_EQ(host_.service_calls().front().service, "element_list_update");
    EXPECT_EQ(host_.service_calls().front().target, roots()[1]);
    host_.clear_service_calls();
    host_.generate(gauge_, 0);
    host_.draw(gauge_);
    EXPECT_EQ(host_.service_calls()[0].target, roots()[1]);
    EXPECT_EQ(host_.service_calls()[1].target, roots()[1]);
    EXPECT_EQ(host_.query(gauge_), 21);
    EXPECT_EQ(host_.service_calls()[2].target, roots()[0]) << "query asks for the day root";
    update();
    EXPECT_TRUE(shown_now(fd_flag, night));
    EXPECT_FALSE(shown_now(fd_flag, day)) << "the day copy is left as it was";
    EXPECT_TRUE(shown_now(loc_flag, night));
    // The night list's callbacks keep the shared words going.
    host_.set_f64(token::pitch, 12.0);
    update();
    EXPECT_EQ(ball_pitch(night), 12.0);
    write_word(night_lighting, 0);
    update();
    EXPECT_TRUE(shown_now(fd_flag, day));
    host_.clear_service_calls();
    kill();
    ASSERT_EQ(host_.service_calls().size(), 3u);
    EXPECT_EQ(host_.service_calls()[1].target, roots()[0]);
    EXPECT_EQ(host_.service_calls()[2].target, roots()[1]);
    place_gauge();
}

TEST_F(primary_with_master, DecisionHeightLampsLightOnOneOnly) {
    struct row {
        int32_t word;
        bool lit;
    };
    for (row r : {row{1, true}, row{0, false}, row{2, false}, row{-1, false}, row{1, true}, row{INT32_MIN, false}}) {
        SCOPED_TRACE(r.word);
        write_word(dh_lamp, r.word);
        update();
        update();
        EXPECT_EQ(shown_now(left_dh_lamp), r.lit);
        EXPECT_EQ(shown_now(right_dh_lamp), r.lit);
    }
}

TEST_F(primary_with_master, FdFlagShownUnlessTheDirectorIsOne) {
    struct row {
        int32_t word;
        bool shown;
    };
    for (row r : {row{1, false}, row{0, true}, row{2, true}, row{-1, true}, row{1, false}}) {
        SCOPED_TRACE(r.word);
        write_word(flight_director_on, r.word);
        update(2);
        EXPECT_EQ(shown_now(fd_flag), r.shown);
    }
}

// ---- flight director commands ----

struct inputs {
    double altitude = 1000;
    double target = 1000;
    double gs_signal = 0;
    double mode_103 = 0;
    double mode_112 = 0;
    double mode_108 = 0;
    double mode_106 = 0;
    double gs_deviation = 0;
    double heading = 0;
    double selected = 0;
    double bank = 0;
    int32_t to_from = 0;
    double course = 0;
    int32_t bias = 0;
};

// Approach mode: below the target, the glide-slope signal and modes 103 and 112 on, 108 off.
inputs approach_inputs(double deviation, int32_t bias = 0) {
    inputs in;
    in.altitude = 3000;
    in.target = 1000;
    in.gs_signal = 1;
    in.mode_103 = 1;
    in.mode_112 = 1;
    in.mode_108 = 0;
    in.gs_deviation = deviation;
    in.bias = bias;
    return in;
}

class director : public primary_with_master {
 protected:
    void set(const inputs& in) {
        host_.set_f64(token::altitude, in.altitude);
        host_.set_f64(token::target_altitude, in.target);
        host_.set_f64(token::gs_signal, in.gs_signal);
        host_.set_f64(token::mode_103, in.mode_103);
        host_.set_f64(token::mode_112, in.mode_112);
        host_.set_f64(token::mode_108, in.mode_108);
        host_.set_f64(token::mode_106, in.mode_106);
        host_.set_f64(token::gs_deviation, in.gs_deviation);
        host_.set_f64(token::heading, in.heading);
        host_.set_f64(token::selected_heading, in.selected);
        host_.set_f64(token::bank, in.bank);
        host_.set_i32(token::to_from, in.to_from);
        host_.set_f64(token::course, in.course);
        write_word(fd_pitch_bias, in.bias);
    }
    // Deployed and steady: the bars stand at their commands.
    void settle() {
        write_word(flight_director_on, 1);
        update(200);
    }
};

struct pitch_case {
    std::string what;
    inputs in;
    double command;
};

TEST_F(director, PitchCommandAsTabled) {
    auto altitude = [](double difference, int32_t bias = 0) {
        inputs in;
        in.altitude = 5000;
        in.target = 5000 + difference;
        in.bias = bias;
        return in;
    };
    inputs no_target;
    no_target.target = 0;
    no_target.altitude = 3000;
    no_target.bias = 3;
    inputs approach_but_108 = approach_inputs(-8);
    approach_but_108.mode_108 = 1;
    inputs approach_but_signal = approach_inputs(-8);
    approach_but_signal.gs_signal = 0.5;
    const pitch_case cases[] = {
        {"150 above", altitude(150), 11.25},
        {"199 above", altitude(199), 14.925},
        {"200 above", altitude(200), 15},
        {"5000 above", altitude(5000), 15},
        {"150 below", altitude(-150), -11.25},
        {"200 below", altitude(-200), -15},
        {"level", altitude(0), 0},
        {"target 0 with a bias of 3", no_target, 3},
        {"bias 10 on 15", altitude(300, 10), 25},
        {"bias -10 on -15", altitude(-300, -10), -25},
        {"approach, deviation -8", approach_inputs(-8), 0},
        {"approach, deviation 20", approach_inputs(20), -15},
        {"approach, deviation 6.5", approach_inputs(6.5), -6.5},
        {"approach, deviation 20, bias -10", approach_inputs(20, -10), -25},
        {"approach mode off by 108", approach_but_108, -15},
        {"approach mode off by the signal", approach_but_signal, -15},
    };
    for (const pitch_case& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.in);
        settle();
        EXPECT_NEAR(pitch_bar_out(), c.command, 1e-9);
        EXPECT_TRUE(shown_now(pitch_bar));
    }
}

struct roll_case {
    std::string what;
    inputs in;
    double command;
};

TEST_F(director, RollCommandAsTabled) {
    auto heading_error = [](double heading, double selected, double bank = 0) {
        inputs in;
        in.heading = heading;
        in.selected = selected;
        in.bank = bank;
        return in;
    };
    auto approach = [](int32_t to_from, double heading, double course, double selected) {
        inputs in;
        in.heading = heading;
        in.course = course;
        in.selected = selected;
        in.to_from = to_from;
        in.mode_103 = 1;
        in.mode_112 = 1;
        in.mode_106 = 0;
        return in;
    };
    inputs approach_but_106 = approach(1, 100, 104, 90);
    approach_but_106.mode_106 = 1;
    const roll_case cases[] = {
        {"error 5", heading_error(100, 105), 10},
        {"error 15", heading_error(100, 115), 20},
        {"error -4", heading_error(100, 96), -8},
        {"error -15", heading_error(100, 85), -20},
        {"error -190 wraps to 170", heading_error(200, 10), 20},
        {"error 190 wraps to -170", heading_error(10, 200), -20},
        {"error 180", heading_error(0, 180), 20},
        {"bank 370 taken as 10", heading_error(0, 0, 370), 10},
        {"bank 30 and error 5", heading_error(100, 105, 30), 40},
        {"20 and bank 160 stay at 180", heading_error(100, 115, 160), 180},
        {"20 and bank 170 give -170", heading_error(100, 115, 170), -170},
        {"approach TO steers to the course", approach(1, 100, 104, 90), 8},
        {"approach FROM steers to the heading", approach(2, 100, 104, 90), -20},
        {"approach off by 106", approach_but_106, -20},
    };
    for (const roll_case& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.in);
        settle();
        EXPECT_NEAR(roll_bar_out(), c.command, 1e-9);
    }
}

// ---- ramps ----

// From stowed, a steady pitch command of 10: the pitch bar climbs 2 a step and arrives on the
// 29th update; the roll bar deploys at 0.6 a step and needs 125 to reach 0. Switching off brings
// the pitch bar back in 29 updates, visible until it rests at -48.
TEST_F(director, DeployAndStowTimings) {
    inputs in;
    in.altitude = 5000;
    in.target = 5000 + 10 / 0.075;
    set(in);
    update();
    const double command = 15 - (200 - in.target + in.altitude) * 0.075;
    ASSERT_NEAR(command, 10, 1e-9);
    write_word(flight_director_on, 1);
    std::vector<double> pitch;
    std::vector<double> roll;
    for (int k = 1; k <= 130; ++k) {
        update();
        pitch.push_back(pitch_bar_out());
        roll.push_back(roll_bar_out());
    }
    EXPECT_EQ(pitch[0], -46.0);
    EXPECT_EQ(pitch[1], -44.0);
    EXPECT_LT(pitch[27], command);
    EXPECT_EQ(pitch[28], command);  // the 29th update
    EXPECT_EQ(pitch[129], command);
    EXPECT_NEAR(roll[0], -74.4, 1e-9);
    EXPECT_LT(roll[123], 0.0);
    EXPECT_EQ(roll[124], 0.0);  // the 125th update
    EXPECT_EQ(roll[129], 0.0);
    EXPECT_TRUE(shown_now(pitch_bar));

    write_word(flight_director_on, 0);
    pitch.clear();
    roll.clear();
    std::vector<bool> visible;
    for (int k = 1; k <= 40; ++k) {
        update();
        pitch.push_back(pitch_bar_out());
        roll.push_back(roll_bar_out());
        visible.push_back(shown_now(pitch_bar));
    }
    EXPECT_NEAR(pitch[0], command - 2, 1e-9);
    EXPECT_GT(pitch[27], -48.0);
    EXPECT_EQ(pitch[28], -48.0);  // the 29th update
    EXPECT_EQ(roll[0], -2.0);
    EXPECT_EQ(roll[36], -74.0);
    EXPECT_EQ(roll[37], -75.0);
    // Each visibility word reaches the element at the next update: shown through the 29th, hidden
    // from the 30th on.
    for (int k = 0; k < 29; ++k) {
        EXPECT_TRUE(visible[static_cast<size_t>(k)]) << k + 1;
    }
    EXPECT_FALSE(visible[29]);
    EXPECT_FALSE(visible[39]);
    EXPECT_TRUE(shown_now(roll_bar)) << "the roll bar is never hidden";
}

// A change of command while deployed replaces the ramp by a step-2 ramp from the last target.
TEST_F(director, RetargetStartsFromTheLastTarget) {
    // Approach mode with a bias of 10 gives the fractional commands: 10 less the deviation.
    inputs in = approach_inputs(5, 10);
    set(in);
    settle();
    ASSERT_EQ(pitch_bar_out(), 5.0);
    in.gs_deviation = 4.5;
    set(in);
    update();
    EXPECT_EQ(pitch_bar_out(), 5.5);
    inputs climb;
    climb.altitude = 5000;
    climb.target = 5160;  // command 12
    set(climb);
    std::vector<double> steps;
    for (int k = 0; k < 5; ++k) {
        update();
        steps.push_back(pitch_bar_out());
    }
    EXPECT_EQ(steps, (std::vector<double>{7.5, 9.5, 11.5, 12, 12}));
    // During a deploy, a new command jumps the bar to one step beyond its last target.
    write_word(flight_director_on, 0);
    update(60);
    write_word(flight_director_on, 1);
    update(3);
    ASSERT_EQ(pitch_bar_out(), -42.0);
    climb.target = 5000;  // command 0; the last target is 12
    set(climb);
    update();
    EXPECT_EQ(pitch_bar_out(), 10.0);
}

TEST_F(director, RollCommandOfMinus75EndsItsStowAtTheFirstStep) {
    inputs in;
    in.heading = 10;
    in.selected = 0;  // steering -20
    in.bank = -55;    // command -75
    set(in);
    settle();
    ASSERT_EQ(roll_bar_out(), -75.0);
    write_word(flight_director_on, 0);
    for (int k = 0; k < 5; ++k) {
        update();
        EXPECT_EQ(roll_bar_out(), -75.0);
    }
    EXPECT_EQ(pitch_bar_out(), 0.0 - 10.0) << "the pitch bar still stowing from 0";
}

// At load the state word says "deploy started" and both last targets are 0: with the director
// already on at the first update, the pitch bar retargets from 0 and the roll bar deploys from
// -75 at 0.6, as the pitch ramp is still running.
TEST_F(director, DirectorAlreadyOnAtTheFirstUpdate) {
    inputs in;
    in.altitude = 5000;
    in.target = 5000 + 10 / 0.075;  // command 10
    in.heading = 100;
    in.selected = 105;  // command 10
    set(in);
    write_word(flight_director_on, 1);
    update();
    EXPECT_EQ(pitch_bar_out(), 2.0);
    EXPECT_NEAR(roll_bar_out(), -74.4, 1e-9);
    update(3);
    EXPECT_EQ(pitch_bar_out(), 8.0);
}

TEST_F(director, DirectorAlreadyOnWithCommandsOfZero) {
    set(inputs{});
    write_word(flight_director_on, 1);
    update();
    EXPECT_EQ(pitch_bar_out(), 0.0);
    EXPECT_EQ(roll_bar_out(), 0.0);
    update();
    EXPECT_TRUE(shown_now(pitch_bar));
}

// A director word other than 0 and 1 starts no ramp: the bars drop to their stowed positions, the
// pitch bar hidden from the next update.
TEST_F(director, OtherDirectorWordsStowAtOnce) {
    inputs in;
    in.altitude = 5000;
    in.target = 5150;
    in.heading = 100;
    in.selected = 105;
    set(in);
    settle();
    ASSERT_EQ(pitch_bar_out(), 11.25);
    write_word(flight_director_on, 2);
    update();
    EXPECT_EQ(pitch_bar_out(), -48.0);
    EXPECT_EQ(roll_bar_out(), -75.0);
    update();
    EXPECT_FALSE(shown_now(pitch_bar));
    // On again: a fresh deploy from the stowed positions.
    write_word(flight_director_on, 1);
    update();
    EXPECT_EQ(pitch_bar_out(), -46.0);
    EXPECT_NEAR(roll_bar_out(), -74.4, 1e-9);
}

// ---- pitch bias ----

TEST_F(director, BiasAreasStepTheMasterWord) {
    const int32_t down_x = 10;
    const int32_t up_x = 310;
    write_word(fd_pitch_bias, 0);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(click(up_x, 10));
        EXPECT_EQ(read_word(fd_pitch_bias), k);
    }
    click(up_x, 40);
    EXPECT_EQ(read_word(fd_pitch_bias), 10);
    repeat(5, 45);
    EXPECT_EQ(read_word(fd_pitch_bias), 9);
    struct row {
        int32_t before;
        int32_t x;
        int32_t after;
    };
    const row rows[] = {{0, up_x, 1},          {-10, down_x, -10}, {-9, down_x, -10}, {INT32_MIN, down_x, -10},
                        {INT32_MAX, up_x, 10}, {100, down_x, 99},  {-100, up_x, -99}, {5, down_x, 4}};
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.before) + (r.x == up_x ? " up" : " down"));
        write_word(fd_pitch_bias, r.before);
        click(r.x, 20);
        EXPECT_EQ(read_word(fd_pitch_bias), r.after);
    }
    // Outside the two areas nothing changes; no area raises a key event.
    write_word(fd_pitch_bias, 0);
    click(175, 20);
    click(60, 10);
    EXPECT_EQ(read_word(fd_pitch_bias), 0);
    EXPECT_TRUE(host_.key_events().empty());
}

// The gauge writes no word of the block but the bias, whatever it runs through.
TEST_F(director, WritesOnlyThePitchBias) {
    write_word(offsetof(master_block, decision_height), 200);
    write_word(offsetof(master_block, avionics_power), 1);
    write_word(flight_director_on, 1);
    write_word(dh_lamp, 1);
    std::vector<int32_t> before = block_words();
    update(40);
    write_word(panel_power, 0);
    write_word(night_lighting, 1);
    update(10);
    click(310, 10);
    click(310, 10);
    click(10, 10);
    std::vector<int32_t> after = block_words();
    before[fd_pitch_bias / 4] = 1;
    before[panel_power / 4] = 0;
    before[night_lighting / 4] = 1;
    EXPECT_EQ(after, before);
}

// The bias moves the command it trims.
TEST_F(director, BiasTrimsTheCommand) {
    inputs in;
    in.altitude = 5000;
    in.target = 5000;
    set(in);
    settle();
    ASSERT_EQ(pitch_bar_out(), 0.0);
    click(310, 10);
    click(310, 10);
    update();
    EXPECT_EQ(pitch_bar_out(), 2.0);
}

}  // namespace

// One update with an input that is not a finite number does not move the bars, and leaves them
// following the next finite commands from their last finite targets.
TEST_F(director, ABadSampleLeavesTheBarsFollowingTheNextCommands) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    inputs heading_mode;
    heading_mode.selected = 2;             // roll command 4
    inputs approach = approach_inputs(2);  // pitch command -2
    approach.to_from = 1;
    approach.course = 3;  // roll command 6
    struct bad_case {
        const char* what;
        const inputs* mode;
        int32_t token;
        double value;
    };
    const bad_case cases[] = {
        {"target altitude NaN", &heading_mode, token::target_altitude, nan},
        {"heading NaN", &heading_mode, token::heading, nan},
        {"selected heading NaN", &heading_mode, token::selected_heading, nan},
        {"bank NaN", &heading_mode, token::bank, nan},
        {"bank +inf", &heading_mode, token::bank, inf},
        {"bank -inf", &heading_mode, token::bank, -inf},
        {"course NaN, approach", &approach, token::course, nan},
        {"glide-slope deviation NaN, approach", &approach, token::gs_deviation, nan},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.what);
        kill();
        reload();
        set(*c.mode);
        settle();
        const double pitch = pitch_bar_out();
        const double roll = roll_bar_out();
        host_.set_f64(c.token, c.value);
        update();
        EXPECT_EQ(pitch_bar_out(), pitch) << "the bar stays where it was";
        EXPECT_EQ(roll_bar_out(), roll);
        // New finite commands: climb 150 feet (pitch 11.25), steer 5 degrees right (roll 10).
        inputs next = *c.mode;
        next.target = next.altitude + 150;
        next.gs_signal = 0;
        next.to_from = 0;
        next.selected = 5;
        set(next);
        update();
        EXPECT_EQ(pitch_bar_out(), pitch + 2) << "the ramp starts from the last finite target";
        EXPECT_EQ(roll_bar_out(), roll + 2);
        update(20);
        EXPECT_EQ(pitch_bar_out(), 11.25);
        EXPECT_EQ(roll_bar_out(), 10.0);
        EXPECT_TRUE(shown_now(pitch_bar));
    }
}
