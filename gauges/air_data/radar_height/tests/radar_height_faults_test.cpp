// The radio altimeter when the platform fails it (Linux: the stand-in's fault injection). This
// executable starts without the master block, and its first test keeps it so.
#include <cstddef>

#include "platform/stand_in.h"
#include "radar_fixture.h"

namespace {

kit::working_folder* const folder = kit::working_folder::add("radar_height_faults_tests");

class radar_faults : public radar {
 protected:
    void TearDown() override { stand_in::clear_failures(); }
};

// Runs first: the block is neither found nor created.
TEST_F(radar_faults, WithoutABlockEverythingWorksLocally) {
    ASSERT_FALSE(host_.master_open()) << "this test needs a process without the block";
    stand_in::fail_call("CreateFileMappingA", 1);
    start(450);
    EXPECT_FALSE(host_.master_open()) << "creation failed: no block";
    update_at_feet(100);
    EXPECT_EQ(value(needle_day), 100.0 / 3.28084 * 3.28084);
    EXPECT_FALSE(hidden(dh_lamp_icon));
    click(knob_up_x, knob_y);
    click(knob_up_x, knob_y);
    update_at_feet(2600);
    EXPECT_EQ(setting(), 470);
    EXPECT_TRUE(hidden(dh_lamp_icon));
    EXPECT_FALSE(hidden(flag_day));
    EXPECT_FALSE(hidden(dial_day)) << "day from module load";
    EXPECT_TRUE(hidden(dial_night));
    kill();
    EXPECT_EQ(settings_bytes(), std::string("\xD6\x01\x00\x00", 4));  // 470
}

TEST_F(radar_faults, UnreadableFileKeepsTheDefault) {
    write_settings(1000);
    stand_in::fail_call("fopen", 1);
    place("radar_height");
    update();
    EXPECT_EQ(setting(), 200);
}

TEST_F(radar_faults, UnwritableFileSavesNothing) {
    start(1000);
    click(knob_up_x, knob_y);
    stand_in::fail_call("fopen", 1);
    kill();
    EXPECT_EQ(settings_bytes(), std::string("\xE8\x03\x00\x00", 4)) << "the old file stays";
    // A missing folder is the same: nothing saved, nothing reported.
    place_gauge();
    std::filesystem::remove_all(std::filesystem::current_path() / "gauges");
    kill();
    EXPECT_FALSE(std::filesystem::exists(settings_file()));
    std::filesystem::create_directories(std::filesystem::current_path() / "gauges");
}

TEST_F(radar_faults, NoFileOrBlockCallsPerFrame) {
    start();
    stand_in::clear_call_log();
    for (int i = 0; i < 5; ++i) {
        update_at_feet(i * 700.0);
        host_.generate(gauge_, 0);
        host_.draw(gauge_);
        click(knob_up_x, knob_y);
    }
    EXPECT_TRUE(stand_in::call_log().empty()) << stand_in::call_log().front();
}

}  // namespace
