// The throttle quadrant through the stand-in host: its records as tables, every mouse row, the
// lever and speed-brake drags, the speed brake's arming, the flap lever, the fuel control
// switches, the parking brake and the TO/GA lamp.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "quadrant_fixture.h"

namespace {

// ---- records ----

TEST_F(quadrant, HeaderAndStandaloneVariables) {
    kit::expect_header(header(), "thrust_levers", 115);
    ASSERT_EQ(roots().size(), 1u);
    // parking brake first, then the speed brake's armed flag
    EXPECT_EQ(registered_tokens(), (std::vector<int32_t>{323, 324}));
    // list only: no step of its own around the element-list services
    host_.clear_service_calls();
    update();
    EXPECT_EQ(services().front(), "element_list_update");
}

struct element_row {
    int32_t kind;
    int32_t resource;
    int32_t x, y;
    uint32_t flags;
    int32_t token;  // Y source of a slider, source of an icon
    bool callback;
    double scale;      // sliders: Y scale
    int32_t pictures;  // icons
};

const element_row element_table[] = {
    {element_static_image, 101, 0, 0, 1, 0, false, 0, 0},
    {element_slider, 102, 124, 189, 3, 128, false, -0.010986328125, 0},
    {element_slider, 103, 168, 189, 3, 163, false, -0.010986328125, 0},
    {element_slider, 104, 212, 189, 3, 198, false, -0.010986328125, 0},
    {element_slider, 105, 256, 189, 3, 233, false, -0.010986328125, 0},
    {element_slider, 115, 10, 25, 3, 325, true, 0.008544921875, 0},
    {element_slider, 106, 343, 46, 3, 328, true, 0.01220703125, 0},
    {element_icon, 107, 135, 270, 3, 1, true, 0, 2},
    {element_icon, 107, 177, 270, 3, 1, true, 0, 2},
    {element_icon, 107, 221, 270, 3, 1, true, 0, 2},
    {element_icon, 107, 265, 270, 3, 1, true, 0, 2},
    {element_icon, 111, 44, 247, 3, 323, true, 0, 2},
    {element_icon, 116, 289, 13, 7, 1, true, 0, 1},
};

TEST_F(quadrant, ElementTreeAsDeclared) {
    std::vector<element_header*> all = elements();
    ASSERT_EQ(all.size(), std::size(element_table));
    // one root whose twelve children are leaves
    for (size_t i = 1; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->next_element_list, nullptr) << i;
    }
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const element_row& want = element_table[i];
        const element_header* e = all[i];
        kit::expect_element(e, {want.kind, want.resource, want.x, want.y, 0, 0, want.flags}, header(),
                            kit::hidden_bit::compared);
        EXPECT_EQ(e->failure_list, nullptr);
        EXPECT_EQ(e->root_word, 0u);
        EXPECT_EQ(e->zero, 0u);
        if (want.kind == element_slider) {
            const auto* s = reinterpret_cast<const slider_element*>(e);
            EXPECT_EQ(s->x_var.token, 0);
            EXPECT_EQ(s->x_callback, nullptr);
            EXPECT_EQ(s->x_scale, 0.0);
            EXPECT_EQ(s->y_var.token, want.token);
            EXPECT_EQ(s->y_callback != nullptr, want.callback);
            EXPECT_EQ(s->y_scale, want.scale);
        } else if (want.kind == element_icon) {
            const auto* c = reinterpret_cast<const icon_element*>(e);
            EXPECT_EQ(c->var.token, want.token);
            EXPECT_EQ(c->callback != nullptr, want.callback);
            EXPECT_EQ(c->picture_count, want.pictures);
        }
    }
}

// ---- mouse list ----

struct control_row {
    int number;  // row in the list, from 1
    int32_t x, y, width, height;
    int32_t cursor;
    uint32_t help;
    uint32_t flags;
    // a point inside the box and no earlier box, the event that reaches it, and what a fresh
    // gauge raises for it
    int32_t px, py;
    raised expected;
};

