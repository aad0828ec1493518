// Linux only: frames of the primary attitude indicator as the host draws them, checked where the
// pictures must agree with the values fed in: the ball's horizon, the director's bars, the
// inclinometer ball and the lamps.
#include <string>

#include "gauges/attitude/common/tests/attitude_render.h"
#include "primary_fixture.h"

namespace {

// The sprites' turning point.
constexpr int cx = 175;
constexpr int cy = 168;

class primary_frames : public primary_with_master {
 protected:
    host::rgba_image frame(const std::string& name) {
        host_.frame();
        host::rgba_image img = host::render_gauge(host_, gauge_);
        kit::keep_frame(img, "primary_horizon_" + name);
        return img;
    }
};

TEST_F(primary_frames, HorizonFollowsPitchAndBank) {
    update(4);
    // Samples stay inside the bank ring (radius 92) and clear of the ladder and the symbol.
    host::rgba_image level = frame("level");
    EXPECT_TRUE(sky(kit::pixel_at(level, cx - 50, cy - 30)));
    EXPECT_TRUE(ground(kit::pixel_at(level, cx - 50, cy + 30)));
    host_.set_f64(token::pitch, 20);  // nose up: the horizon 60 pixels down
    host::rgba_image up = frame("pitch_up_20");
    EXPECT_TRUE(sky(kit::pixel_at(up, cx - 50, cy + 50)));
    EXPECT_TRUE(ground(kit::pixel_at(up, cx - 50, cy + 70)));
    host_.set_f64(token::pitch, -20);  // nose down: 60 pixels up
    host::rgba_image down = frame("pitch_down_20");
    EXPECT_TRUE(ground(kit::pixel_at(down, cx - 50, cy - 50)));
    EXPECT_TRUE(sky(kit::pixel_at(down, cx - 50, cy - 70)));
    host_.set_f64(token::pitch, -40);  // drawn at the limit: the horizon 75 pixels up
    host::rgba_image limited = frame("pitch_down_40");
    EXPECT_TRUE(sky(kit::pixel_at(limited, cx - 20, cy - 80)));
    EXPECT_TRUE(ground(kit::pixel_at(limited, cx - 50, cy - 70)));
    host_.set_f64(token::pitch, 0);
    host_.set_f64(token::bank, 90);  // the ball turned a quarter: sky on the right
    host::rgba_image banked = frame("bank_90");
    EXPECT_TRUE(sky(kit::pixel_at(banked, cx + 50, cy - 58)));
    EXPECT_TRUE(ground(kit::pixel_at(banked, cx - 50, cy - 58)));
}

// The bars cross at the aircraft symbol for commands of 0 and move 3 and 1.6 pixels per unit.
TEST_F(primary_frames, DirectorBarsStandWhereTheirCommandsPutThem) {
    auto magenta = [](kit::rgba c) { return c.r > 180 && c.b > 150 && c.g < 120; };
    host_.set_f64(token::altitude, 5000);
    host_.set_f64(token::target_altitude, 5000);
    write_word(offsetof(master_block, flight_director_on), 1);
    update(200);
    host::rgba_image zero = frame("director_zero");
    // The symbol's wings lie over the pitch bar beyond 24 pixels from the centre.
    EXPECT_TRUE(magenta(kit::pixel_at(zero, cx - 15, cy + 1)));
    EXPECT_TRUE(magenta(kit::pixel_at(zero, cx + 1, cy - 40)));
    host_.set_f64(token::target_altitude, 5000 + 10 / 0.075);  // pitch 10: 30 pixels up
    host_.set_f64(token::heading, 100);
    host_.set_f64(token::selected_heading, 105);  // roll 10: 16 pixels right
    update(200);
    host::rgba_image moved = frame("director_10_10");
    EXPECT_TRUE(magenta(kit::pixel_at(moved, cx - 40, cy - 29)));
    EXPECT_FALSE(magenta(kit::pixel_at(moved, cx - 15, cy + 1)));
    EXPECT_TRUE(magenta(kit::pixel_at(moved, cx + 17, cy - 60)));
    EXPECT_FALSE(magenta(kit::pixel_at(moved, cx + 1, cy - 60)));
}

TEST_F(primary_frames, InclinometerBallAndLamps) {
    auto dark = [](kit::rgba c) { return c.r < 60 && c.g < 60 && c.b < 60; };
    update(2);
    host::rgba_image centred = frame("inclinometer_centred");
    EXPECT_TRUE(dark(kit::pixel_at(centred, 183, 329)));
    EXPECT_FALSE(dark(kit::pixel_at(centred, 210, 329)));
    host_.set_f64(token::inclinometer, 80);  // the end of its travel, 27.5 pixels right
    write_word(offsetof(master_block, dh_lamp), 1);
    update(1);
    host::rgba_image right = frame("inclinometer_right_lamps_lit");
    EXPECT_TRUE(dark(kit::pixel_at(right, 211, 329)));
    EXPECT_FALSE(dark(kit::pixel_at(right, 183, 329)));
    kit::rgba lamp = kit::pixel_at(right, 27, 36);
    EXPECT_GT(lamp.r, 200);
    EXPECT_GT(lamp.g, 120);
    EXPECT_LT(lamp.b, 60);
}

}  // namespace
