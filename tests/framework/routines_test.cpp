// The routine forms through the stand-in host, with the fixture gauge. No master block exists in
// this process: every gauge here runs unconnected.
#include <gtest/gtest.h>

#include "tests/fixture_gauge/fixture_ids.h"
#include "tests/kit/gauge_test.h"

namespace {

using kit::service_names;

// The host member is declared first, so it is built before module and header, which are then
// filled in declaration order: module from load, then header from that module. Moving host below
// them would call load on a host not yet constructed.
struct loaded {
    host::panel_host host;
    host::loaded_module* module;
    const gauge_header* header;
    explicit loaded(const char* name) : module(host.load(name)), header(host.header(module)) {}
};

// Reads the records the module exports and compares each with its expected value: one routine
// serves as both module_init and module_deinit, the gauge list ends after one entry with a null in
// slot 1, and the import table closes with two zero end words.
TEST(Routines, LinkageAndImportTableAreWhatTheHostReads) {
    loaded g("fixture_gauge");
    const linkage_record* linkage = g.host.linkage(g.module);
    EXPECT_EQ(linkage->module_id, 0x13u);
    EXPECT_NE(linkage->module_init, nullptr);
    EXPECT_EQ(linkage->module_init, linkage->module_deinit);
    EXPECT_EQ(linkage->gauges[1], nullptr);
    EXPECT_EQ(g.header->version, 0x262u);
    EXPECT_STREQ(g.header->name, "fixture_gauge");
    EXPECT_EQ(g.header->size_word, 50u);
    const import_table_record* imports = g.host.import_table(g.module);
    EXPECT_EQ(imports->id, 0x0Fu);
    EXPECT_NE(imports->panels, nullptr);
    EXPECT_EQ(imports->end[0], 0u);
    EXPECT_EQ(imports->end[1], 0u);
}

TEST(Routines, InstallPassesItsArgumentAndSizesTheMouseListFromTheBackground) {
    loaded g("fixture_gauge");
    // The install argument given here is checked below to reach element_list_install unchanged.
    host::placed_gauge* gauge = g.host.place(g.module, 0x5A5A1234);
    const auto& calls = g.host.service_calls();
    EXPECT_EQ(service_names(g.host),
              (std::vector<std::string>{"module_init", "element_list_install", "mouse_list_install",
                                        "mouse_list_register", "initialize_var", "element_list_initialize"}));
    // calls[0] is module_init, so calls[1] is element_list_install and calls[2] is
    // mouse_list_install; install is aimed at the day list's root.
    element_header* root = g.header->element_list[0];
    EXPECT_EQ(calls[1].target, root);
    EXPECT_EQ(calls[1].argument, 0x5A5A1234);

    // mouse_list_install got the address 4 bytes into the image record install stored.
    auto* background = reinterpret_cast<static_image_element*>(root);
    ASSERT_NE(background->image, nullptr);
    EXPECT_EQ(calls[2].extra, reinterpret_cast<const char*>(background->image) + 4);
    EXPECT_EQ(background->image->size.x, fixture_width);
    EXPECT_EQ(background->image->size.y, fixture_height);
    // The first mouse row carries the background image's width and height, as mouse_list_install
    // sized it from the image record that install filled.
    const mouse_rect* list = g.host.mouse_list(gauge);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0].width, fixture_width);
    EXPECT_EQ(list[0].height, fixture_height);

    // Exactly one standalone variable is registered through initialize_var, and it is the
    // fixture's setting.
    ASSERT_EQ(g.host.registered_variables().size(), 1u);
    EXPECT_EQ(g.host.registered_variables()[0]->token, fixture_setting_token);
}

