// The landing-gear panel without a master block: its records as tables, the three zones in flight
// and on the ground, the lever's travel to the handle, the answer to a handle change on the
// ground, the gear warning and its sound, the lamp sequence, and kill and initialize again.
#include <cstring>
#include <limits>
#include <string>

#include "gear_fixture.h"

namespace gear {
namespace {

using enum lamp;

const std::vector<lamp> all_hidden = {lamp::hidden, lamp::hidden, lamp::hidden};

// ---- records ----

TEST_F(panel, HeaderVariablesAndRoutines) {
    place(leg_down, 1.0);
    kit::expect_header(header(), "undercarriage_panel", 50);
    ASSERT_EQ(roots().size(), 1u);
    EXPECT_EQ(registered_tokens(), (std::vector<int32_t>{331, 332, 333, 334, 60}));

    // The first initialize ran the list, then read the first leg once.
    std::vector<std::string> after_list;
    bool listed = false;
    for (const host::service_call& c : host_.service_calls()) {
        if (c.service == "element_list_initialize") {
            listed = true;
        } else if (listed) {
            after_list.push_back(c.service);
            EXPECT_EQ(c.target, host_.registered_variables()[1]);
        }
    }
    EXPECT_EQ(after_list, std::vector<std::string>{"lookup_var"});
}

struct element_row {
    int32_t kind;
    int32_t resource;
    int32_t x, y;
    uint32_t flags;
    int32_t token;  // icon source, slider Y source
    bool failures;
    int32_t pictures;
};

const element_row element_table[] = {
    {element_static_image, 101, 0, 0, 1, 0, false, 0}, {element_static_image, 102, 0, 0, 5, 0, false, 0},
    {element_slider, 107, 50, 132, 3, 332, false, 0},  {element_slider, 121, 50, 132, 7, 332, false, 0},
    {element_icon, 109, 54, 55, 7, 0, true, 2},        {element_icon, 113, 30, 31, 7, 1, true, 2},
    {element_icon, 117, 77, 31, 7, 1, true, 2},
};

TEST_F(panel, ElementChainAsDeclared) {
    place(leg_down, 1.0);
    std::vector<element_header*> all = list(0);
    ASSERT_EQ(all.size(), std::size(element_table));
    // A chain: each element is the only entry of the previous one's list.
    kit::expect_chain(all);
    const failure_row* shared_failures = nullptr;
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const element_row& want = element_table[i];
        const element_header* e = all[i];
        kit::expect_element(e, {want.kind, want.resource, want.x, want.y, 0, 0, want.flags}, header(),
                            kit::hidden_bit::compared);
        if (want.failures) {
            ASSERT_NE(e->failure_list, nullptr);
            EXPECT_EQ(e->failure_list[0].key, 1);
            EXPECT_EQ(e->failure_list[0].action, 2);
            EXPECT_EQ(e->failure_list[0].zero, 0);
            EXPECT_EQ(e->failure_list[1].key, 0);
            if (shared_failures != nullptr) {
                EXPECT_EQ(e->failure_list, shared_failures) << "the lamps share one list";
            }
            shared_failures = e->failure_list;
        } else {
            EXPECT_EQ(e->failure_list, nullptr);
        }
        if (want.kind == element_slider) {
            const auto* s = reinterpret_cast<const slider_element*>(e);
            EXPECT_EQ(s->x_var.token, 0);
            EXPECT_EQ(s->x_callback, nullptr);
            EXPECT_EQ(s->x_scale, 0.0);
            EXPECT_EQ(s->zero, 0u);
            EXPECT_EQ(s->y_var.token, want.token);
            EXPECT_NE(s->y_callback, nullptr);
            EXPECT_EQ(s->y_scale, 0.01068115234375);
        } else if (want.kind == element_icon) {
            const auto* c = reinterpret_cast<const icon_element*>(e);
            EXPECT_EQ(c->var.token, want.token);
            EXPECT_NE(c->callback, nullptr);
            EXPECT_EQ(c->picture_count, want.pictures);
        }
    }
}

TEST_F(panel, MouseTableAsDeclared) {
    place(leg_down, 0.0);
    const std::vector<kit::mouse_row> rows = {
        {mouse_region, 0, 0, 145, 381, cursor_none, 0xA014, 0, 0, false},  // sized by the host to the face
        {mouse_child, 0, 142, 145, 100, cursor_increase, 0, mouse_click, 0, true},
        {mouse_child, 0, 243, 145, 30, cursor_action, 0, mouse_click, 0, true},
        {mouse_child, 0, 275, 145, 105, cursor_decrease, 0, mouse_click, 0, true},
        {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, false},
        {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, false},
    };
    const mouse_rect* list = mouse_list();
    ASSERT_NE(list, nullptr);
    kit::expect_mouse_rows(list, rows);
    EXPECT_NE(list[1].callback, list[2].callback);
    EXPECT_NE(list[2].callback, list[3].callback);
    // The gap between OFF and DN takes no click.
    EXPECT_FALSE(click(70, 274));
}

// ---- zones in flight ----

struct zone_case {
    const char* name;
    box zone;
    raised in_flight;
    double lever_in_flight;  // after the click and one update, the handle unchanged at DN
};

TEST_F(panel, ZonesInFlightRaiseOnlyTheirEvent) {
    const zone_case cases[] = {
        {"UP", up_zone, {{66079, 0}}, leg_down},
        {"OFF", off_zone, {}, lever_off},
        {"DN", down_zone, {{66080, 0}}, leg_down},
    };
    place(leg_down, 0.0);
    for (const zone_case& c : cases) {
        SCOPED_TRACE(c.name);
        reload(leg_down, 0.0);
        update();
        host_.clear_key_events();
        EXPECT_TRUE(click(c.zone));
        EXPECT_EQ(events(), c.in_flight);
        update();
        EXPECT_EQ(lever(), c.lever_in_flight);
        EXPECT_FALSE(red_knob());
    }
}

TEST_F(panel, InFlightTheLeverTravelsToTheHandleIn16Updates) {
    place(leg_down, 0.0);
    update();
    click_up();
    handle(0.0);  // the simulator answers the event
    std::vector<double> seen;
    for (int i = 0; i < 16; ++i) {
        update();
        seen.push_back(lever());
    }
    std::vector<double> want;
    for (int i = 1; i <= 15; ++i) {
        want.push_back(16383.0 - 1024.0 * i);
    }
    want.push_back(0.0);  // the last step overshoots to -1 and is clamped
    EXPECT_EQ(seen, want);
    EXPECT_EQ(red_lever(), 0.0) << "the red knob follows the same lever";
    update();
    EXPECT_EQ(lever(), 0.0);
    // Moving back down: 15360 after 15 steps, then 16384 clamped to 16383.
    handle(leg_down);
    update(15);
    EXPECT_EQ(lever(), 15360.0);
    update();
    EXPECT_EQ(lever(), 16383.0);
    EXPECT_TRUE(events() == (raised{{66079, 0}}));
}

TEST_F(panel, OffInFlightParksTheLeverAt8196AndHidesTheLamps) {
    place(leg_down, 0.0);
    update();
    handle(0.0);
    update();  // a move starts: the lamps show
    ASSERT_NE(lamps()[0], lamp::hidden);
    click_off();
    update();
    EXPECT_EQ(lever(), 8196.0);
    EXPECT_EQ(lamps(), all_hidden);
    // A handle change now moves it: 8 calls to DN (the last clamped), 9 to UP.
    handle(leg_down);
    update(7);
    EXPECT_EQ(lever(), 8196.0 + 7 * 1024.0);
    update();
    EXPECT_EQ(lever(), 16383.0);
    click_off();
    handle(0.0);
    update(8);
    EXPECT_EQ(lever(), 8196.0 - 8 * 1024.0);
    update();
    EXPECT_EQ(lever(), 0.0);
}

// A handle that is not a number is neither below nor above the lever: a lever in travel stops
// where it is, for as long as the handle stays bad, and travels again once a number comes back.
TEST_F(panel, ABadHandleLeavesTheLeverStillUntilANumberComesBack) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        reload_or_place(leg_down, 0.0);
        update();
        handle(0.0);
        update(3);
        ASSERT_EQ(lever(), 16383.0 - 3 * 1024.0);
        handle(bad);
        for (int i = 0; i < 200; ++i) {
            update();
            ASSERT_EQ(lever(), 16383.0 - 3 * 1024.0) << "after " << i + 1 << " updates";
        }
        handle(16383.0);
        std::vector<double> seen;
        for (int i = 0; i < 4; ++i) {
            update();
            seen.push_back(lever());
        }
        EXPECT_EQ(seen, (std::vector<double>{14335.0, 15359.0, 16383.0, 16383.0}));
    }
}