const control_row control_table[] = {
    {2, 124, 30, 40, 240, 5, 0xA019, mouse_drag, 130, 30, {{65820, 16383}}},
    {4, 168, 30, 40, 240, 5, 0xA019, mouse_drag, 190, 109, {{65821, 204}}},
    {6, 218, 30, 40, 240, 5, 0xA019, mouse_drag, 230, 111, {{65822, -204}}},
    {8, 256, 30, 40, 200, 5, 0xA019, mouse_drag, 270, 190, {{65823, -16383}}},
    {10, 50, 90, 40, 100, 5, 0xA427, mouse_drag, 70, 120, {}},  // down: a drag does nothing
    {12, 50, 40, 60, 25, 2, 0xA427, mouse_drag, 80, 50, {{65786, 0}, {66067, 0}}},
    {14, 50, 180, 60, 25, 1, 0xA427, mouse_drag, 80, 200, {{65786, 16383}, {66067, 0}}},
    {16, 50, 65, 60, 25, 1, 0xA427, mouse_drag, 80, 70, {{65786, 0}, {66066, 0}}},
    {18, 328, 0, 92, 54, 2, 0xA015, mouse_click, 370, 20, {{65595, 0}}},
    {20, 328, 276, 92, 44, 1, 0xA015, mouse_click, 370, 300, {{65603, 0}}},
    {22, 328, 66, 92, 95, 2, 0xA015, mouse_click, 370, 100, {{65759, 0}}},
    {24, 328, 171, 92, 95, 1, 0xA015, mouse_click, 370, 200, {{65758, 0}}},
    {26, 124, 255, 43, 90, 5, 0xA015, mouse_click, 140, 300, {{65919, 16384}}},
    {28, 167, 255, 43, 90, 5, 0xA015, mouse_click, 185, 300, {{65920, 16384}}},
    {30, 210, 255, 43, 90, 5, 0xA015, mouse_click, 230, 300, {{65921, 16384}}},
    {32, 253, 255, 43, 90, 5, 0xA015, mouse_click, 270, 300, {{65922, 16384}}},
    {34, 10, 230, 90, 90, 5, 0xA015, mouse_click, 50, 280, {{65752, 51400}}},
    {36, 280, 5, 45, 30, 5, 0, mouse_click, 300, 20, {}},  // TO/GA: only the lamp
};

void expect_closing_row(const mouse_rect* r, int32_t kind) {
    EXPECT_EQ(r->kind, kind);
    EXPECT_EQ(r->x, 0);
    EXPECT_EQ(r->y, 0);
    EXPECT_EQ(r->width, 0);
    EXPECT_EQ(r->height, 0);
    EXPECT_EQ(r->cursor, cursor_none);
    EXPECT_EQ(r->help_id, 0u);
    EXPECT_EQ(r->flags, 0u);
    EXPECT_EQ(r->key_event, 0u);
    EXPECT_EQ(r->callback, nullptr);
    EXPECT_EQ(r->zero, 0u);
}

