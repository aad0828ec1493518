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
    host::loaded_module* early = host_.load("airspeed_mach");
    host::placed_gauge* early_gauge = host_.place(early);

    start(1000);
    ASSERT_TRUE(host_.master_open()) << "created at the first initialize";
    EXPECT_EQ(host_.master_read(0), 1);
    EXPECT_EQ(host_.master_read(8), 1);
    EXPECT_EQ(host_.master_read(decision_height_word), 1000);
    for (uint32_t offset = 0; offset < master_block_size; offset += 4) {
        if (offset != 0 && offset != 8 && offset != decision_height_word) {
            EXPECT_EQ(host_.master_read(offset), 0) << "word at +" << offset;
        }
    }

    // A gauge initialised after it connects: it follows the lighting word.
    host::loaded_module* late = host_.load("pressure_height");
    host::placed_gauge* late_gauge = host_.place(late);
    std::vector<element_header*> late_elements = kit::elements_of(host_.header(late));
    std::vector<element_header*> early_elements = kit::elements_of(host_.header(early));
    host_.master_write(night_word, 1);
    host_.update(late_gauge);
    host_.update(early_gauge);
    EXPECT_FALSE(host::panel_host::hidden(late_elements[1])) << "the connected altimeter shows its lit dial";
    EXPECT_FALSE(host::panel_host::hidden(early_elements[0])) << "the unconnected airspeed stays in day";

    // Connected: the lamp word, the knob and the lighting.
    update_at_feet(100);
    EXPECT_EQ(host_.master_read(dh_lamp_word), 1);
    click(knob_up_x, knob_y);
    EXPECT_EQ(host_.master_read(decision_height_word), 1100);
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
    host_.master_write(night_word, 0);
    host_.update(late_gauge);
    EXPECT_FALSE(host::panel_host::hidden(late_elements[0]));

    // Placed again in the same load: no new look for the block, no file read; unconnected, it
    // writes nothing and keeps the lighting it last had (night).
    host_.master_write(dh_lamp_word, 5);
    host_.master_write(decision_height_word, 5);
    write_settings(300);
    place_gauge();
    update_at_feet(3000);
    click(knob_down_x, knob_y);
    update_at_feet(3000);
    EXPECT_EQ(host_.master_read(dh_lamp_word), 5);
    EXPECT_EQ(host_.master_read(decision_height_word), 5);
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
    host_.kill(late_gauge);
    host_.kill(early_gauge);
}

}  // namespace
