// The annunciator without a master block: its records as tables, the routine forms, every lamp's
// test at and around its threshold, and power that comes on at the first update step.
#include <cstring>
#include <limits>
#include <set>

#include "annunciator_fixture.h"

namespace {

// Checks the header's name and the value 50, the single root, and that 269 is the only registered
// token.
TEST_F(annunciator, HeaderRoutinesAndRegisteredVariable) {
    kit::expect_header(header(), "warning_lamps", 50);
    ASSERT_EQ(roots().size(), 1u);
    EXPECT_EQ(registered_tokens(), (std::vector<int32_t>{269}));

    // Install: list, mouse list, then token 269; never looked up afterwards.
    std::vector<std::string> install = services();
    std::vector<std::string> want = {"element_list_install", "mouse_list_install", "mouse_list_register",
                                     "initialize_var", "element_list_initialize"};
    ASSERT_GE(install.size(), want.size());
    // Only the tail of the install calls is compared, because the host may record other calls
    // before them.
    EXPECT_EQ(std::vector<std::string>(install.end() - static_cast<long>(want.size()), install.end()), want);

    // After clearing, each update makes exactly one element_list_update call, and kill unregisters
    // the mouse list before killing the element list, with no variable lookups in between.
    host_.clear_service_calls();
    all_dark();
    for (int i = 0; i < 3; ++i) {
        update();
    }
    kill();
    EXPECT_EQ(services(), (std::vector<std::string>{"element_list_update", "element_list_update", "element_list_update",
                                                    "mouse_list_unregister", "element_list_kill"}));
}

TEST_F(annunciator, ElementTreeAsDeclared) {
    std::vector<element_header*> all = elements();
    // 49 records: the face at index 0, then the 48 lamps in table order.
    ASSERT_EQ(all.size(), 49u);
    const element_header* root = all[0];
    EXPECT_EQ(root->kind, element_static_image);
    EXPECT_EQ(root->resource_id, 101);
    EXPECT_EQ(root->position.x, 0);
    EXPECT_EQ(root->position.y, 0);
    EXPECT_EQ(root->image_flags, 1u);
    EXPECT_EQ(root->root_word, 3u);
    EXPECT_EQ(root->zero, 0u);
    EXPECT_EQ(root->failure_list, nullptr);
    std::set<element_callback> callbacks;
    std::set<std::pair<int32_t, int32_t>> cells;
    for (size_t i = 0; i < 48; ++i) {
        SCOPED_TRACE("lamp " + std::to_string(i + 1));
        const lamp_row& want = lamp_table[i];
        // Each lamp record is read as an icon with flags 7, one picture, no offset and the gauge's
        // own header.
        const auto* e = reinterpret_cast<const icon_element*>(all[i + 1]);
        EXPECT_EQ(e->header.kind, element_icon);
        EXPECT_EQ(e->header.resource_id, want.bitmap);
        EXPECT_EQ(e->header.position.x, want.x);
        EXPECT_EQ(e->header.position.y, want.y);
        EXPECT_EQ(e->header.offset.x, 0);
        EXPECT_EQ(e->header.offset.y, 0);
        EXPECT_EQ(e->header.image_flags, 7u);
        EXPECT_EQ(e->header.root_word, 0u);
        EXPECT_EQ(e->header.zero, 0u);
        EXPECT_EQ(e->header.failure_list, nullptr);
        EXPECT_EQ(e->header.next_element_list, nullptr);
        EXPECT_EQ(e->header.gauge, header());
        EXPECT_EQ(e->var.token, want.token);
        EXPECT_EQ(e->picture_count, 1);
        ASSERT_NE(e->callback, nullptr);
        callbacks.insert(e->callback);
        cells.insert({want.x, want.y});
    }
    // One template instance per index gives 48 distinct callbacks.
    EXPECT_EQ(callbacks.size(), 48u) << "each lamp has a callback of its own";
    EXPECT_EQ(cells.size(), 48u) << "the lamps tile the face without overlap";
}

TEST_F(annunciator, TokensFollowTheEngineSpacing) {
    // Rows 1-7 step 35 per engine, row 9 steps 10, rows 11 and 12 step 18; row 8 is one token.
    for (int row = 0; row < 12; ++row) {
        SCOPED_TRACE("row " + std::to_string(row + 1));
        const int32_t first = lamp_table[row].token;
        for (int col = 1; col < 4; ++col) {
            const int32_t token = lamp_table[col * 12 + row].token;
            // Row 10 (index 9) is not checked: columns 3 and 4 show other legends on unrelated
            // tokens.
            if (row < 7) {
                EXPECT_EQ(token, first + 35 * col);
            } else if (row == 7) {
                EXPECT_EQ(token, 387);
            } else if (row == 8) {
                EXPECT_EQ(token, first + 10 * col);
            } else if (row >= 10) {
                EXPECT_EQ(token, first + 18 * col);
            }
        }
    }
}

// One region covering the whole 264 by 348 face, with no cursor, help or callback, so clicks
// anywhere are not handled and raise no key events.
TEST_F(annunciator, MouseListAnswersNothing) {
    const mouse_rect* r = mouse_list();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r[0].kind, mouse_region);
    EXPECT_EQ(r[0].width, 264);
    EXPECT_EQ(r[0].height, 348);
    EXPECT_EQ(r[0].cursor, cursor_none);
    EXPECT_EQ(r[0].help_id, 0u);
    EXPECT_EQ(r[0].callback, nullptr);
    EXPECT_EQ(r[1].kind, mouse_region_end);
    EXPECT_EQ(r[2].kind, mouse_list_end);
    EXPECT_FALSE(click(10, 10));
    EXPECT_FALSE(click(263, 347));
    EXPECT_TRUE(host_.key_events().empty());
}