// A handle sample that is not a number is no sample: the watch neither takes it for a change nor
// re-arms on it. The next finite handle is compared with the last finite one.
TEST_F(panel, ABadHandleSampleIsNoHandleChange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {nan, inf, -inf}) {
        SCOPED_TRACE(bad);
        {
            SCOPED_TRACE("on the ground, lever at DN");
            reload_or_place(leg_down, 1.0);
            update();
#if !defined(_WIN32)
            const int plays_before = plays();
#endif
            host_.clear_key_events();
            handle(bad);
            update();
            handle(leg_down);
            update(3);
            EXPECT_TRUE(events().empty());
            EXPECT_EQ(lever(), 16383.0);
            EXPECT_FALSE(red_knob());
#if !defined(_WIN32)
            EXPECT_EQ(plays(), plays_before) << "no warning sound";
#endif
        }
        {
            SCOPED_TRACE("in flight, lever resting at DN");
            reload_or_place(leg_down, 0.0);
            update();
            handle(bad);
            update();
            EXPECT_EQ(lamps(), all_hidden) << "no lever move";
            handle(leg_down);
            update(3);
            EXPECT_EQ(lamps(), all_hidden);
            EXPECT_EQ(lever(), 16383.0);
            // OFF after a bad sample: the handle back at DN is no change, so the lever stays at OFF.
            handle(bad);
            update();
            click_off();
            handle(leg_down);
            update(3);
            EXPECT_EQ(lever(), 8196.0);
            EXPECT_EQ(lamps(), all_hidden);
            EXPECT_TRUE(events().empty());
        }
        {
            SCOPED_TRACE("on the ground, the watch resting after an answer");
            reload_or_place(leg_down, 1.0);
            update();
            host_.clear_key_events();
            handle(0.0);
            update();  // answered: flipped to UP, the watch rests
            ASSERT_EQ(events(), (raised{{66080, 0}}));
            handle(bad);
            update(2);  // no samples: the watch still rests
            handle(0.0);
            update();  // the rest ends here
            EXPECT_EQ(events(), (raised{{66080, 0}}));
            EXPECT_EQ(lever(), 0.0);
            update();  // answered again
            EXPECT_EQ(events(), (raised{{66080, 0}, {66080, 0}}));
            EXPECT_EQ(lever(), 16383.0);
        }
    }
}