TEST_F(quadrant, MouseListAsDeclared) {
    ASSERT_NE(mouse_list(), nullptr);
    // row 1: the gauge-wide region, sized by the host to the background
    const mouse_rect* first = row(1);
    EXPECT_EQ(first->kind, mouse_region);
    EXPECT_EQ(first->x, 0);
    EXPECT_EQ(first->y, 0);
    EXPECT_EQ(first->width, 422);
    EXPECT_EQ(first->height, 325);
    EXPECT_EQ(first->cursor, cursor_none);
    EXPECT_EQ(first->help_id, 0u);
    EXPECT_EQ(first->flags, 0u);
    EXPECT_EQ(first->key_event, 0u);
    EXPECT_EQ(first->callback, nullptr);
    for (const control_row& want : control_table) {
        SCOPED_TRACE("row " + std::to_string(want.number));
        const mouse_rect* r = row(want.number);
        EXPECT_EQ(r->kind, mouse_region);
        EXPECT_EQ(r->x, want.x);
        EXPECT_EQ(r->y, want.y);
        EXPECT_EQ(r->width, want.width);
        EXPECT_EQ(r->height, want.height);
        EXPECT_EQ(r->cursor, want.cursor);
        EXPECT_EQ(r->help_id, want.help);
        EXPECT_EQ(r->flags, want.flags);
        EXPECT_EQ(r->key_event, 0u);
        EXPECT_NE(r->callback, nullptr);
        EXPECT_EQ(r->zero, 0u);
        expect_closing_row(row(want.number + 1), mouse_region_end);
    }
    expect_closing_row(row(38), mouse_region_end);
    expect_closing_row(row(39), mouse_list_end);
    // eighteen controls, each with a callback of its own
    std::vector<mouse_callback> callbacks;
    for (const control_row& want : control_table) {
        for (mouse_callback seen : callbacks) {
            EXPECT_NE(seen, row(want.number)->callback) << "row " << want.number;
        }
        callbacks.push_back(row(want.number)->callback);
    }
}

TEST_F(quadrant, EveryRowRaisesItsEvents) {
    for (const control_row& want : control_table) {
        SCOPED_TRACE("row " + std::to_string(want.number));
        ASSERT_GE(want.px, want.x);
        ASSERT_LT(want.px, want.x + want.width);
        ASSERT_GE(want.py, want.y);
        ASSERT_LT(want.py, want.y + want.height);
        // each row on a gauge as loaded
        reload();
        host_.clear_key_events();
        bool taken = false;
        if (want.flags == mouse_drag) {
            host_.release();
            taken = drag(want.px, want.py);
            host_.release();
            EXPECT_FALSE(click(want.px, want.py)) << "a drag box takes no click";
        } else {
            taken = click(want.px, want.py);
        }
        EXPECT_TRUE(taken);
        EXPECT_EQ(events(), want.expected);
    }
}

// Where boxes overlap, the earlier row takes what its flags take.
struct overlap_case {
    const char* where;
    int32_t x, y;
    uint32_t event;
    raised expected;
};

TEST_F(quadrant, OverlappingBoxesFollowListOrder) {
    const overlap_case cases[] = {
        {"speed brake lever over UP", 60, 185, mouse_drag, {{65786, 16383}}},  // lever row 95: UP would add 66067
        {"lever 1 over fuel 1, drag", 130, 260, mouse_drag, {{65820, -30718}}},
        {"lever 1 over fuel 1, click", 130, 260, mouse_click, {{65919, 16384}}},
        {"lever 3 over lever 4", 256, 100, mouse_drag, {{65822, 2047}}},
        {"lever 3 over fuel 4, drag", 255, 260, mouse_drag, {{65822, -30718}}},
        {"lever 3 over fuel 4, click", 255, 260, mouse_click, {{65922, 16384}}},
        {"lever 4 over TO/GA, drag", 290, 32, mouse_drag, {{65823, 15973}}},
    };
    for (const overlap_case& c : cases) {
        SCOPED_TRACE(c.where);
        reload();
        drag_through({{80, 70}});  // ARM, so that the speed brake lever answers drags
        host_.clear_key_events();
        if (c.event == mouse_drag) {
            drag_through({{c.x, c.y}});
        } else {
            click(c.x, c.y);
        }
        EXPECT_EQ(events(), c.expected);
    }
    // a click where lever 4 and the TO/GA box overlap reaches the button
    update();
    EXPECT_TRUE(hidden(toga_lamp));
    host_.clear_key_events();
    click(290, 32);
    update();
    EXPECT_FALSE(hidden(toga_lamp));
    EXPECT_EQ(events(), raised{});
}

// ---- thrust levers ----

