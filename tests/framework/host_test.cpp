// The stand-in host's own behaviour that the modules rely on: mouse lists, key events, variables,
// module loading.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/fixture_gauge/fixture_ids.h"
#include "tests/kit/gauge_test.h"

namespace {

using kit::events_of;

// Each row clicks or repeats at a gauge-relative point and lists the key events it should raise.
// Both callback rows agree with a region origin of (60,10): (61,12) gives 1*1000+2 = 1002 and
// (99,29) gives 39*1000+19 = 39019. The setting 17.9 arrives truncated to 17.
TEST(HostMouse, KeyEventRowsAreRaisedByTheHostAndCallbackRowsGetRelativePositions) {
    host::panel_host h;
    host::loaded_module* module = h.load("fixture_gauge");
    host::placed_gauge* gauge = h.place(module);
    h.set_f64(fixture_setting_token, 17.9);

    struct row {
        const char* what;
        int32_t x, y;
        bool click;  // else repeat
        std::vector<std::pair<uint32_t, int32_t>> raised;
    } rows[] = {
        {"key-event row", 10, 10, true, {{fixture_event_button, 0}}},
        {"key-event row, far corner", 49, 29, true, {{fixture_event_button, 0}}},
        {"outside every row", 50, 10, true, {}},
        {"callback row in a nested region",
         61,
         12,
         true,
         {{fixture_event_setting, 17},
          {fixture_event_position, 1 * 1000 + 2},
          {fixture_event_flags, int32_t(mouse_click)}}},
        {"callback row, repeat",
         99,
         29,
         false,
         {{fixture_event_setting, 17},
          {fixture_event_position, 39 * 1000 + 19},
          {fixture_event_flags, int32_t(mouse_repeat)}}},
        {"key-event row takes no repeat", 20, 20, false, {}},
        {"region without rectangles there", 100, 50, true, {}},
    };
    // Cleared before every row so that events_of sees only the events this row raised.
    for (const row& r : rows) {
        h.clear_key_events();
        bool taken = r.click ? h.click(gauge, r.x, r.y) : h.repeat(gauge, r.x, r.y);
        // A press counts as taken exactly when it raised something, so a point outside every row
        // and a repeat on a click-only row both report false.
        EXPECT_EQ(taken, !r.raised.empty()) << r.what;
        EXPECT_EQ(events_of(h), r.raised) << r.what;
    }
}

// The point (10,10) raised the button event while the gauge was placed; after kill the list is
// gone, so the click is refused and nothing is logged.
TEST(HostMouse, KillUnregistersTheList) {
    host::panel_host h;
    host::placed_gauge* gauge = h.place(h.load("fixture_gauge"));
    h.kill(gauge);
    EXPECT_FALSE(h.click(gauge, 10, 10));
    EXPECT_TRUE(h.key_events().empty());
}

// An integer token fills the first four bytes of the eight-byte value and the memcpy confirms the
// other four are zero; an unset token reads as 0.0.
TEST(HostVariables, IntegerTokensSitInTheLowHalfAndLookupsNeedNoRegistration) {
    host::panel_host h;
    h.set_i32(5, -123);
    var_value v = h.get(5);
    EXPECT_EQ(v.i32, -123);
    uint32_t high;
    std::memcpy(&high, reinterpret_cast<const char*>(&v) + 4, 4);
    EXPECT_EQ(high, 0u);
    EXPECT_EQ(h.get(6).f64, 0.0);

    // Token 7 is set in the store but was never registered, yet the lookup service still fills its
    // value from the store by id.
    module_var never_registered = {7, {0, 0}, {0.0}, {0, 0}};
    h.set_f64(7, 2.5);
    h.service_lookup_var(&never_registered);
    EXPECT_EQ(never_registered.value.f64, 2.5);
}

TEST(HostModules, UnloadingResetsTheModulesWords) {
    host::panel_host h;
    host::loaded_module* module = h.load("fixture_gauge");
    host::placed_gauge* gauge = h.place(module);
    const gauge_header* header = h.header(module);
    element_header* needle = kit::find(header, {.bitmap = fixture_needle_id});
    h.set_f64(fixture_needle_token, 5.0);
    // On a fresh load gauge_powered is not yet 1 at the first update, so the needle only shows 5.0
    // after the second.
    h.update(gauge);
    h.update(gauge);
    EXPECT_EQ(h.values(needle)->values[0], 5.0);
    // The hidden bit is set by hand to show that it survives kill and re-place within one load.
    needle->image_flags |= image_hidden;
    h.kill(gauge);

    // Same load: words keep their values; gauge_powered is already 1 at the first update.
    gauge = h.place(module);
    h.update(gauge);
    EXPECT_EQ(h.values(needle)->values[0], 5.0);
    EXPECT_TRUE(host::panel_host::hidden(needle));
    h.kill(gauge);
    h.unload(module);

    // A new load starts from the declared values.
    module = h.load("fixture_gauge");
    header = h.header(module);
    needle = kit::find(header, {.bitmap = fixture_needle_id});
    EXPECT_FALSE(host::panel_host::hidden(needle));
    gauge = h.place(module);
    h.update(gauge);
    EXPECT_EQ(h.values(needle)->values[0], 0.0);
}

// The rule adds 1.0 to the setting on each button event. The trace is: frame 1 and a button click
// (event 0), then frame 2 and a button click (event 1), then (70,15) raises three callback events,
// which makes five. The setting starts unset at 0, so it reaches 2.0 and is reported as 2.
TEST(HostKeys, EventsAreLoggedInOrderWithTheirFrameAndRulesActOnTheStore) {
    host::panel_host h;
    host::placed_gauge* gauge = h.place(h.load("fixture_gauge"));
    h.set_key_rule([](uint32_t id, int32_t, host::panel_host& hh) {
        if (id == fixture_event_button) {
            hh.set_f64(fixture_setting_token, hh.get(fixture_setting_token).f64 + 1.0);
        }
    });
    h.frame();
    h.click(gauge, 10, 10);
    h.frame();
    h.click(gauge, 10, 10);
    h.click(gauge, 70, 15);
    ASSERT_EQ(h.key_events().size(), 5u);
    EXPECT_EQ(h.key_events()[0].frame, 1u);
    EXPECT_EQ(h.key_events()[1].frame, 2u);
    EXPECT_EQ(h.key_events()[2].id, fixture_event_setting);
    EXPECT_EQ(h.key_events()[2].value, 2);
}

#if !defined(_WIN32)
// Calling an import slot the host leaves unused must abort with that slot's number in the message.
// This test is built only off Windows.
TEST(HostDeathTest, UnusedServiceSlotsTrap) {
    EXPECT_DEATH(
        {
            host::panel_host h;
            host::loaded_module* module = h.load("fixture_gauge");
            h.import_table(module)->panels->unused_35();
        },
        "unused service slot 35");
}
#endif

}  // namespace
