// The engine-start panel without the master block. This executable runs its cases in order: the
// block, once mapped, lives as long as the process, so the case that creates it comes last.
#include <string>

#include "crank_fixture.h"

namespace {

using namespace crank;

// No START click raises its start event; each still marks the engine as starting, and the stamp
// left at 0 puts the time-out long past at the first update.
TEST(CrankWithoutBlock, EveryStartIsRefusedAndJudgedAtOnce) {
    for (int engine = 0; engine < engine_count; ++engine) {
        SCOPED_TRACE("engine " + std::to_string(engine + 1));
        panel p(false);
        p.toggle_ignition();
        p.frame();
        p.click_start(engine);
        EXPECT_EQ(p.take_events(), raised{});
        EXPECT_FALSE(p.pushed(engine));
        p.frame();
        EXPECT_TRUE(p.pushed(engine));
        EXPECT_EQ(p.take_events(), (raised{{65927 + 6 * engine, 0}}));
        p.frame();
        EXPECT_FALSE(p.pushed(engine));
        EXPECT_EQ(p.take_events(), raised{});
    }
}

TEST(CrankWithoutBlock, AStartThatMayGoOnStaysPushedUntilTheEngineRuns) {
    panel p(false);
    p.toggle_ignition();
    p.start_continue(1.0);
    p.click_start(1);
    p.frame();
    p.frame();
    EXPECT_EQ(p.take_events(), raised{});
    EXPECT_TRUE(p.pushed(1));
    p.core_speed(1, 9100.0);
    p.frame();
    EXPECT_EQ(p.take_events(), (raised{{65935, 0}}));
    EXPECT_TRUE(p.pushed(1));
    // The knobs and the toggle work as ever.
    EXPECT_TRUE(p.click(auto_decrease_box));
    p.toggle_ignition();
    p.frame();
    EXPECT_EQ(p.value(auto_element), 0.0);
    EXPECT_EQ(p.value(toggle_element), 0.0);
}

// Last: a block created after the panel's first initialize is not found, not even by an
// initialize after a kill in the same load.
TEST(CrankWithoutBlock, ABlockCreatedLaterIsNotLookedForAgain) {
    panel p(false);
#if !defined(_WIN32)
    EXPECT_EQ(kit::logged_calls("OpenFileMappingA("), 1);
#endif
    ASSERT_TRUE(p.host_.master_create());
    p.permit(1, 1);
    p.toggle_ignition();
    p.click_start(1);
    EXPECT_EQ(p.take_events(), raised{});
    p.kill();
#if !defined(_WIN32)
    stand_in::clear_call_log();
#endif
    p.place_again();
#if !defined(_WIN32)
    EXPECT_EQ(kit::logged_calls("OpenFileMappingA("), 0);
#endif
    p.click_start(1);
    EXPECT_EQ(p.take_events(), raised{});
    EXPECT_EQ(p.read_word(offsetof(master_block, start_permit) + 4), 1);
}

}  // namespace