TEST_F(quadrant, LeverDragsFollowThePointerIntoTheReverseRange) {
    const std::pair<int32_t, int32_t> rows[] = {
        {0, 16383},    {40, 8191},    {79, 204},     {80, 0},     {81, -204},
        {160, -16383}, {239, -32561}, {240, -32766}, {-1, 16587}, {-30, 22526},
    };
    for (int lever = 0; lever < 4; ++lever) {
        const mouse_rect* box = row(2 + 2 * lever);
        for (auto [y, value] : rows) {
            SCOPED_TRACE("lever " + std::to_string(lever + 1) + " row " + std::to_string(y));
            host_.clear_key_events();
            // press inside the box, then move to the row (outside the box for -1, -30 and 240)
            drag_through({{box->x + 10, box->y + 100}, {box->x + 10, box->y + y}});
            ASSERT_EQ(events().size(), 2u);
            EXPECT_EQ(events().back(), std::make_pair(65820u + static_cast<uint32_t>(lever), value));
        }
    }
}

TEST_F(quadrant, LeverFourBoxEndsHigher) {
    // the last row inside lever 4's box, and a press below it that finds no lever
    drag_through({{270, 30 + 199}});
    EXPECT_EQ(events(), (raised{{65823, -24369}}));
    host_.clear_key_events();
    host_.release();
    EXPECT_FALSE(drag(270, 30 + 200));
    // lever 1 still answers there
    drag_through({{130, 30 + 220}});
    EXPECT_EQ(events(), (raised{{65820, -28670}}));
}

TEST_F(quadrant, LeverImagesFollowTheirTokens) {
    host_.set_f64(128, 16383.0);
    host_.set_f64(163, -32766.0);
    host_.set_f64(198, 0.0);
    host_.set_f64(233, 8191.5);
    update();
    EXPECT_EQ(shown(lever_1), 16383.0);
    EXPECT_EQ(shown(lever_1 + 1), -32766.0);
    EXPECT_EQ(shown(lever_1 + 2), 0.0);
    EXPECT_EQ(shown(lever_4), 8191.5);
    EXPECT_EQ(events(), raised{});
}

// ---- speed brake ----

constexpr int32_t speed_brake_top = 90;  // the lever box's first row on the gauge

TEST_F(quadrant, SpeedBrakeDragSendsNothingWhileDown) {
    drag_through({{70, speed_brake_top + 35}, {70, speed_brake_top + 10}});
    update();
    EXPECT_EQ(events(), raised{});
    // still down: a second drag does nothing either
    drag_through({{70, speed_brake_top + 35}});
    EXPECT_EQ(events(), raised{});
}

TEST_F(quadrant, SpeedBrakeDragValuesAfterArming) {
    const std::pair<int32_t, int32_t> rows[] = {
        {0, 0}, {1, 235}, {35, 8192}, {69, 16149}, {70, 16383}, {99, 16383}, {100, 16383}, {-1, 16383}, {-500, 16383},
    };
    drag_through({{80, 70}});  // ARM
    for (auto [y, value] : rows) {
        SCOPED_TRACE("row " + std::to_string(y));
        host_.clear_key_events();
        drag_through({{70, speed_brake_top + 50}, {70, speed_brake_top + y}});
        EXPECT_EQ(events(), (raised{{65786, 11703}, {65786, value}}));
    }
}

TEST_F(quadrant, SpeedBrakeButtonsSendTheirPairsEveryTime) {
    for (int i = 0; i < 2; ++i) {
        host_.clear_key_events();
        drag_through({{80, 50}});   // DOWN
        drag_through({{80, 200}});  // UP
        drag_through({{80, 70}});   // ARM
        EXPECT_EQ(events(), (raised{{65786, 0}, {66067, 0}, {65786, 16383}, {66067, 0}, {65786, 0}, {66066, 0}}));
    }
    // a drag that stays on the button calls it again at every move
    host_.clear_key_events();
    drag_through({{80, 50}, {80, 300}});
    EXPECT_EQ(events(), (raised{{65786, 0}, {66067, 0}, {65786, 0}, {66067, 0}}));
}

