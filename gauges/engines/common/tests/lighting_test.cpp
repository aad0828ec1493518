// Day and night switching of the seven engine modules with the master block present. The host
// creates the block before any module looks for it; each test writes the lighting word it needs.
#include <gtest/gtest.h>

#include <cstddef>

#include "gauges/engines/common/tests/engine_test_support.h"

namespace {

using namespace engine_test;

// This byte offset of the lighting word inside master_block is the address write_word writes to.
constexpr uint32_t night_lighting = offsetof(master_block, night_lighting);

// `both` means neither copy of a pair is hidden.
enum class shown { day, night, both };

// Checks every pair against the expected lighting. The EGT lamp is not a pair and must be visible
// whatever the word.
void expect_pairs(const engine_gauge& g, shown want, const std::string& when) {
    for (auto [day, night] : g.pairs()) {
        bool day_visible = !host::panel_host::hidden(day);
        bool night_visible = !host::panel_host::hidden(night);
        EXPECT_EQ(day_visible, want != shown::night) << when << ", element " << std::hex << day->resource_id;
        EXPECT_EQ(night_visible, want != shown::day) << when << ", element " << std::hex << night->resource_id;
    }
    if (find_build(g.module_name).kind == exhaust_temp) {
        EXPECT_FALSE(host::panel_host::hidden(g.own[0])) << when << ": the lamp shows in both lightings";
    }
}

// Shows both copies of every pair again behind the gauge's back, so that a later update shows
// whether the pairs were applied again.
void show_both(const engine_gauge& g) {
    // Clearing image_hidden directly leaves the gauge's record of the last applied word untouched.
    for (auto [day, night] : g.pairs()) {
        day->image_flags &= ~image_hidden;
        night->image_flags &= ~image_hidden;
    }
}

class EngineLighting : public kit::gauge_test {
 protected:
    // The block must exist before any module is placed, so that modules find it when they look for
    // it.
    void SetUp() override { ASSERT_TRUE(create_block()); }
};

// The word is written before placing, so the first update already sees night. Each later value in
// the loop differs from the one before, so every write is a change that must be applied.
TEST_F(EngineLighting, FirstUpdateAppliesThePairsAndAnyNonZeroWordMeansNight) {
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        write_word(night_lighting, 1);
        engine_gauge g = place_engine(host_, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        expect_pairs(g, shown::both, "as declared");
        g.update();
        expect_pairs(g, shown::night, "first update at night");
        write_word(night_lighting, 0);
        g.update();
        expect_pairs(g, shown::day, "lights off");
        for (int32_t word : {-1, INT32_MIN, INT32_MAX, 2}) {
            write_word(night_lighting, word);
            g.update();
            expect_pairs(g, shown::night, "word " + std::to_string(word));
        }
        host_.unload(g.module_);
    }
}

// Writing the same word again leaves the shown-both state alone, which proves the pairs are
// reapplied only on a change. Going from 1 to 2 is still a change and is applied, even though both
// words mean night.
TEST_F(EngineLighting, PairsAreAppliedOnlyWhenTheWordChangesAlsoBetweenNonZeroValues) {
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        write_word(night_lighting, 1);
        engine_gauge g = place_engine(host_, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        g.update();
        show_both(g);
        g.update();
        expect_pairs(g, shown::both, "same word: not applied again");
        write_word(night_lighting, 2);
        g.update();
        expect_pairs(g, shown::night, "1 to 2: applied again");
        show_both(g);
        g.update();
        expect_pairs(g, shown::both, "2 again: not applied");
        write_word(night_lighting, 0);
        g.update();
        expect_pairs(g, shown::day, "2 to 0");
        host_.unload(g.module_);
    }
}

// 99 at the first update acts as if it had already been applied, so both copies stay visible
// across two updates. Moving to 0 and back to 99 then applies normally.
TEST_F(EngineLighting, AWordOf99AtTheFirstUpdateLeavesBothCopiesVisible) {
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        write_word(night_lighting, 99);
        engine_gauge g = place_engine(host_, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        g.update();
        g.update();
        expect_pairs(g, shown::both, "99 counts as already applied");
        write_word(night_lighting, 0);
        g.update();
        expect_pairs(g, shown::day, "99 to 0");
        write_word(night_lighting, 99);
        g.update();
        expect_pairs(g, shown::night, "0 to 99");
        host_.unload(g.module_);
    }
}

// After kill and place_again the last applied word (1) is kept, so an update with the same word
// applies nothing. Unloading and loading again starts afresh, so the first update applies night.
TEST_F(EngineLighting, TheLastAppliedWordSurvivesKillButNotAReload) {
    for (const build& b : builds) {
        SCOPED_TRACE(b.module);
        write_word(night_lighting, 1);
        engine_gauge g = place_engine(host_, b.module);
        ASSERT_NE(g.day_needle, nullptr);
        g.update();
        g.kill();
        g.place_again();
        show_both(g);
        g.update();
        expect_pairs(g, shown::both, "killed and initialised again, same word");
        host_.unload(g.module_);

        engine_gauge again = place_engine(host_, b.module);
        ASSERT_NE(again.day_needle, nullptr);
        again.update();
        expect_pairs(again, shown::night, "reloaded");
        host_.unload(again.module_);
    }
}

}  // namespace