TEST_F(annunciator, WithoutBlockTheFirstUpdateIsDarkThenLampsFollowTheirTests) {
    // Without a block, power starts at 0 and becomes 1 in the first update step, after the lamps
    // have drawn. So the first update is dark and the second lights all 48.
    for (const lamp_row& l : lamp_table) {
        host_.set_f64(l.token, l.rule == lit_above      ? 1e9
                               : l.rule == lit_non_zero ? 1.0
                               : l.rule == lit_zero     ? 0.0
                                                        : -1.0);
    }
    update();
    EXPECT_TRUE(lit_lamps().empty()) << "power is 0 until the first update step";
    update();
    EXPECT_EQ(lit_lamps().size(), 48u);
}

// Each lamp alone at values around its threshold: only lamps reading the probed token may light,
// each by its own test; every callback returns its variable's value, lit or dark.
TEST_F(annunciator, EveryLampFollowsItsOwnTest) {
    all_dark();
    update();
    // NaN fails every comparison, so below, above and zero lamps stay dark while non_zero lamps
    // light, because NaN != 0 is true.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (size_t i = 0; i < 48; ++i) {
        const lamp_row& probe = lamp_table[i];
        const double t = probe.threshold;
        const double values[] = {t - 0.1, t, t + 0.1, t + 1, t - 1, 0.0, -0.0, -0.1, 0.0001, nan};
        for (double v : values) {
            SCOPED_TRACE("lamp " + std::to_string(i + 1) + " value " + std::to_string(v));
            all_dark();
            host_.set_f64(probe.token, v);
            update();
            for (size_t j = 0; j < 48; ++j) {
                const lamp_row& l = lamp_table[j];
                // Lamps that share the probed token see the probed value too, for example 387 in
                // row 8 and 752 in columns 1 and 2 of row 10.
                const double fed = l.token == probe.token ? v : dark_value(l);
                EXPECT_EQ(lit(j), l.token == probe.token && rule_holds(l, fed)) << "lamp " << j + 1;
                const double returned = value(lamp(j));
                // memcmp compares bits, so a NaN matches itself and -0.0 must come back as -0.0,
                // which EXPECT_EQ on doubles could not check.
                EXPECT_EQ(std::memcmp(&returned, &fed, sizeof fed), 0) << "lamp " << j + 1;
            }
        }
    }
}

struct edge_case {
    int32_t token;
    double value;
    std::vector<std::string> lit;  // column/row
};

TEST_F(annunciator, EdgeCasesOfTheThresholds) {
    // For example, 752 at 19.5 is below 20 but not below 19, so only 1/10 lights, while 18.9
    // lights both. 566 at -0.0 lights, since -0.0 == 0.0.
    const edge_case cases[] = {
        {148, 8192.0, {}},       {148, 8191.9, {"1/1"}},        {252, 14336.0, {}},
        {252, 14336.5, {"4/3"}}, {217, 14100.0, {"3/3"}},       {752, 19.5, {"1/10"}},
        {752, 19.0, {"1/10"}},   {752, 18.9, {"1/10", "2/10"}}, {752, 20.0, {}},
        {192, 0.0, {}},          {192, -0.1, {"2/7"}},          {387, 2499.9, {"1/8", "2/8", "3/8", "4/8"}},
        {387, 2500.0, {}},       {566, -0.0, {"1/9"}},          {566, 0.0001, {}},
        {770, 0.0, {"3/10"}},    {771, 0.0, {"4/10"}},          {694, -1.0, {"4/11"}},
        {668, 0.0, {"3/12"}},
    };
    all_dark();
    // One update first turns power on, so each case then needs only one update.
    update();
    for (const edge_case& c : cases) {
        SCOPED_TRACE("token " + std::to_string(c.token) + " at " + std::to_string(c.value));
        all_dark();
        host_.set_f64(c.token, c.value);
        update();
        EXPECT_EQ(lit_lamps(), c.lit);
    }
}

TEST_F(annunciator, KillAndInitializeKeepPowerAndLamps) {
    all_dark();
    host_.set_f64(148, 0.0);
    update();
    update();
    ASSERT_EQ(lit_lamps(), std::vector<std::string>{"1/1"});
    kill();
    EXPECT_EQ(lit_lamps(), std::vector<std::string>{"1/1"}) << "kill leaves the lamps as they were";
    // The gauge is installed again without reloading, so power keeps its value and 1/2 lights in
    // the very first update.
    place_again();
    host_.set_f64(149, 0.0);
    update();
    EXPECT_EQ(lit_lamps(), (std::vector<std::string>{"1/1", "1/2"})) << "power is still on from before the kill";
}

TEST_F(annunciator, UnloadingResetsPower) {
    all_dark();
    host_.set_f64(148, 0.0);
    update();
    update();
    ASSERT_TRUE(lit(0));
    kill();
    // Reloading sets power back to 0, but the records start as declared, so lamp 1 is still
    // visible until the first update hides it.
    reload();
    EXPECT_TRUE(lit(0)) << "as declared, nothing hidden";
    update();
    EXPECT_FALSE(lit(0)) << "a fresh load starts unpowered";
}

}  // namespace