TEST_F(panel, ATravelStepLandingOnTheHandleStopsThere) {
    place(0.0, 0.0);
    update();
    handle(2048.0);
    update();
    EXPECT_EQ(lever(), 1024.0);
    update();
    EXPECT_EQ(lever(), 2048.0);
    update(3);
    EXPECT_EQ(lever(), 2048.0);
    EXPECT_NE(lamps()[0], lamp::hidden) << "the move is still on";
}

// A move still on (a travel that landed exactly) when a handle change on the ground is answered:
// the lever flips and then travels towards the handle it read, not towards the DN it now expects.
TEST_F(panel, AfterTheGroundAnswerAMoveStillOnTravelsToTheHandleRead) {
    place(2048.0, 0.0);
    update();
    handle(0.0);
    update(2);  // 1024, then exactly 0: the move stays on
    ASSERT_EQ(lever(), 0.0);
    ground(1.0);
    handle(5000.0);
    host_.clear_key_events();
    update();
    EXPECT_EQ(events(), (raised{{66080, 0}}));
    EXPECT_EQ(lever(), 16383.0 - 1024.0) << "flipped to DN, then one step down towards 5000";
    EXPECT_FALSE(red_knob());
    update();
    EXPECT_EQ(lever(), 16383.0 - 2048.0) << "the watch rests; the travel goes on";
    update();
    EXPECT_EQ(events(), (raised{{66080, 0}, {66080, 0}}));
    EXPECT_EQ(lever(), 1024.0) << "flipped to UP, then one step up towards 5000";
    EXPECT_TRUE(red_knob());
}

