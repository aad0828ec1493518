// The standby attitude indicator without a master block: its records as tables, the routine forms,
// the ball's pitch limit, and the gyro that counts as powered. This executable never creates the
// block.
#include <cmath>
#include <string>

#include "standby_fixture.h"

namespace {

TEST_F(standby, HeaderVariablesAndRoutineOrder) {
    kit::expect_header(header(), "standby_horizon", 89);
    ASSERT_EQ(roots().size(), 1u);
    ASSERT_EQ(registered_tokens(), (std::vector<int32_t>{279, 10, 77, 79}));
    // Install: the list, the mouse list sized by the face, then the four variables.
    host_.clear_service_calls();
    host_.install(gauge_, 7);
    EXPECT_EQ(services(),
              (std::vector<std::string>{"element_list_install", "mouse_list_install", "mouse_list_register",
                                        "initialize_var", "initialize_var", "initialize_var", "initialize_var"}));
    EXPECT_EQ(host_.service_calls()[0].argument, 7);
    host_.clear_service_calls();
    update();
    EXPECT_EQ(services().front(), "element_list_update");
}

struct sprite_row {
    standby_element index;
    int32_t id;
    uint32_t flags;
    bool ball;
};

TEST_F(standby, ElementsAsDeclared) {
    std::vector<element_header*> all = list(0);
    ASSERT_EQ(all.size(), 7u);
    // each element is the only child of the one before it
    kit::expect_chain(all);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const element_header* e = all[i];
        EXPECT_EQ(e->gauge, header());
        ASSERT_NE(e->failure_list, nullptr);
        EXPECT_EQ(e->failure_list[0].key, 8);
        EXPECT_EQ(e->failure_list[0].action, 2);
        EXPECT_EQ(e->failure_list[1].key, 1);
        EXPECT_EQ(e->failure_list[1].action, 2);
        EXPECT_EQ(e->failure_list[2].key, 0);
    }
    struct still_row {
        standby_element index;
        int32_t id;
        uint32_t flags;
    };
    for (still_row r : {still_row{day_face, 101, 1}, still_row{night_face, 102, 5}}) {
        const element_header* e = all[r.index];
        EXPECT_EQ(e->kind, element_static_image);
        EXPECT_EQ(e->resource_id, r.id);
        EXPECT_EQ(e->position.x, 0);
        EXPECT_EQ(e->position.y, 0);
        EXPECT_EQ(e->image_flags, r.flags);
    }
    const sprite_row sprites[] = {
        {day_ball, 103, 1, true}, {night_ball, 111, 5, true}, {day_ring, 107, 1, false}, {night_ring, 115, 5, false}};
    for (const sprite_row& r : sprites) {
        SCOPED_TRACE(r.id);
        const auto* s = reinterpret_cast<const sprite_element*>(all[r.index]);
        EXPECT_EQ(s->header.kind, element_sprite);
        EXPECT_EQ(s->header.resource_id, r.id);
        EXPECT_EQ(s->header.image_flags, r.flags);
        EXPECT_EQ(s->header.position.x, 19);
        EXPECT_EQ(s->header.position.y, 18);
        EXPECT_EQ(s->header.offset.x, 149);
        EXPECT_EQ(s->header.offset.y, 148);
        EXPECT_EQ(s->x_var.token, 0);
        EXPECT_EQ(s->x_callback, nullptr);
        EXPECT_EQ(s->x_scale, 0.0);
        EXPECT_EQ(s->y_var.token, r.ball ? 1 : 0);
        EXPECT_EQ(s->y_callback != nullptr, r.ball);
        EXPECT_EQ(s->y_scale, r.ball ? 2.0 : 0.0);
        EXPECT_EQ(s->rotation_var.token, 1);
        EXPECT_NE(s->rotation_callback, nullptr);
        EXPECT_EQ(s->rotation_scale, -1.0);
        EXPECT_EQ(s->texture_scale_x, r.ball ? 0.75f : 1.0f);
        EXPECT_EQ(s->texture_scale_y, r.ball ? 0.75f : 1.0f);
        EXPECT_EQ(s->setting_a, r.ball ? 76 : 48);
        EXPECT_EQ(s->setting_b, r.ball ? 76 : 48);
    }
    // Both balls share one pitch callback; balls and rings one bank callback.
    const auto* ball = reinterpret_cast<const sprite_element*>(all[day_ball]);
    EXPECT_EQ(reinterpret_cast<const sprite_element*>(all[night_ball])->y_callback, ball->y_callback);
    for (standby_element e : {night_ball, day_ring, night_ring}) {
        EXPECT_EQ(reinterpret_cast<const sprite_element*>(all[e])->rotation_callback, ball->rotation_callback);
    }
    const auto* flag = reinterpret_cast<const icon_element*>(all[off_flag]);
    EXPECT_EQ(flag->header.kind, element_icon);
    EXPECT_EQ(flag->header.resource_id, 119);
    EXPECT_EQ(flag->header.position.x, 50);
    EXPECT_EQ(flag->header.position.y, 30);
    EXPECT_EQ(flag->header.image_flags, 3u);
    EXPECT_EQ(flag->var.token, 5);
    EXPECT_NE(flag->callback, nullptr);
    EXPECT_EQ(flag->picture_count, 1);
}