TEST(Routines, GeneratePhaseReachesTheServiceAndResultsComeBack) {
    loaded g("fixture_gauge");
    host::placed_gauge* gauge = g.host.place(g.module);
    // The log is cleared after placing, so the three calls counted below come from generate, draw
    // and query alone.
    g.host.clear_service_calls();
    // generate and draw each return 1, and generate's argument -7 is passed to
    // element_list_generate unchanged.
    EXPECT_EQ(g.host.generate(gauge, -7), 1);
    EXPECT_EQ(g.host.draw(gauge), 1);
    // The query result is the host's element count of the day tree: background, night background,
    // needle, lamp.
    EXPECT_EQ(g.host.query(gauge), 4);
    const auto& calls = g.host.service_calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].service, "element_list_generate");
    EXPECT_EQ(calls[0].argument, -7);
    EXPECT_EQ(calls[1].service, "element_list_plot");
    EXPECT_EQ(calls[2].service, "element_list_query");
    EXPECT_EQ(calls[2].target, g.header->element_list[0]);
}

TEST(Routines, CallbacksSeeTheirTokensAndHiddenElementsStillUpdate) {
    loaded g("fixture_gauge");
    host::placed_gauge* gauge = g.host.place(g.module);
    element_header* needle = kit::find(g.header, {.bitmap = fixture_needle_id});
    element_header* lamp = kit::find(g.header, {.bitmap = fixture_lamp_id});

    // First update: the step runs after the list, so the callbacks still see gauge_powered 0.
    g.host.set_f64(fixture_needle_token, 42.5);
    g.host.set_f64(fixture_lamp_token, 1.0);
    g.host.update(gauge);
    EXPECT_EQ(g.host.values(needle)->values[0], 0.0);
    // The lamp has no callback: the host takes its variable's value.
    EXPECT_EQ(g.host.values(lamp)->values[0], 1.0);

    // By the second update the first update's step has powered the gauge, so the needle callback
    // passes 42.5 through, and the needle's own variable record holds the same value.
    g.host.update(gauge);
    EXPECT_EQ(g.host.values(needle)->values[0], 42.5);
    EXPECT_EQ(reinterpret_cast<needle_element*>(needle)->var.value.f64, 42.5);

    // A callback hides another element; that element's value is still taken at every update, and a
    // hidden needle's callback still runs.
    g.host.set_f64(fixture_needle_token, 150.0);
    g.host.set_f64(fixture_lamp_token, 0.0);
    g.host.update(gauge);
    // With the needle at 150 the lamp is hidden, yet its value 0.0 from this update is still
    // recorded.
    EXPECT_TRUE(host::panel_host::hidden(lamp));
    EXPECT_EQ(g.host.values(lamp)->values[0], 0.0);
    // The needle is hidden by setting its flag directly; its next update still yields 120.
    needle->image_flags |= image_hidden;
    g.host.set_f64(fixture_needle_token, 120.0);
    g.host.update(gauge);
    EXPECT_EQ(g.host.values(needle)->values[0], 120.0);
    // The lamp variable is still 0 here, so showing the lamp again with the needle at 10 means its
    // hidden state follows the needle's value, not its own variable.
    g.host.set_f64(fixture_needle_token, 10.0);
    g.host.update(gauge);
    EXPECT_FALSE(host::panel_host::hidden(lamp));
}

// Before any update the declared flags leave both backgrounds shown; the first update, with no
// block, hides the night copy and leaves the day one shown.
TEST(Routines, WithoutABlockTheGaugeIsPoweredAndShowsDay) {
    loaded g("fixture_gauge");
    host::placed_gauge* gauge = g.host.place(g.module);
    element_header* day = kit::find(g.header, {.bitmap = fixture_day_background_id});
    element_header* night = kit::find(g.header, {.bitmap = fixture_night_background_id});
    // As declared, both copies show.
    EXPECT_FALSE(host::panel_host::hidden(day));
    EXPECT_FALSE(host::panel_host::hidden(night));
    g.host.update(gauge);
    EXPECT_FALSE(host::panel_host::hidden(day));
    EXPECT_TRUE(host::panel_host::hidden(night));
    EXPECT_EQ(day->image_flags, 1u);
    EXPECT_EQ(night->image_flags, 5u | image_hidden);
}

// Kill unregisters the mouse list before killing the element list; afterwards the host holds no
// mouse list for the gauge.
TEST(Routines, KillUnregistersTheMouseListThenKillsTheList) {
    loaded g("fixture_gauge");
    host::placed_gauge* gauge = g.host.place(g.module);
    g.host.clear_service_calls();
    g.host.kill(gauge);
    EXPECT_EQ(service_names(g.host), (std::vector<std::string>{"mouse_list_unregister", "element_list_kill"}));
    EXPECT_EQ(g.host.service_calls()[1].target, g.header->element_list[0]);
    EXPECT_EQ(g.host.mouse_list(gauge), nullptr);
}