// ---- on the ground ----

TEST_F(panel, OnTheGroundUpSetsTheWarningAndDownClearsIt) {
    place(leg_down, 1.0);
    update();
#if !defined(_WIN32)
    const int plays_before = plays();
#endif
    click_up();
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(red_knob()) << "shown from the next update";
    update();
    EXPECT_EQ(lever(), 0.0);
    EXPECT_TRUE(red_knob());
    EXPECT_EQ(red_lever(), 0.0);
    update(4);
#if !defined(_WIN32)
    EXPECT_EQ(plays() - plays_before, 5) << "played again at every update while the warning holds";
    EXPECT_TRUE(sounding());
    EXPECT_EQ(stops(), 0);
#endif
    click_down();
    EXPECT_TRUE(events().empty());
    update();
    EXPECT_EQ(lever(), 16383.0);
    EXPECT_FALSE(red_knob());
#if !defined(_WIN32)
    EXPECT_EQ(stops(), 1) << "stopped at the next update step";
    EXPECT_FALSE(sounding());
    const int plays_after = plays();
    update(3);
    EXPECT_EQ(plays(), plays_after);
    EXPECT_EQ(stops(), 1) << "stopped once";
#endif
}

TEST_F(panel, AWarningSetOnTheGroundHoldsAfterLiftOffUntilOff) {
    place(leg_down, 1.0);
    update();
    click_up();
    update();
    ASSERT_TRUE(red_knob());
    ground(0.0);
    click_down();
    EXPECT_EQ(events(), (raised{{66080, 0}}));
    update();
    EXPECT_TRUE(red_knob()) << "in flight DN only asks for gear down";
#if !defined(_WIN32)
    const int plays_before = plays();
#endif
    click_off();
    update();
    EXPECT_FALSE(red_knob());
    EXPECT_EQ(lever(), 8196.0);
#if !defined(_WIN32)
    EXPECT_EQ(plays(), plays_before);
    EXPECT_EQ(stops(), 1);
#endif
}

TEST_F(panel, AHandleChangeOnTheGroundIsAnsweredWithGearDown) {
    place(leg_down, 1.0);
    update();
    host_.clear_key_events();
    handle(0.0);  // the simulator moved the handle
    update();
    EXPECT_EQ(events(), (raised{{66080, 0}}));
    EXPECT_EQ(lever(), 0.0) << "the lever at DN flips to UP";
    EXPECT_TRUE(red_knob());
    update();
    EXPECT_EQ(events().size(), 1u) << "the watch rests for one update";
    EXPECT_EQ(lever(), 0.0);
    update();
    EXPECT_EQ(events(), (raised{{66080, 0}, {66080, 0}}));
    EXPECT_EQ(lever(), 16383.0) << "and flips back to DN";
    EXPECT_FALSE(red_knob());
    // Once the handle reads DN, the panel expects it and stays quiet.
    handle(leg_down);
    update(3);
    EXPECT_EQ(events().size(), 2u);
}

// ---- lamps ----

TEST_F(panel, LampsAtLoad) {
    place(leg_down, 1.0);
    update();
    EXPECT_EQ(lamps(), (std::vector<lamp>{lamp::hidden, lamp::hidden, green})) << "on the ground, legs down";
    reload(leg_down, 0.0);
    update();
    EXPECT_EQ(lamps(), all_hidden) << "in flight before any move";
}