TEST_F(quadrant, ArmedLeverDrawnAtArmWhileTheSimulatorReportsIt) {
    drag_through({{80, 70}});  // ARM
    host_.set_f64(324, 1.0);
    host_.set_f64(325, 12000.0);
    host_.clear_key_events();
    for (int i = 0; i < 3; ++i) {
        update();
        EXPECT_EQ(shown(speed_brake_handle), 4096.0);
    }
    EXPECT_EQ(events(), raised{});
    // the first drag after arming turns the state to up and sends its value
    drag_through({{70, speed_brake_top + 35}});
    EXPECT_EQ(events(), (raised{{65786, 8192}}));
    // up: the simulator dropping its armed flag stows nothing
    host_.set_f64(324, 0.0);
    host_.clear_key_events();
    update();
    EXPECT_EQ(events(), raised{});
    EXPECT_EQ(shown(speed_brake_handle), 12000.0);
}

TEST_F(quadrant, ArmedFlagOverridesStateAndPosition) {
    // down, the armed flag set by the simulator (any non-zero value) and a position of its own
    const double flags[] = {1.0, -1.0, 0.25};
    host_.set_f64(325, 16383.0);
    for (double flag : flags) {
        host_.set_f64(324, flag);
        update();
        EXPECT_EQ(shown(speed_brake_handle), 4096.0) << flag;
    }
    drag_through({{80, 200}});  // UP
    update();
    EXPECT_EQ(shown(speed_brake_handle), 4096.0);
}

TEST_F(quadrant, ArmedGaugeStowsItselfWhenTheFlagDrops) {
    host_.set_f64(325, 5000.0);
    drag_through({{80, 70}});  // ARM
    host_.clear_key_events();
    update();  // 324 reads 0
    // raised from inside the element update, in this order
    EXPECT_EQ(events(), (raised{{65786, 0}, {66067, 0}}));
    EXPECT_EQ(shown(speed_brake_handle), 0.0);
    // down now: the next update shows the simulator's position and raises nothing, drags do nothing
    host_.clear_key_events();
    update();
    EXPECT_EQ(shown(speed_brake_handle), 5000.0);
    drag_through({{70, speed_brake_top + 35}});
    EXPECT_EQ(events(), raised{});
}

TEST_F(quadrant, SpeedBrakePositionAboveFullIsClampedInTheRecord) {
    const std::pair<double, double> cases[] = {
        {20000.0, 16383.0}, {16383.0, 16383.0}, {16383.5, 16383.0}, {0.0, 0.0}, {-100.0, -100.0}};
    for (auto [value, drawn] : cases) {
        host_.set_f64(325, value);
        update();
        EXPECT_EQ(as<slider_element>(speed_brake_handle)->y_var.value.f64, drawn) << value;
        EXPECT_EQ(shown(speed_brake_handle), drawn) << value;
    }
}

// ---- flaps ----

TEST_F(quadrant, FlapLeverPositions) {
    const std::pair<double, double> cases[] = {
        // the seven bands
        {0.0, 0},
        {0.001, 2130},
        {2099.5, 2130},
        {2100.5, 4424},
        {6199.9, 4424},
        {6200.1, 6963},
        {8199.9, 6963},
        {8200.1, 9503},
        {12299.9, 9503},
        {12300.1, 14090},
        {14399.9, 14090},
        {16000.5, 16383},
        {16383, 16383},
        {40000, 16383},
        {std::numeric_limits<double>::infinity(), 16383},
        // between the bands: the nearest lever position
        {2100, 2130},
        {6200, 6963},
        {8200, 6963},
        {12300, 14090},
        {14400, 14090},
        {15236.5, 14090},
        {15237, 16383},
        {16000, 16383},
        // below 0 and NaN: UP
        {-0.0, 0},
        {-1, 0},
        {-1e6, 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::nan(""), 0},
    };
    for (auto [flaps, position] : cases) {
        host_.set_f64(328, flaps);
        update();
        EXPECT_EQ(shown(flap_handle), position) << flaps;
    }
}

