// The vertical speed indicator through the stand-in host with the master block present: its two
// lists as tables, the routines' order over them, the needle's limits and the change of lighting.
#include <cmath>
#include <limits>

#include "climb_fixture.h"

namespace {

// The lighting word's place in the master block; writing any non-zero value here makes the next
// update step select the night list.
constexpr uint32_t night_word = offsetof(master_block, night_lighting);

class climb_connected : public climb {
 protected:
    // Each test gets a block whose lighting word starts at 0 before it places the gauge, so the
    // install routine finds the block and the gauge begins on the day list.
    void SetUp() override { ASSERT_TRUE(create_block({{night_word, 0}})); }
};

using names = std::vector<std::string>;

TEST_F(climb_connected, RoutinesWorkOnTheListsInOrder) {
    place();
    kit::expect_header(header(), "climb_rate", 50);
    EXPECT_EQ(header()->element_list[2], nullptr);
    // install: both lists, the mouse list sized from the day dial, no variables; initialize: both
    EXPECT_EQ(calls(),
              (names{"element_list_install day", "element_list_install night", "mouse_list_install other",
                     "mouse_list_register other", "element_list_initialize day", "element_list_initialize night"}));
    EXPECT_TRUE(host_.registered_variables().empty());
    const auto* day_dial = reinterpret_cast<const static_image_element*>(day_);
    // The third call, the mouse list install, receives the day dial image's size, so the
    // whole-gauge region takes the day dial's size.
    EXPECT_EQ(host_.service_calls()[2].extra, &day_dial->image->size);

    // night: update the day list, then take the lighting; generate and draw use it already
    write_word(night_word, 1);
    host_.clear_service_calls();
    // The element update runs on the day list first and only then does the update step copy the
    // word, so generate and draw below already go to the night list.
    update();
    host_.generate(gauge_, 5);
    host_.draw(gauge_);
    EXPECT_EQ(host_.query(gauge_), 2);
    EXPECT_EQ(calls(), (names{"element_list_update day", "element_list_generate night", "element_list_plot night",
                              "element_list_query day"}));
    // Generate passes its argument, 5 here, unchanged to the selected list.
    EXPECT_EQ(host_.service_calls()[1].argument, 5);
    host_.clear_service_calls();
    // This second update now runs on the night list; kill unregisters the mouse list and then
    // kills both lists, day first.
    update();
    kill();
    EXPECT_EQ(calls(), (names{"element_list_update night", "mouse_list_unregister other", "element_list_kill day",
                              "element_list_kill night"}));
}

TEST_F(climb_connected, ListsAsDeclared) {
    place();
    // Fields in order are element type, bitmap id, position x and y, pivot x and y, and image
    // flags; the two lists differ only in ids and flags (1 and 3 by day, 5 and 7 by night).
    const kit::element_fields rows[2][2] = {
        {{element_static_image, 101, 0, 0, 0, 0, 1}, {element_needle, 102, 151, 152, 37, 11, 3}},
        {{element_static_image, 104, 0, 0, 0, 0, 5}, {element_needle, 103, 151, 152, 37, 11, 7}},
    };
    element_header* roots[2] = {day_, night_};
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE(l == 0 ? "day list" : "night list");
        std::vector<element_header*> list = host::panel_host::tree(roots[l]);
        ASSERT_EQ(list.size(), 2u);
        // The dial's child list holds just the needle, and the needle has no children, so each
        // list is exactly two elements deep.
        EXPECT_EQ(list[0]->next_element_list[1], nullptr);
        EXPECT_EQ(list[1]->next_element_list, nullptr);
        for (int i = 0; i < 2; ++i) {
            kit::expect_element(list[static_cast<size_t>(i)], rows[l][i], header());
        }
        EXPECT_EQ(list[0]->failure_list, nullptr);
        kit::expect_failures(list[1]->failure_list, {{19, 2}, {3, 2}});
        const auto* n = reinterpret_cast<const needle_element*>(list[1]);
        EXPECT_EQ(n->var.token, 65);
        EXPECT_NE(n->callback, nullptr);
        EXPECT_EQ(n->second_point.x, 135);
        EXPECT_EQ(n->second_point.y, 11);
        EXPECT_EQ(n->setting, 6);
        kit::expect_table(n, {{-7800, 267, 160}, {-1300, 132, 258}, {0, 0, 149}, {1300, 132, 31}, {7800, 268, 131}});
    }
    const auto* d = reinterpret_cast<const needle_element*>(needle_of(day_));
    const auto* k = reinterpret_cast<const needle_element*>(needle_of(night_));
    // Each needle is built from its own table copy made from the same rows, while both point at
    // the one failure array.
    EXPECT_NE(d->table, k->table);
    EXPECT_EQ(d->header.failure_list, k->header.failure_list);
    kit::expect_mouse_rows(mouse_list(),
                           {
                               {mouse_region, 0, 0, 0, 0, cursor_none, 0xa01f, 0, 0, false},
                               {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, false},
                               {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, false},
                           },
                           kit::first_row::sized_by_host);
}

