// The landing-gear panel's pictures as drawn: the UP, OFF and DN marks on the rows where the knob's
// centre lands for those lever values, the knob's wheel centred in its picture, green and red lamp
// pictures that differ only in colour, and a dark face that hides everything but the slot.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "art/generator.h"
#include "art/palette.h"
#include "gauges/systems/undercarriage_panel/undercarriage_panel_layout.h"
#include "tests/kit/pictures.h"

namespace {

using namespace undercarriage_panel_layout;

const art::rgb marking = art::palette::day.panel_text;

using kit::picture_of;

TEST(gear_pictures, MarksStandWhereTheKnobCentreLands) {
    std::optional<art::module_pictures> drawn = art::draw_module("undercarriage_panel");
    ASSERT_TRUE(drawn.has_value());
    const art::picture face = picture_of(*drawn, face_id);
    const art::picture knob = picture_of(*drawn, lever_knob_id);
    for (double v : {lever_up, lever_off, lever_down}) {
        SCOPED_TRACE(v);
        // The knob's centre row on the face at this lever value, as the host places the slider.
        const double centre = knob_place.y + knob_size.height / 2.0 + v * lever_scale;
        const int row = static_cast<int>(std::floor(centre));
        // The tick left of the knob covers the centre row (or the row just above it).
        bool tick = false;
        for (int y = row - 1; y <= row + 1; ++y) {
            tick = tick || face.at(knob_place.x - 8, y) == marking;
        }
        EXPECT_TRUE(tick);
        EXPECT_FALSE(face.at(knob_place.x - 8, row - 6) == marking) << "a tick, not a bar";
    }
    // The wheel is centred on the knob's middle row: painted there, across the whole width.
    const int middle = knob_size.height / 2;
    EXPECT_FALSE(knob.at(2, middle) == art::palette::key);
    EXPECT_FALSE(knob.at(knob_size.width - 3, middle) == art::palette::key);
    EXPECT_TRUE(knob.at(2, 2) == art::palette::key) << "see-through beside the stem";
}

TEST(gear_pictures, LampPairsAndKnobsDifferOnlyInColour) {
    std::optional<art::module_pictures> drawn = art::draw_module("undercarriage_panel");
    ASSERT_TRUE(drawn.has_value());
    const std::pair<int32_t, int32_t> pairs[] = {{gear_lamp_id, gear_lamp_id + 3},
                                                 {gear_open_lamp_id, gear_open_lamp_id + 3},
                                                 {gear_closed_lamp_id, gear_closed_lamp_id + 3},
                                                 {lever_knob_id, red_lever_knob_id}};
    for (auto [a, b] : pairs) {
        SCOPED_TRACE(std::to_string(a) + " / " + std::to_string(b));
        const art::picture pa = picture_of(*drawn, a);
        const art::picture pb = picture_of(*drawn, b);
        ASSERT_EQ(pa.width, pb.width);
        ASSERT_EQ(pa.height, pb.height);
        int differing = 0;
        int shape = 0;
        for (int y = 0; y < pa.height; ++y) {
            for (int x = 0; x < pa.width; ++x) {
                differing += pa.at(x, y) == pb.at(x, y) ? 0 : 1;
                shape += (pa.at(x, y) == art::palette::key) != (pb.at(x, y) == art::palette::key) ? 1 : 0;
            }
        }
        EXPECT_GT(differing, 50);
        EXPECT_EQ(shape, 0) << "the same outline";
    }
}

TEST(gear_pictures, TheDarkFaceIsBlackButTheSlot) {
    std::optional<art::module_pictures> drawn = art::draw_module("undercarriage_panel");
    ASSERT_TRUE(drawn.has_value());
    const art::picture dark = picture_of(*drawn, dark_face_id);
    const int slot_x = knob_place.x + knob_size.width / 2;
    int black = 0;
    for (int y = 0; y < dark.height; ++y) {
        for (int x = 0; x < dark.width; ++x) {
            EXPECT_FALSE(dark.at(x, y) == art::palette::key) << "opaque at " << x << ", " << y;
            black += dark.at(x, y) == art::palette::near_black ? 1 : 0;
        }
    }
    EXPECT_GT(black, dark.width * dark.height * 9 / 10);
    const int middle = static_cast<int>(knob_place.y + knob_size.height / 2.0 + lever_off * lever_scale);
    EXPECT_FALSE(dark.at(slot_x, middle) == art::palette::near_black) << "the slot shows";
}

}  // namespace
