// Gauges with the block present, written by the host in the master module's role.
#include <gtest/gtest.h>

#include <cstddef>

#include "framework/master_block.h"
#include "tests/fixture_gauge/fixture_ids.h"
#include "tests/kit/gauge_test.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace {

// The block is created with power 1 and night 0 before placing, so the gauge connects at its first
// initialize. The needle token is 64, so a powered needle reads 64 and an unpowered one reads 0.
struct connected_fixture : kit::gauge_test {
    element_header* needle = nullptr;
    element_header* day = nullptr;
    element_header* night = nullptr;

    void SetUp() override {
        // This has to come before place, because a gauge only looks for the block once per load
        // and does not find a block created after that.
        ASSERT_TRUE(
            create_block({{offsetof(master_block, panel_power), 1}, {offsetof(master_block, night_lighting), 0}}));
        place("fixture_gauge");
        needle = find({.bitmap = fixture_needle_id});
        day = find({.bitmap = fixture_day_background_id});
        night = find({.bitmap = fixture_night_background_id});
        host_.set_f64(fixture_needle_token, 64.0);
    }
};

// Only zero counts as off or day. The rows use -1, INT32_MIN, INT32_MAX and 99 to show that any
// other value, whatever its sign or size, counts as on or night.
TEST_F(connected_fixture, AnyNonZeroWordCountsAsOnOrNight) {
    struct row {
        int32_t power, lighting;
        bool powered, is_night;
    } rows[] = {
        {0, 0, false, false}, {1, 0, true, false}, {-1, 1, true, true}, {INT32_MIN, INT32_MAX, true, true},
        {0, 99, false, true}, {2, 0, true, false},
    };
    for (const row& r : rows) {
        write_word(offsetof(master_block, panel_power), r.power);
        write_word(offsetof(master_block, night_lighting), r.lighting);
        update();
        // The step runs after the list: this frame's callbacks saw the previous state.
        update();
        // Powered rows expect the token's 64.0, and unpowered rows expect the needle held at 0.0.
        EXPECT_EQ(value(needle), r.powered ? 64.0 : 0.0) << r.power;
        EXPECT_EQ(hidden(day), r.is_night) << r.lighting;
        EXPECT_EQ(hidden(night), !r.is_night) << r.lighting;
    }
}

// The switch sets or clears image_hidden and nothing else. The extra bits added to each background
// survive both directions, and 1 and 5 are the flags the two backgrounds already carry after
// place.
TEST_F(connected_fixture, ThePairSwitchChangesOnlyTheHiddenBit) {
    day->image_flags |= 0x00100000;  // a bit the switch must keep
    night->image_flags |= 0x00000002;
    write_word(offsetof(master_block, night_lighting), 1);
    update();
    EXPECT_EQ(day->image_flags, 1u | 0x00100000u | image_hidden);
    EXPECT_EQ(night->image_flags, 5u | 0x2u);
    write_word(offsetof(master_block, night_lighting), 0);
    update();
    EXPECT_EQ(day->image_flags, 1u | 0x00100000u);
    EXPECT_EQ(night->image_flags, 5u | 0x2u | image_hidden);
}

// Two updates first let the needle settle at 64. Then both words change and a single update
// follows, in which the callbacks still see the old power while the day/night pair switches at
// once.
TEST_F(connected_fixture, ANewFrameSwitchesTheSetWhileItsCallbacksSawTheOldState) {
    update();
    update();
    ASSERT_EQ(value(needle), 64.0);
    write_word(offsetof(master_block, panel_power), 0);
    write_word(offsetof(master_block, night_lighting), 1);
    update();
    EXPECT_EQ(value(needle), 64.0) << "callbacks ran before the step";
    EXPECT_TRUE(hidden(day)) << "the set switched in the same frame";
}