TEST_F(standby, MouseListGivesTheHelpIdOnly) {
    const mouse_rect* m = mouse_list();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m[0].kind, mouse_region);
    EXPECT_EQ(m[0].x, 0);
    EXPECT_EQ(m[0].y, 0);
    // declared 0 x 0; mouse_list_install sized it from the face
    EXPECT_EQ(m[0].width, 302);
    EXPECT_EQ(m[0].height, 302);
    EXPECT_EQ(m[0].cursor, cursor_none);
    EXPECT_EQ(m[0].help_id, 0xa004u);
    EXPECT_EQ(m[0].flags, 0u);
    EXPECT_EQ(m[0].key_event, 0u);
    EXPECT_EQ(m[0].callback, nullptr);
    EXPECT_EQ(m[1].kind, mouse_region_end);
    EXPECT_EQ(m[2].kind, mouse_list_end);
    click(150, 150);
    EXPECT_TRUE(host_.key_events().empty());
}

// Without the block the gauge counts as powered from its first update step on: the flag shows in
// the first frame only, the ball holds nose-up pitch at 0 and shows no bank in the second and
// third, and follows the aircraft from the fourth. Day artwork throughout.
TEST_F(standby, NoBlockFlagInTheFirstFrameOnly) {
    host_.set_f64(pitch_token, 10.0);
    host_.set_f64(bank_token, 35.0);
    const double pitch[] = {10, 0, 0, 10, 10};
    const double bank[] = {35, 0, 0, 35, 35};
    const bool flag[] = {true, false, false, false, false};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("update " + std::to_string(k + 1));
        host_.frame();
        EXPECT_EQ(ball_pitch(), pitch[k]);
        EXPECT_EQ(ball_bank(), bank[k]);
        EXPECT_EQ(ring_bank(), bank[k]);
        EXPECT_EQ(flag_shown(), flag[k]);
        EXPECT_FALSE(hidden(at(day_face)));
        EXPECT_TRUE(hidden(at(night_face)));
        EXPECT_FALSE(hidden(at(day_ball)));
        EXPECT_TRUE(hidden(at(night_ball)));
        EXPECT_FALSE(hidden(at(day_ring)));
        EXPECT_TRUE(hidden(at(night_ring)));
    }
}

// Upright, the ball is drawn within +-43 degrees; the sprite's record keeps the unlimited pitch.
// Bank has no limit.
TEST_F(standby, PitchLimitAndUnlimitedBank) {
    update(3);
    struct row {
        double pitch;
        double drawn;
    };
    const row rows[] = {{50, 43},   {43, 43},     {43.0001, 43}, {-43, -43},  {-43.0001, -43},
                        {-90, -43}, {12.5, 12.5}, {0, 0},        {-0.0, -0.0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.pitch);
        host_.set_f64(pitch_token, r.pitch);
        host_.set_f64(bank_token, 170.0);
        update();
        EXPECT_EQ(ball_pitch(), r.drawn);
        EXPECT_EQ(ball_pitch(night_ball), r.drawn);
        EXPECT_EQ(reinterpret_cast<const sprite_element*>(at(day_ball))->y_var.value.f64, r.pitch);
        EXPECT_EQ(ball_bank(), 170.0);
        EXPECT_EQ(ring_bank(night_ring), 170.0);
    }
    // 50 degrees is a shift of 86 pixels at the sprite's scale.
    host_.set_f64(pitch_token, 50);
    update();
    const auto* ball = reinterpret_cast<const sprite_element*>(at(day_ball));
    EXPECT_EQ(ball_pitch() * ball->y_scale, 86.0);
}

}  // namespace
