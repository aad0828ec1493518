// The NAV1 radio with the master block present, written by the host in the master module's role:
// avionics_power gates the tune and ident events, dark_face swaps the face. On Linux also a block
// that exists but cannot be mapped.
#include <cstddef>

#include "framework/master_block.h"
#include "radio_fixture.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace {

// Places the radio once a master block exists, written as powered and unlit. The simulator applies
// tunes, and the frequency starts at 0x1000, which the window shows as 110.00.
class radio_connected : public radio {
 protected:
    void SetUp() override {
        // The block is created before place(), so the gauge is placed with the block already
        // written: avionics and panel power on, night lighting and dark face off.
        ASSERT_TRUE(create_block({{offsetof(master_block, avionics_power), 1},
                                  {offsetof(master_block, panel_power), 1},
                                  {offsetof(master_block, night_lighting), 0},
                                  {offsetof(master_block, dark_face), 0}}));
        place();
        simulator_applies_tunes();
        host_.set_i32(frequency_token, 0x1000);
    }
    // Each helper writes one block word in the master module's role; the gauge only reads these
    // words.
    void avionics(int32_t on) { write_word(offsetof(master_block, avionics_power), on); }
    void dark(int32_t on) { write_word(offsetof(master_block, dark_face), on); }
};

TEST_F(radio_connected, AvionicsPowerGatesTunesAndIdent) {
    update();
    host_.clear_key_events();
    click(mhz_up_knob);
    update();
    EXPECT_EQ(events(), (raised{{tune_event, 0x1100}}));

    avionics(0);
    update();  // the step sees the word after this update's callbacks
    host_.clear_key_events();
    click(mhz_up_knob);
    update();
    // With the avionics word at 0, the update sends no tune for the click.
    EXPECT_EQ(events(), raised{});
    EXPECT_EQ(window_text(), "111.00");  // the simulator's frequency stays
    // The radio is unpowered, so the ident click still moves the lever on but follows ident on
    // with ident off.
    click(ident_zone);
    EXPECT_EQ(events(), (raised{{ident_on_event, 0}, {ident_off_event, 0}}));

    // any non-zero word powers the radio; the panel's power word does not count
    write_word(offsetof(master_block, panel_power), 0);
    avionics(INT32_MIN);
    update();
    host_.clear_key_events();
    click(khz_up_window);
    update();
    // From 111.00, one kHz step up gives 111.05, sent as 0x1105.
    EXPECT_EQ(events(), (raised{{tune_event, 0x1105}}));
    // The events were not cleared, so the tune comes first. The lever was left on by the unpowered
    // click above, so this click turns it off and raises only ident off.
    click(ident_zone);
    EXPECT_EQ(events(), (raised{{tune_event, 0x1105}, {ident_off_event, 0}}));
}

TEST_F(radio_connected, DarkFaceReplacesTheFaceAndLeavesTextAndLevers) {
    update();
    EXPECT_FALSE(hidden(face));
    EXPECT_TRUE(hidden(dark_face));
    EXPECT_FALSE(hidden(face_overlay));
    // The values 1, -1 and 2 are all non-zero, and each darkens the radio the same way. The window
    // keeps 110.00 from SetUp's 0x1000.
    for (int32_t word : {1, -1, 2}) {
        dark(word);
        update();
        EXPECT_TRUE(hidden(face));
        EXPECT_FALSE(hidden(dark_face));
        EXPECT_TRUE(hidden(face_overlay));
        EXPECT_FALSE(hidden(frequency_window));
        EXPECT_FALSE(hidden(ident_switch));
        EXPECT_FALSE(hidden(power_switch));
        EXPECT_EQ(window_text(), "110.00");
    }
    // night lighting alone does not darken the radio
    dark(0);
    write_word(offsetof(master_block, night_lighting), 1);
    update();
    EXPECT_FALSE(hidden(face));
    EXPECT_TRUE(hidden(dark_face));
    EXPECT_FALSE(hidden(face_overlay));
}

TEST_F(radio_connected, TheGaugeWritesNothingToTheBlock) {
    simulator_applies_tunes();
    kit::expect_block_untouched(
        host_,
        [&] {
            update();
            // Power and ident are each clicked twice, so both levers leave their first position
            // and come back.
            for (zone_point p : {mhz_up_knob, khz_down_knob, power_zone, ident_zone, power_zone, ident_zone}) {
                click(p);
                host_.frame();
            }
        },
        offsetof(master_block, avionics_power), 1);
}

#if !defined(_WIN32)
// The block exists, but mapping it fails while the gauge is placed. The radio then acts as with no
// block: avionics 0 and dark face 1 are both ignored.
TEST(RadioBlockFaults, ABlockThatCannotBeMappedLeavesTheRadioPoweredWithItsFace) {
    kit::bench g;
    ASSERT_TRUE(g.create_block({{offsetof(master_block, avionics_power), 0}, {offsetof(master_block, dark_face), 1}}));
    // Only the placement meets the failing mapping; the failures are cleared right after, so later
    // calls run normally.
    stand_in::fail_call("MapViewOfFile", 1, 0);
    g.place("vor_receiver");
    stand_in::clear_failures();
    // kit::bench has no fixture helper, so the tune rule of simulator_applies_tunes is set here by
    // hand.
    g.host_.set_key_rule([](uint32_t id, int32_t value, host::panel_host& host) {
        if (id == tune_event) {
            host.set_i32(frequency_token, value);
        }
    });
    g.host_.set_i32(frequency_token, 0x0850);
    g.update();
    ASSERT_TRUE(g.click(mhz_up_knob.x, mhz_up_knob.y));
    g.update();
    ASSERT_EQ(g.host_.key_events().size(), 1u);
    EXPECT_EQ(g.host_.key_events()[0].id, tune_event);
    // 108.50 plus one megahertz is 109.50, sent as 0x0950.
    EXPECT_EQ(g.host_.key_events()[0].value, 0x0950);
    EXPECT_FALSE(g.hidden(face));
    EXPECT_TRUE(g.hidden(dark_face));
    EXPECT_FALSE(g.hidden(face_overlay));
}
#endif

}  // namespace