TEST_F(panel, TheLampSequenceAfterALeverMove) {
    // GEAR OPEN counts at every call in its phase, shown or not: the move starts at the first
    // update, so that both count from the same call.
    place(0.0, 0.0);
    handle(leg_down);  // gear down asked for; the legs are still up
    update();
    EXPECT_EQ(lamps(), (std::vector<lamp>{red, red, green})) << "counter 1: GEAR OPEN and GEAR CLOSED red";
    update(98);
    EXPECT_EQ(lamps()[0], red) << "99 calls";
    update();
    EXPECT_EQ(lamps(), (std::vector<lamp>{green, red, green})) << "the 100th call";
    // The legs go down; GEAR follows them by 128 per update and is red meanwhile.
    legs(leg_down, leg_down, leg_down);
    update();
    EXPECT_EQ(lamps(), (std::vector<lamp>{green, red, red}));
    update(126);
    EXPECT_EQ(lamps()[2], red) << "127 steps of 128";
    update();
    EXPECT_EQ(lamps(), (std::vector<lamp>{green, red, green})) << "caught up at the 128th: GEAR CLOSED counts to 99";
    update();
    EXPECT_EQ(lamps(), (std::vector<lamp>{red, red, green})) << "98";
    update(97);
    EXPECT_EQ(lamps()[1], red) << "1";
    update();
    EXPECT_EQ(lamps(), (std::vector<lamp>{red, green, green})) << "GEAR CLOSED green at 0";
    update(5);
    EXPECT_EQ(lamps(), (std::vector<lamp>{red, green, green}));
}

TEST_F(panel, GearAlreadyAtTheLegEndsItsPhaseWithoutAStep) {
    place(0.0, 0.0);
    handle(16383.0);
    update(100);  // GEAR OPEN reaches 100 at its 100th call; the legs stay at 0 = GEAR's value
    ASSERT_EQ(lamps()[0], green);
    update();  // GEAR: phase 2 at once; GEAR CLOSED counts down after GEAR OPEN in the same update
    EXPECT_EQ(lamps()[0], green);
    EXPECT_EQ(lamps()[1], red) << "99";
    update();
    EXPECT_EQ(lamps()[0], red) << "98";
    update(97);
    EXPECT_EQ(lamps()[1], red);
    update();
    EXPECT_EQ(lamps()[1], green);
}

TEST_F(panel, TheCounterRunsWhileTheLampsAreHidden) {
    place(leg_down, 0.0);
    update(100);  // in flight, no move: hidden, but GEAR OPEN counts
    EXPECT_EQ(lamps(), all_hidden);
    handle(0.0);
    update();
    EXPECT_EQ(lamps()[0], green) << "the counter already stands at 100";
}

TEST_F(panel, GearIsRedBetweenTheEnds) {
    place(0.0, 1.0);
    handle(10.0);  // on the ground: answered with gear down; no lever move
    legs(16382.0, 16383.0, 16383.0);
    update();
    EXPECT_EQ(lamps()[2], green) << "no move: the copy keeps 0";
    reload(0.0, 0.0);
    update();
    handle(leg_down);
    legs(16382.0, 16383.0, 16383.0);
    update();
    EXPECT_EQ(lamps()[2], red) << "a move copies 16382";
    legs(0.0, 0.0, 16383.0);
    click_off();
    update();
    EXPECT_EQ(lamps()[2], lamp::hidden);
    ground(1.0);
    update();
    EXPECT_EQ(lamps()[2], red) << "mixed legs without a move keep the last copy, 16382";
    legs(16383.0, 16383.0, 16383.0);
    update();
    EXPECT_EQ(lamps()[2], green) << "all three at an end: copied";
}

