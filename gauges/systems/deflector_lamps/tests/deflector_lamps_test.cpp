// The reverser strip without a master block: its records as tables, the lamp rules by engine, the
// first dark update, the lookup of the full-reverse value and the day background that stays.
#include <cmath>
#include <cstring>
#include <limits>

#include "strip_fixture.h"

namespace {

// The header must carry the name and size word 50, and the only registered token must be 269, the
// full-reverse value.
TEST_F(reverser_strip, HeaderAndRegisteredVariable) {
    kit::expect_header(header(), "deflector_lamps", 50);
    ASSERT_EQ(roots().size(), 1u);
    EXPECT_EQ(registered_tokens(), (std::vector<int32_t>{269}));
}

struct element_row {
    int32_t kind;
    int32_t resource;
    int32_t x;
    uint32_t flags;
    int32_t token;
};

// The table lists the root day strip, then the night strip, then one pair per engine: x steps by
// 66 and the lever token by 35.
const element_row element_table[] = {
    {element_static_image, 101, 0, 1, 0}, {element_static_image, 104, 0, 1, 0}, {element_icon, 103, 0, 7, 128},
    {element_icon, 102, 66, 7, 128},      {element_icon, 103, 132, 7, 163},     {element_icon, 102, 198, 7, 163},
    {element_icon, 103, 264, 7, 198},     {element_icon, 102, 330, 7, 198},     {element_icon, 103, 396, 7, 233},
    {element_icon, 102, 462, 7, 233},
};

// The tree is flat: the root's list holds the nine others and then nullptr at index 9, and no
// child has a list of its own. The callback check starts at index 2, the first icon.
TEST_F(reverser_strip, ElementTreeAsDeclared) {
    std::vector<element_header*> all = elements();
    ASSERT_EQ(all.size(), std::size(element_table));
    ASSERT_NE(all[0]->next_element_list, nullptr);
    for (size_t i = 1; i < all.size(); ++i) {
        EXPECT_EQ(all[0]->next_element_list[i - 1], all[i]) << "nine children of the root, in order";
        EXPECT_EQ(all[i]->next_element_list, nullptr) << i;
    }
    EXPECT_EQ(all[0]->next_element_list[9], nullptr);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const element_row& want = element_table[i];
        const element_header* e = all[i];
        kit::expect_element(e, {want.kind, want.resource, want.x, 0, 0, 0, want.flags}, header(),
                            kit::hidden_bit::compared);
        EXPECT_EQ(e->failure_list, nullptr);
        EXPECT_EQ(e->root_word, 0u);
        EXPECT_EQ(e->zero, 0u);
        if (want.kind == element_icon) {
            const auto* c = reinterpret_cast<const icon_element*>(e);
            EXPECT_EQ(c->var.token, want.token);
            EXPECT_EQ(c->picture_count, 1);
            EXPECT_NE(c->callback, nullptr);
            for (size_t j = 2; j < i; ++j) {
                EXPECT_NE(reinterpret_cast<const icon_element*>(all[j])->callback, c->callback);
            }
        }
    }
}

TEST_F(reverser_strip, MouseListAnswersNothing) {
    const mouse_rect* r = mouse_list();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r[0].kind, mouse_region);
    EXPECT_EQ(r[0].width, 528);
    EXPECT_EQ(r[0].height, 29);
    EXPECT_EQ(r[0].cursor, cursor_none);
    EXPECT_EQ(r[0].callback, nullptr);
    EXPECT_EQ(r[1].kind, mouse_region_end);
    EXPECT_EQ(r[2].kind, mouse_list_end);
    // A click inside the strip reports not handled and raises no key event.
    EXPECT_FALSE(click(30, 10));
    EXPECT_TRUE(host_.key_events().empty());
}

