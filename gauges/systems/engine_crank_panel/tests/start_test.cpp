// The START buttons and the start monitors with the master block open: the start of engine 2 end
// to end, every engine with every start-continue value, refused starts, the 10-second time-out
// and its restart, the running threshold, and times after January 2038. Cases that move the clock
// run on Linux only, where the tests set it; under wine the clock is real and stands still for
// the few milliseconds a case takes.
#include <string>

#include "crank_fixture.h"

namespace {

using namespace crank;

#if !defined(_WIN32)
void clock_at(int64_t seconds) {
    stand_in::set_wall_clock(seconds);
}
#endif

TEST(CrankStart, TheStartOfEngine2EndToEnd) {
    panel p(true);
    p.permit(1, 1);
    p.toggle_ignition();
    p.frame();
    ASSERT_FALSE(p.pushed(1));
    ASSERT_EQ(p.take_events(), raised{});

    p.click_start(1);
    EXPECT_EQ(p.take_events(), (raised{{65934, 0}}));
    EXPECT_FALSE(p.pushed(1)) << "pushed in from the next update";
    p.frame();
    EXPECT_TRUE(p.pushed(1));
    EXPECT_EQ(p.take_events(), raised{}) << "the start event goes out once";

    // Above 9000 the running event, at every update, the button still pushed in.
    p.core_speed(1, 9000.5);
    for (int i = 0; i < 3; ++i) {
        p.frame();
    }
    EXPECT_EQ(p.take_events(), times({{65935, 0}}, 3));
    EXPECT_TRUE(p.pushed(1));

    // Back below: nothing within 10 seconds of the start.
    p.core_speed(1, 4000.0);
    p.frame();
    EXPECT_EQ(p.take_events(), raised{});
    EXPECT_TRUE(p.pushed(1));
    for (int engine : {0, 2, 3}) {
        EXPECT_FALSE(p.pushed(engine)) << engine;
    }

#if !defined(_WIN32)
    clock_at(clock_start + 10);
    p.frame();
    EXPECT_EQ(p.take_events(), raised{}) << "10 seconds do not time out";
    clock_at(clock_start + 11);
    p.frame();
    EXPECT_EQ(p.take_events(), (raised{{65933, 0}}));
    EXPECT_TRUE(p.pushed(1)) << "this update's callbacks ran before the abort";
    p.frame();
    EXPECT_FALSE(p.pushed(1));
    EXPECT_EQ(p.take_events(), raised{}) << "an idle engine is not watched";
#endif
}

TEST(CrankStart, EveryEngineStartsAndRunsWithItsOwnEvents) {
    for (int engine = 0; engine < engine_count; ++engine) {
        SCOPED_TRACE("engine " + std::to_string(engine + 1));
        panel p(true);
        p.permit(engine, 1);
        p.toggle_ignition();
        p.click_start(engine);
        EXPECT_EQ(p.take_events(), (raised{{65928 + 6 * engine, 0}}));
        p.frame();
        EXPECT_EQ(p.take_events(), raised{});
        for (int other = 0; other < engine_count; ++other) {
            EXPECT_EQ(p.pushed(other), other == engine) << other;
        }
        // Another engine's core speed does not count.
        p.core_speed((engine + 1) % engine_count, 20000.0);
        p.frame();
        EXPECT_EQ(p.take_events(), raised{});
        p.core_speed(engine, 9001.0);
        p.frame();
        p.frame();
        EXPECT_EQ(p.take_events(), times({{65929 + 6 * engine, 0}}, 2));
        EXPECT_TRUE(p.pushed(engine));
    }
}

// Token 307 lets engines 1 and 2 go on with 1 or 2, engines 3 and 4 with 1 or 3, compared exactly.
struct continue_case {
    double value;
    bool go_on[engine_count];
};

const continue_case continue_table[] = {
    {0.0, {false, false, false, false}},  // never set
    {1.0, {true, true, true, true}},           {2.0, {true, true, false, false}},    {3.0, {false, false, true, true}},
    {2.0000001, {false, false, false, false}}, {-1.0, {false, false, false, false}},
};

// Refused starts (no permission) leave the stamp at its load value 0, so the time-out has long
// passed at the first update: this runs on the real clock too.
TEST(CrankStart, ARefusedStartIsJudgedAtOnceForEveryEngineAndValue) {
    for (int engine = 0; engine < engine_count; ++engine) {
        for (const continue_case& c : continue_table) {
            SCOPED_TRACE("engine " + std::to_string(engine + 1) + ", token 307 at " + std::to_string(c.value));
            panel p(true);
            p.toggle_ignition();
            if (c.value != 0.0) {
                p.start_continue(c.value);
            }
            p.frame();
            p.click_start(engine);
            EXPECT_EQ(p.take_events(), raised{}) << "no start event";
            p.frame();
            EXPECT_TRUE(p.pushed(engine)) << "starting all the same";
            if (c.go_on[engine]) {
                EXPECT_EQ(p.take_events(), raised{});
                p.frame();
                EXPECT_TRUE(p.pushed(engine));
                // It stays pushed in, with no start event, until the engine runs...
                p.core_speed(engine, 9500.0);
                p.frame();
                EXPECT_EQ(p.take_events(), (raised{{65929 + 6 * engine, 0}}));
                // ...or token 307 takes another value.
                p.core_speed(engine, 0.0);
                p.start_continue(0.0);
                p.frame();
                EXPECT_EQ(p.take_events(), (raised{{65927 + 6 * engine, 0}}));
            } else {
                EXPECT_EQ(p.take_events(), (raised{{65927 + 6 * engine, 0}}));
            }
            p.frame();
            EXPECT_FALSE(p.pushed(engine)) << "released";
            EXPECT_EQ(p.take_events(), raised{});
        }
    }
}

TEST(CrankStart, ToggleOffOrNoPermissionRefusesTheStart) {
    struct refusal {
        const char* name;
        bool ignition;
        int32_t permit;
    } refusals[] = {{"toggle OFF", false, 1}, {"no permission", true, 0}};
    for (const refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        panel p(true);
        p.permit(1, r.permit);
        if (r.ignition) {
            p.toggle_ignition();
        }
        p.start_continue(2.0);  // keeps the refused start from timing out
        p.frame();
        p.click_start(1);
        p.frame();
        p.frame();
        EXPECT_EQ(p.take_events(), raised{});
        EXPECT_TRUE(p.pushed(1));
    }
    // Any non-zero word permits.
    panel p(true);
    p.permit(1, -7);
    p.toggle_ignition();
    p.click_start(1);
    EXPECT_EQ(p.take_events(), (raised{{65934, 0}}));
}

TEST(CrankStart, CoreSpeedExactly9000DoesNotCountAsRunning) {
    panel p(true);
    p.permit(2, 1);
    p.toggle_ignition();
    p.click_start(2);
    p.take_events();
    p.core_speed(2, 9000.0);
    p.frame();
    p.frame();
    EXPECT_EQ(p.take_events(), raised{});
#if !defined(_WIN32)
    clock_at(clock_start + 11);
    p.frame();
    EXPECT_EQ(p.take_events(), (raised{{65939, 0}})) << "the time-out test ran";
#endif
}

#if !defined(_WIN32)

TEST(CrankStart, APermittedStartTimesOutAfterTenSecondsForEveryEngineAndValue) {
    for (int engine = 0; engine < engine_count; ++engine) {
        for (const continue_case& c : continue_table) {
            SCOPED_TRACE("engine " + std::to_string(engine + 1) + ", token 307 at " + std::to_string(c.value));
            panel p(true);
            p.permit(engine, 1);
            p.toggle_ignition();
            p.start_continue(c.value);
            p.click_start(engine);
            EXPECT_EQ(p.take_events(), (raised{{65928 + 6 * engine, 0}}));
            clock_at(clock_start + 10);
            p.frame();
            EXPECT_EQ(p.take_events(), raised{});
            clock_at(clock_start + 11);
            p.frame();
            if (c.go_on[engine]) {
                EXPECT_EQ(p.take_events(), raised{});
            } else {
                EXPECT_EQ(p.take_events(), (raised{{65927 + 6 * engine, 0}}));
            }
            p.frame();
            EXPECT_EQ(p.pushed(engine), c.go_on[engine]);
        }
    }
}

TEST(CrankStart, ASecondPermittedClickRestartsTheTenSecondsAndARefusedOneDoesNot) {
    panel p(true);
    p.permit(0, 1);
    p.toggle_ignition();
    p.click_start(0);
    clock_at(clock_start + 8);
    p.click_start(0);
    EXPECT_EQ(p.take_events(), times({{65928, 0}}, 2));
    clock_at(clock_start + 18);
    p.frame();
    EXPECT_EQ(p.take_events(), raised{});
    clock_at(clock_start + 19);
    p.frame();
    EXPECT_EQ(p.take_events(), (raised{{65927, 0}}));

    // A refused click renews nothing: the time runs from the last start event.
    clock_at(clock_start + 100);
    p.click_start(0);
    clock_at(clock_start + 108);
    p.toggle_ignition();  // OFF
    p.click_start(0);
    EXPECT_EQ(p.take_events(), (raised{{65928, 0}}));
    clock_at(clock_start + 110);
    p.frame();
    EXPECT_EQ(p.take_events(), raised{});
    clock_at(clock_start + 111);
    p.frame();
    EXPECT_EQ(p.take_events(), (raised{{65927, 0}}));
}

TEST(CrankStart, ARunningEngineThatSlowsDownIsJudgedInTheSameUpdate) {
    for (double go_on : {0.0, 2.0}) {
        SCOPED_TRACE("token 307 at " + std::to_string(go_on));
        panel p(true);
        p.permit(1, 1);
        p.toggle_ignition();
        p.start_continue(go_on);
        p.click_start(1);
        p.core_speed(1, 12000.0);
        clock_at(clock_start + 5);
        p.frame();
        clock_at(clock_start + 30);
        p.frame();
        p.core_speed(1, 9000.0);
        p.frame();
        raised want = {{65934, 0}, {65935, 0}, {65935, 0}};
        if (go_on == 0.0) {
            want.push_back({65933, 0});
        }
        EXPECT_EQ(p.take_events(), want);
        p.frame();
        EXPECT_EQ(p.pushed(1), go_on != 0.0);
    }
}

// The stamp is kept in 64 bits: starts after January 2038 (and across its second 2^31) time out
// after 10 seconds exactly as before; a clock set before a start's stamp never times it out.
TEST(CrankStart, TimesAfter2038BehaveAsBefore) {
    const int64_t wrap = int64_t{1} << 31;
    for (int64_t start : {wrap - 5, wrap, wrap + 3600, int64_t{4102444800}, int64_t{1} << 40}) {
        SCOPED_TRACE("start at " + std::to_string(start));
        panel p(true);
        p.permit(3, 1);
        p.toggle_ignition();
        clock_at(start);
        p.click_start(3);
        clock_at(start + 10);
        p.frame();
        EXPECT_EQ(p.take_events(), (raised{{65946, 0}}));
        clock_at(start - 1000);
        p.frame();
        EXPECT_EQ(p.take_events(), raised{});
        clock_at(start + 11);
        p.frame();
        EXPECT_EQ(p.take_events(), (raised{{65945, 0}}));
    }
    // Clock values at the ends of the range neither overflow nor stop the time-out.
    panel p(true);
    p.permit(0, 1);
    p.toggle_ignition();
    clock_at(INT64_MIN);
    p.click_start(0);
    clock_at(INT64_MAX);
    p.frame();
    EXPECT_EQ(p.take_events(), (raised{{65928, 0}, {65927, 0}}));
}

#endif  // !_WIN32

}  // namespace