TEST_F(panel, ANewMoveWithTheCounterAt100GoesGreenAtOnce) {
    place(0.0, 0.0);
    handle(leg_down);
    update(100);
    ASSERT_EQ(lamps()[0], green);
    legs(8000.0, 8000.0, 8000.0);
    update(3);  // following, not caught up
    click_off();
    update();
    EXPECT_EQ(lamps(), all_hidden);
    handle(0.0);  // a new move: phase 0 from the counter's 100
    update();
    EXPECT_EQ(lamps(), (std::vector<lamp>{green, red, red}));
}

// ---- sound, kill and initialize ----

TEST_F(panel, KillAndInitializeAgainMakeANewSoundAndKeepTheLever) {
    place(leg_down, 0.0);
    update();
    click_off();
    update();
    ASSERT_EQ(lever(), 8196.0);
#if !defined(_WIN32)
    const int buffers = stand_in::live_count("sound_buffer");
    EXPECT_GE(buffers, 1);
#endif
    kill();
#if !defined(_WIN32)
    EXPECT_EQ(stand_in::live_count("sound_buffer"), buffers - 1) << "released at kill";
#endif
    legs(0.0, 0.0, 0.0);  // not read again
    host_.clear_service_calls();
    place_again();
#if !defined(_WIN32)
    EXPECT_EQ(stand_in::live_count("sound_buffer"), buffers) << "created again";
#endif
    for (const host::service_call& c : host_.service_calls()) {
        EXPECT_NE(c.service, "lookup_var") << "the first leg is read once per load";
    }
    ground(1.0);
    update();
    EXPECT_EQ(lever(), 8196.0);
    click_up();
    update();
    EXPECT_TRUE(red_knob());
}

#if !defined(_WIN32)
TEST_F(panel, TheSoundBelongsToTheActiveWindowTakenAtEachInitialize) {
    HWND first = reinterpret_cast<HWND>(static_cast<intptr_t>(0x5150));
    HWND second = reinterpret_cast<HWND>(static_cast<intptr_t>(0x5160));
    stand_in::set_active_window(first);
    place(leg_down, 1.0);
    ASSERT_TRUE(stand_in::last_sound_device().has_value());
    EXPECT_EQ(stand_in::last_sound_device()->window, first);
    kill();
    stand_in::set_active_window(second);
    place_again();
    EXPECT_EQ(stand_in::last_sound_device()->window, second);
    // Its failures are reported to that window.
    stand_in::clear_message_boxes();
    stand_in::fail_call("IDirectSoundBuffer::Play", 1, DSERR_GENERIC);
    click_up();
    update();
    stand_in::clear_failures();
    ASSERT_EQ(stand_in::message_boxes().size(), 1u);
    EXPECT_EQ(stand_in::message_boxes()[0].owner, second);
    EXPECT_EQ(stand_in::message_boxes()[0].caption, "Direct Sound Error");
    update();
    EXPECT_TRUE(sounding()) << "played again at the next update";
    stand_in::set_active_window(nullptr);
}
#endif

TEST_F(panel, WithoutTheBlockThePanelFaceShows) {
    place(leg_down, 0.0);
    update(2);
    EXPECT_TRUE(visible(face_element));
    EXPECT_FALSE(visible(dark_face_element));
}

TEST_F(panel, AMissingSoundFileLeavesTheRedKnob) {
    place(leg_down, 1.0, no_sound_home);
#if !defined(_WIN32)
    ASSERT_EQ(stand_in::message_boxes().size(), 1u);
    EXPECT_EQ(stand_in::message_boxes()[0].caption, "Vidarado-Fehler");
    const int buffers = stand_in::live_count("sound_buffer");
#endif
    update();
    click_up();
    update(3);
    EXPECT_TRUE(red_knob());
    click_off();
    update();
    EXPECT_FALSE(red_knob());
#if !defined(_WIN32)
    EXPECT_EQ(plays(), 0);
    EXPECT_EQ(stand_in::live_count("sound_buffer"), buffers) << "no buffer was made";
    EXPECT_EQ(stand_in::message_boxes().size(), 1u) << "playing a missing sound says nothing";
#endif
}

}  // namespace
}  // namespace gear