// ---- fuel control ----

TEST_F(quadrant, FuelControlSwitchesToggleEachOnItsOwn) {
    const int32_t click_x[4] = {140, 185, 230, 270};
    update();
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(shown(fuel_switch_1 + n), 1.0) << "CUTOFF after load, switch " << n + 1;
    }
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE("switch " + std::to_string(n + 1));
        const uint32_t id = 65919u + static_cast<uint32_t>(n);
        const int32_t sent[3] = {16384, 0, 16384};
        const double picture[3] = {0.0, 1.0, 0.0};  // RUN, CUTOFF, RUN
        for (int k = 0; k < 3; ++k) {
            host_.clear_key_events();
            click(click_x[n], 300);
            update();
            EXPECT_EQ(events(), (raised{{id, sent[k]}}));
            EXPECT_EQ(shown(fuel_switch_1 + n), picture[k]);
        }
        // the switches not yet clicked still show CUTOFF; those done show RUN
        for (int m = 0; m < 4; ++m) {
            EXPECT_EQ(shown(fuel_switch_1 + m), m <= n ? 0.0 : 1.0) << "switch " << m + 1;
        }
    }
}

// ---- parking brake ----

TEST_F(quadrant, ParkingBrakeClickAndHandle) {
    struct case_row {
        double value;
        int32_t sent;
        double picture;
    };
    const case_row cases[] = {
        {0.0, 51400, 0.0}, {1.0, 0, 1.0},      {-1.0, 51400, 1.0},
        {0.5, 0, 1.0},     {-0.0, 51400, 0.0}, {std::nan(""), 51400, 1.0},
    };
    for (const case_row& c : cases) {
        SCOPED_TRACE(c.value);
        host_.set_f64(323, c.value);
        host_.clear_key_events();
        click(50, 280);
        update();
        EXPECT_EQ(events(), (raised{{65752, c.sent}}));
        EXPECT_EQ(shown(parking_handle), c.picture);
    }
}

// ---- TO/GA ----

TEST_F(quadrant, TogaLampFollowsClickCount) {
    EXPECT_FALSE(hidden(toga_lamp)) << "declared visible";
    update();
    EXPECT_TRUE(hidden(toga_lamp));
    for (int clicks = 1; clicks <= 4; ++clicks) {
        click(300, 20);
        EXPECT_EQ(hidden(toga_lamp), clicks % 2 == 1) << "unchanged until the next update";
        update();
        EXPECT_EQ(hidden(toga_lamp), clicks % 2 == 0) << clicks;
        EXPECT_EQ(element(toga_lamp)->image_flags & ~image_hidden, 7u);
    }
    EXPECT_EQ(events(), raised{});
    // the lamp's value is its record's
    host_.set_f64(1, 1.0);
    update();
    EXPECT_EQ(shown(toga_lamp), 1.0);
}

// ---- lifecycle ----

TEST_F(quadrant, ModuleWordsSurviveKillAndReinstall) {
    click(140, 300);            // fuel 1 to RUN
    click(300, 20);             // TO/GA on
    drag_through({{80, 200}});  // speed brake up
    kill();
    place_again();
    host_.clear_key_events();
    update();
    EXPECT_EQ(shown(fuel_switch_1), 0.0);
    EXPECT_FALSE(hidden(toga_lamp));
    click(140, 300);
    drag_through({{70, speed_brake_top + 35}});  // up: drags send
    EXPECT_EQ(events(), (raised{{65919, 0}, {65786, 8192}}));
    // unloading resets them
    reload();
    host_.clear_key_events();
    click(140, 300);
    drag_through({{70, speed_brake_top + 35}});
    EXPECT_EQ(events(), (raised{{65919, 16384}}));
}

}  // namespace