// The lamps stay dark through the first update because power is read only in its update step.
// Without a block the background stays on the day strip.
TEST_F(reverser_strip, FirstUpdateDarkThenLampsFollowTheLevers) {
    levers(-16383.0);
    host_.set_f64(full_reverse_value_token, -16383.0);
    update();
    EXPECT_EQ(lamps(), "--------") << "not powered before the first update step";
    update();
    EXPECT_EQ(lamps(), "FRFRFRFR");
    EXPECT_TRUE(visible(day_strip()));
    EXPECT_FALSE(visible(night_strip())) << "day without a block";
}

struct rule_case {
    double lever;
    double full_reverse;
    const char* lamps;  // the engine's two lamps
};

// One update is run first so power is on. Each case then resets every lever to 50, which lights
// nothing, so only the tested engine's pair can light. For example, 0.0 against 0.0 gives only F
// because 0 is not below 0, and -1e300 against itself gives FR.
TEST_F(reverser_strip, LampRulesForEachEngine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const rule_case cases[] = {
        {0.0, -16383.0, "--"},      {-1.0, -16383.0, "-R"}, {-0.5, -16383.0, "-R"}, {-16383.0, -16383.0, "FR"},
        {-16382.0, -16383.0, "-R"}, {0.0, 0.0, "F-"},       {-0.0, 0.0, "F-"},      {100.0, 100.0, "F-"},
        {-4000.0, -4000.5, "-R"},   {nan, nan, "--"},       {nan, -1.0, "--"},      {-1e300, -1e300, "FR"},
    };
    levers(50.0);
    update();
    for (const rule_case& c : cases) {
        for (int engine = 0; engine < 4; ++engine) {
            SCOPED_TRACE("engine " + std::to_string(engine + 1) + " lever " + std::to_string(c.lever) + " full " +
                         std::to_string(c.full_reverse));
            levers(50.0);
            host_.set_f64(lever_tokens[engine], c.lever);
            host_.set_f64(full_reverse_value_token, c.full_reverse);
            update();
            std::string want = "--------";
            want.replace(static_cast<size_t>(2 * engine), 2, c.lamps);
            EXPECT_EQ(lamps(), want);
            // Each lamp gives back its lever's value.
            double fr = value(full_reverse(engine));
            double re = value(reverse_employ(engine));
            // memcmp compares the bits, so NaN must come back as NaN and -0.0 as -0.0, which ==
            // would not tell apart.
            EXPECT_EQ(std::memcmp(&fr, &c.lever, sizeof fr), 0);
            EXPECT_EQ(std::memcmp(&re, &c.lever, sizeof re), 0);
        }
    }
}

TEST_F(reverser_strip, FullReverseLooksTheValueUpAtEveryCall) {
    levers(-9000.0);
    host_.set_f64(full_reverse_value_token, -9000.0);
    update();
    // Service calls are cleared after the first update so that only the fully powered second
    // update is counted.
    host_.clear_service_calls();
    update();
    int lookups = 0;
    for (const host::service_call& c : host_.service_calls()) {
        if (c.service == "lookup_var") {
            EXPECT_EQ(c.target, host_.registered_variables()[0]);
            ++lookups;
        }
        EXPECT_NE(c.service, "trigger_key_event");
    }
    // There is one lookup per FULL REVERSE lamp, each aimed at the registered variable, and no key
    // event is raised.
    EXPECT_EQ(lookups, 4);
    EXPECT_EQ(lamps(), "FRFRFRFR");
    // The value changes between updates: seen at the next one.
    host_.set_f64(full_reverse_value_token, -9001.0);
    update();
    EXPECT_EQ(lamps(), "-R-R-R-R");
}

// Killing the gauge and placing it again keeps the lamp visibility and the power already read, so
// the lamps stay lit through the next update.
TEST_F(reverser_strip, KillAndInitializeKeepTheState) {
    levers(-1.0);
    update();
    update();
    ASSERT_EQ(lamps(), "-R-R-R-R");
    kill();
    place_again();
    EXPECT_EQ(lamps(), "-R-R-R-R");
    update();
    EXPECT_EQ(lamps(), "-R-R-R-R") << "still powered from before the kill";
}

}  // namespace