// Two-list forms.

struct two_list_case {
    // Module loaded for the case; the instantiation below also uses it as the case's test name.
    const char* module;
    bool step_first;
};

class TwoLists : public ::testing::TestWithParam<two_list_case> {};

// Each module declares a day and a night list, with element_list[2] null ending the roots.
TEST_P(TwoLists, QueryUsesTheDayRootAndTheOtherRoutinesTheActiveList) {
    loaded g(GetParam().module);
    host::placed_gauge* gauge = g.host.place(g.module, 3);
    element_header* day_root = g.header->element_list[0];
    element_header* night_root = g.header->element_list[1];
    ASSERT_NE(night_root, nullptr);
    EXPECT_EQ(g.header->element_list[2], nullptr);

    // Install and initialize treat both lists, day first.
    std::vector<const void*> installed, initialized;
    // Every install call, for either list, must carry the install argument 3 given at placement.
    for (const auto& call : g.host.service_calls()) {
        if (call.service == "element_list_install") {
            installed.push_back(call.target);
            EXPECT_EQ(call.argument, 3);
        }
        if (call.service == "element_list_initialize") {
            initialized.push_back(call.target);
        }
    }
    EXPECT_EQ(installed, (std::vector<const void*>{day_root, night_root}));
    EXPECT_EQ(initialized, (std::vector<const void*>{day_root, night_root}));

    g.host.clear_service_calls();
    // One call of each routine in order: update, generate with 9, draw and query, each expected to
    // aim at the day root.
    g.host.update(gauge);
    g.host.generate(gauge, 9);
    g.host.draw(gauge);
    g.host.query(gauge);
    const auto& calls = g.host.service_calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].target, day_root);  // no block: gauge_night stays 0
    EXPECT_EQ(calls[1].target, day_root);
    EXPECT_EQ(calls[1].argument, 9);
    EXPECT_EQ(calls[2].target, day_root);
    EXPECT_EQ(calls[3].target, day_root);

    g.host.clear_service_calls();
    g.host.kill(gauge);
    // Kill unregisters the mouse list once, then kills both lists, day first.
    EXPECT_EQ(service_names(g.host),
              (std::vector<std::string>{"mouse_list_unregister", "element_list_kill", "element_list_kill"}));
    EXPECT_EQ(g.host.service_calls()[1].target, day_root);
    EXPECT_EQ(g.host.service_calls()[2].target, night_root);
}

// The name generator makes each case's test name its module name, which gtest accepts since it is
// made only of letters and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, TwoLists,
                         ::testing::Values(two_list_case{"fixture_two_lists", false},
                                           two_list_case{"fixture_two_lists_step_first", true}),
                         [](const auto& info) { return std::string(info.param.module); });

// Step first versus list first: the first update's callbacks see gauge_powered already refreshed
// (step first) or still at its load value 0 (list first).
TEST(Routines, StepFirstCallbacksSeeThisFramesStepListFirstTheLastOne) {
    // Each row pairs a module with the needle value its first update shows; the second update
    // shows 33 for both.
    struct row {
        const char* module;
        double first_update;
    } rows[] = {{"fixture_two_lists", 0.0}, {"fixture_two_lists_step_first", 33.0}};
    for (const row& r : rows) {
        // A fresh host and load for each row, so each module starts from its load values.
        loaded g(r.module);
        host::placed_gauge* gauge = g.host.place(g.module);
        element_header* needle = kit::find(g.header, {.bitmap = fixture_needle_id});
        g.host.set_f64(fixture_needle_token, 33.0);
        g.host.update(gauge);
        EXPECT_EQ(g.host.values(needle)->values[0], r.first_update) << r.module;
        g.host.update(gauge);
        EXPECT_EQ(g.host.values(needle)->values[0], 33.0) << r.module;
    }
}

}  // namespace