#if !defined(_WIN32)
// The block opens but its view fails, and the handle count returning to its earlier value shows
// the opened handle was closed. With power 0 and night written, the gauge still behaves as
// unconnected: powered and day.
TEST(MasterBlockFaults, ABlockThatOpensButCannotBeMappedCountsAsNotConnected) {
    host::panel_host h;
    ASSERT_TRUE(h.master_create());
    h.master_write(offsetof(master_block, panel_power), 0);
    h.master_write(offsetof(master_block, night_lighting), 1);
    int handles = stand_in::live_count("handle");
    // This makes the first MapViewOfFile call return 0, as fail_call makes the nth call of the
    // named function return the chosen result.
    stand_in::fail_call("MapViewOfFile", 1, 0);
    host::loaded_module* module = h.load("fixture_gauge");
    host::placed_gauge* gauge = h.place(module);
    EXPECT_EQ(stand_in::live_count("handle"), handles) << "the mapping handle is closed";
    element_header* needle = kit::find(h.header(module), {.bitmap = fixture_needle_id});
    element_header* night = kit::find(h.header(module), {.bitmap = fixture_night_background_id});
    h.set_f64(fixture_needle_token, 5.0);
    h.update(gauge);
    h.update(gauge);
    EXPECT_EQ(h.values(needle)->values[0], 5.0) << "not connected: powered";
    EXPECT_TRUE(host::panel_host::hidden(night)) << "not connected: day";
}

// The night word is 1, but because the open fails the gauge never connects and stays on its day
// background.
TEST(MasterBlockFaults, OpenFailureLeavesTheGaugeUnconnected) {
    host::panel_host h;
    ASSERT_TRUE(h.master_create());
    h.master_write(offsetof(master_block, night_lighting), 1);
    stand_in::fail_call("OpenFileMappingA", 1, 0);
    host::loaded_module* module = h.load("fixture_gauge");
    host::placed_gauge* gauge = h.place(module);
    element_header* night = kit::find(h.header(module), {.bitmap = fixture_night_background_id});
    h.update(gauge);
    EXPECT_TRUE(host::panel_host::hidden(night));
}
#endif

}  // namespace

namespace {

// Two lists: on the frame where the lighting word changes, the list-first form updates the old
// list and then generates and draws the new one; the step-first form uses the new list throughout.
TEST(TwoListsWithBlock, TheFrameOfAChangeUsesTheListsInTheFormsOrder) {
    // The list-first module still updates the day list on the frame of the change, whereas the
    // step-first module already updates the night list.
    struct row {
        const char* module;
        bool update_sees_new_list;
    } rows[] = {{"fixture_two_lists", false}, {"fixture_two_lists_step_first", true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.module);
        host::panel_host h;
        ASSERT_TRUE(h.master_create());
        h.master_write(offsetof(master_block, panel_power), 1);
        h.master_write(offsetof(master_block, night_lighting), 0);
        host::loaded_module* module = h.load(r.module);
        host::placed_gauge* gauge = h.place(module);
        // Entry 0 of element_list is the day root and entry 1 is the night root, which the rest of
        // the test relies on.
        element_header* day_root = h.header(module)->element_list[0];
        element_header* night_root = h.header(module)->element_list[1];
        // The first update runs with lighting 0, so the switch to night happens on the next frame.
        h.update(gauge);

        h.master_write(offsetof(master_block, night_lighting), 1);
        h.clear_service_calls();
        // Update, generate, draw and query each make one service call, and each call's target is
        // the root that step used.
        h.update(gauge);
        h.generate(gauge, 0);
        h.draw(gauge);
        h.query(gauge);
        const auto& calls = h.service_calls();
        ASSERT_EQ(calls.size(), 4u);
        EXPECT_EQ(calls[0].target, r.update_sees_new_list ? night_root : day_root);
        EXPECT_EQ(calls[1].target, night_root);
        EXPECT_EQ(calls[2].target, night_root);
        EXPECT_EQ(calls[3].target, day_root) << "query always asks for the day root";

        h.clear_service_calls();
        // Because calls is a reference to the host's log, after the clear it holds only kill's
        // three calls. Of these, only the second and third are checked.
        h.kill(gauge);
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[1].target, day_root) << "kill releases both lists, day first";
        EXPECT_EQ(calls[2].target, night_root);
    }
}

}  // namespace