struct speed_case {
    double in;
    double out;
};

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Traced through the callback: 7800.5 and infinity exceed the limit and become 7800, while -1e300
// and -infinity fall below it and become -7800. NaN fails both v > 7800 and v >= -7800, so it also
// ends at -7800, and 1300.25 passes untouched.
const speed_case speed_cases[] = {
    {7800, 7800}, {7800.5, 7800}, {20000, 7800},      {-7800, -7800}, {-7800.5, -7800}, {nan, -7800},
    {0, 0},       {-1300, -1300}, {1300.25, 1300.25}, {inf, 7800},    {-inf, -7800},    {-1e300, -7800},
};

class speed : public climb_connected, public ::testing::WithParamInterface<speed_case> {};

TEST_P(speed, NeedleIsHeldWithinSixThousandFeetPerMinute) {
    place();
    const speed_case& c = GetParam();
    host_.set_f64(vertical_speed_token, c.in);
    update();
    const element_header* n = needle_of(day_);
    EXPECT_EQ(value(n), c.out);
    // The callback stores the limited value back into the needle's variable as well as returning
    // it.
    EXPECT_EQ(reinterpret_cast<const needle_element*>(n)->var.value.f64, c.out) << "written back";
}

INSTANTIATE_TEST_SUITE_P(Climb, speed, ::testing::ValuesIn(speed_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(climb_connected, ChangeOfLightingDrawsTheNewListWithItsOwnLastNeedle) {
    place();
    host_.set_f64(vertical_speed_token, 1000);
    host_.frame();
    EXPECT_EQ(host_.plotted_root(gauge_), day_);
    EXPECT_EQ(host_.values(needle_of(night_)), nullptr) << "the night list was never updated";

    // Any non-zero word is night, 2 as well as 1.
    write_word(night_word, 2);
    host_.set_f64(vertical_speed_token, 2000);
    // This frame updates the day list with 2000 before the switch, so the night list is drawn for
    // the first time still holding no values.
    host_.frame();
    EXPECT_EQ(host_.plotted_root(gauge_), night_);
    EXPECT_EQ(host_.values(needle_of(night_)), nullptr) << "drawn as initialize left it";
    EXPECT_EQ(value(needle_of(day_)), 2000.0) << "the old list was updated";
    host_.set_f64(vertical_speed_token, 3000);
    host_.frame();
    EXPECT_EQ(value(needle_of(night_)), 3000.0);
    EXPECT_EQ(value(needle_of(day_)), 2000.0);

    // Back to day: the day needle shows 2000, its last update, for one frame.
    write_word(night_word, 0);
    host_.set_f64(vertical_speed_token, -500);
    // The update here still runs on the night list, with -500; the day needle keeps 2000 until the
    // next frame updates the day list.
    host_.frame();
    EXPECT_EQ(host_.plotted_root(gauge_), day_);
    EXPECT_EQ(value(needle_of(day_)), 2000.0);
    host_.frame();
    EXPECT_EQ(value(needle_of(day_)), -500.0);
}

}  // namespace
