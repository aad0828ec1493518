// Linux only: frames of the standby attitude indicator as the host draws them: the ball's horizon
// against pitch, bank and the toppled attitude, and the OFF flag.
#include <string>
#include <utility>

#include "gauges/attitude/common/tests/attitude_render.h"
#include "standby_fixture.h"

namespace {

// The sprites' turning point; the ball's window ends 50 pixels below it.
constexpr int cx = 149;
constexpr int cy = 148;

class standby_frames : public standby_with_master {
 protected:
    host::rgba_image frame(const std::string& name) {
        host_.frame();
        host::rgba_image img = host::render_gauge(host_, gauge_);
        kit::keep_frame(img, "standby_horizon_" + name);
        return img;
    }
};

TEST_F(standby_frames, HorizonFollowsPitchBankAndTopple) {
    auto red = [](kit::rgba c) { return c.r > 180 && c.g < 80 && c.b < 80; };
    update(4);
    // Samples clear of the ladder (2 pixels per degree) and inside the bank ring (radius 98).
    host::rgba_image level = frame("level");
    EXPECT_TRUE(sky(kit::pixel_at(level, cx - 55, cy - 20)));
    EXPECT_TRUE(ground(kit::pixel_at(level, cx - 55, cy + 20)));
    EXPECT_FALSE(red(kit::pixel_at(level, 55, 35))) << "no OFF flag while powered";
    host_.set_f64(pitch_token, 50);  // drawn at 43: the horizon 86 pixels down, below the window
    host::rgba_image up = frame("pitch_up_50");
    EXPECT_TRUE(sky(kit::pixel_at(up, cx - 55, cy + 40)));
    host_.set_f64(pitch_token, -15);  // the horizon 30 pixels up
    host::rgba_image down = frame("pitch_down_15");
    EXPECT_TRUE(ground(kit::pixel_at(down, cx - 55, cy - 20)));
    EXPECT_TRUE(sky(kit::pixel_at(down, cx - 55, cy - 40)));
    host_.set_f64(pitch_token, 0);
    host_.set_f64(bank_token, 90);  // sky on the right
    host::rgba_image banked = frame("bank_90");
    EXPECT_TRUE(sky(kit::pixel_at(banked, cx + 40, cy - 50)));
    EXPECT_TRUE(ground(kit::pixel_at(banked, cx - 40, cy - 50)));
    // Unpowered for good: the flag, and the ball at 20 degrees nose down and 30 of bank.
    write_word(offsetof(master_block, panel_power), 0);
    host_.set_f64(bank_token, 0);
    update(100);
    host::rgba_image toppled = frame("toppled");
    EXPECT_TRUE(red(kit::pixel_at(toppled, 55, 35)));
    // The horizon runs through (169.5, 113.9), the centre shifted 40 pixels up the ball turned 30
    // degrees clockwise, falling to the right: sky above it, ground below.
    EXPECT_TRUE(sky(kit::pixel_at(toppled, 150, 68)));
    EXPECT_TRUE(ground(kit::pixel_at(toppled, 120, 120)));
    // Nothing of the ball shows outside the round window.
    for (auto [x, y] : {std::pair{22, 22}, std::pair{280, 22}, std::pair{22, 190}, std::pair{280, 190}}) {
        EXPECT_FALSE(sky(kit::pixel_at(toppled, x, y)) || ground(kit::pixel_at(toppled, x, y))) << x << ", " << y;
    }
}

}  // namespace
