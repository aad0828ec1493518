// The gauge that creates the block when it finds none, and releases it at kill. This executable
// must start without a block.
#include <gtest/gtest.h>

#include <cstddef>

#include "framework/master_block.h"
#include "tests/fixture_gauge/fixture_ids.h"
#include "tests/kit/gauge_test.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace {

TEST(MasterBlockCreator, CreatesAZeroFilledBlockThatLaterGaugesConnectToAndReleasesOnlyItsView) {
    host::panel_host h;
    ASSERT_FALSE(h.master_open()) << "this test needs a process without the block";

    host::loaded_module* creator = h.load("fixture_creator");
    host::placed_gauge* creator_gauge = h.place(creator);

    // The block exists now, zero-filled but for the creation marks.
    ASSERT_TRUE(h.master_open());
    EXPECT_EQ(h.master_read(offsetof(master_block, creation_mark_a)), 1);
    EXPECT_EQ(h.master_read(offsetof(master_block, creation_mark_b)), 1);
    for (uint32_t offset = 12; offset < master_block_size; offset += 4) {
        EXPECT_EQ(h.master_read(offset), 0) << "word at +" << offset;
    }

    // A gauge initialised after the creator connects and sees the zero-filled block: power off, day.
    host::loaded_module* reader = h.load("fixture_gauge");
    host::placed_gauge* gauge = h.place(reader);
    element_header* needle = kit::find(h.header(reader), {.bitmap = fixture_needle_id});
    element_header* day = kit::find(h.header(reader), {.bitmap = fixture_day_background_id});
    element_header* night = kit::find(h.header(reader), {.bitmap = fixture_night_background_id});
    h.set_f64(fixture_needle_token, 30.0);
    h.update(gauge);
    h.update(gauge);
    EXPECT_EQ(h.values(needle)->values[0], 0.0);
    EXPECT_TRUE(host::panel_host::hidden(night));

#if !defined(_WIN32)
    int views_before = stand_in::live_count("view");
#endif
    // The creator's kill unmaps its own view; the reader's view stays valid and follows the words.
    h.kill(creator_gauge);
#if !defined(_WIN32)
    EXPECT_EQ(stand_in::live_count("view"), views_before - 1);
    stand_in::clear_call_log();
#endif
    h.master_write(offsetof(master_block, panel_power), 7);
    h.master_write(offsetof(master_block, night_lighting), -1);
    h.update(gauge);
    h.update(gauge);
    EXPECT_EQ(h.values(needle)->values[0], 30.0);
    EXPECT_TRUE(host::panel_host::hidden(day));
    EXPECT_FALSE(host::panel_host::hidden(night));

    // Initialised again in the same load, the creator neither reopens nor recreates the block.
    creator_gauge = h.place(creator);
    h.update(creator_gauge);
#if !defined(_WIN32)
    for (const auto& entry : stand_in::call_log()) {
        EXPECT_NE(entry.rfind("OpenFileMappingA", 0), 0u) << entry;
        EXPECT_NE(entry.rfind("CreateFileMappingA", 0), 0u) << entry;
    }
#endif
    // Unconnected now: powered and keeping its last lighting state (day, 0 at load).
    element_header* creator_night = kit::find(h.header(creator), {.bitmap = fixture_night_background_id});
    EXPECT_TRUE(host::panel_host::hidden(creator_night));
}

}  // namespace
