// The radio altimeter as the creator of the master block. This executable must start without the
// block: its one test creates it, lets later gauges connect, and gives it back at the kill.
#include <cstddef>

#include "radar_fixture.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace {

kit::working_folder* const folder = kit::working_folder::add("radar_height_creator_tests");

constexpr uint32_t night_word = offsetof(master_block, night_lighting);
constexpr uint32_t dh_lamp_word = offsetof(master_block, dh_lamp);
constexpr uint32_t decision_height_word = offsetof(master_block, decision_height);

TEST_F(radar, CreatesTheBlockThatLaterGaugesConnectToAndGivesItBackAtKill) {
    ASSERT_FALSE(host_.master_open()) << "this test needs a process without the block";

    // A gauge initialised before the radio altimeter finds no block and stays unconnected.
    kit::driver early(host_);
    early.place("airspeed_mach");

    start(1000);
    ASSERT_TRUE(host_.master_open()) << "created at the first initialize";
    EXPECT_EQ(read_word(0), 1);
    EXPECT_EQ(read_word(8), 1);
    EXPECT_EQ(read_word(decision_height_word), 1000);
    for (uint32_t offset = 0; offset < master_block_size; offset += 4) {
        if (offset != 0 && offset != 8 && offset != decision_height_word) {
            EXPECT_EQ(read_word(offset), 0) << "word at +" << offset;
        }
    }

    // A gauge initialised after it connects: it follows the lighting word.
    kit::driver late(host_);
    late.place("pressure_height");
    std::vector<element_header*> late_elements = late.elements();
    std::vector<element_header*> early_elements = early.elements();
    write_word(night_word, 1);
    late.update();
    early.update();
    EXPECT_FALSE(kit::driver::hidden(late_elements[1])) << "the connected altimeter shows its lit dial";
    EXPECT_FALSE(kit::driver::hidden(early_elements[0])) << "the unconnected airspeed stays in day";

    // Connected: the lamp word, the knob and the lighting.
    update_at_feet(100);
    EXPECT_EQ(read_word(dh_lamp_word), 1);
    click(knob_up_x, knob_y);
    EXPECT_EQ(read_word(decision_height_word), 1100);
    EXPECT_FALSE(hidden(dial_night));

#if !defined(_WIN32)
    int views = stand_in::live_count("view");
#endif
    kill();
#if !defined(_WIN32)
    EXPECT_EQ(stand_in::live_count("view"), views - 1) << "its own view is unmapped";
    stand_in::clear_call_log();
#endif
    EXPECT_EQ(settings_bytes(), std::string("\x4C\x04\x00\x00", 4));  // 1100

    // The block lives on for the others.
    write_word(night_word, 0);
    late.update();
    EXPECT_FALSE(kit::driver::hidden(late_elements[0]));

    // Placed again in the same load: no new look for the block, no file read; unconnected, it
    // writes nothing and keeps the lighting it last had (night).
    write_word(dh_lamp_word, 5);
    write_word(decision_height_word, 5);
    write_settings(300);
    place_gauge();
    update_at_feet(3000);
    click(knob_down_x, knob_y);
    update_at_feet(3000);
    EXPECT_EQ(read_word(dh_lamp_word), 5);
    EXPECT_EQ(read_word(decision_height_word), 5);
    EXPECT_EQ(setting(), 1000) << "1100 less one step; the file's 300 was not read";
    EXPECT_FALSE(hidden(dial_night));
    EXPECT_TRUE(hidden(dial_day));
    EXPECT_FALSE(hidden(flag_night));
#if !defined(_WIN32)
    for (const std::string& entry : stand_in::call_log()) {
        EXPECT_NE(entry.rfind("OpenFileMappingA", 0), 0u) << entry;
        EXPECT_NE(entry.rfind("CreateFileMappingA", 0), 0u) << entry;
        EXPECT_NE(entry.rfind("fopen(gauges\\height_unit.dat,rb", 0), 0u) << entry;
    }
#endif
    // A second kill releases nothing and saves again.
    kill();
    EXPECT_EQ(settings_bytes(), std::string("\xE8\x03\x00\x00", 4));  // 1000
    late.kill();
    early.kill();
}

}  // namespace
