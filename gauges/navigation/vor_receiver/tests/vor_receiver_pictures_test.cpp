// The NAV1 radio's pictures as drawn: the overlay is the face but for the window area, which is
// pure black there (so the window's text drawn beneath shows through) and dark grey on the face;
// the switch lever has three distinct pictures of one size.
#include <gtest/gtest.h>

#include <optional>

#include "art/generator.h"
#include "gauges/navigation/vor_receiver/vor_receiver_layout.h"
#include "tests/kit/pictures.h"

namespace {

using namespace vor_receiver_layout;

using kit::picture_of;

bool in_window(int x, int y) {
    return x >= window_area.x && x < window_area.x + window_area.width && y >= window_area.y &&
           y < window_area.y + window_area.height;
}

TEST(radio_pictures, TheOverlayIsTheFaceWithABlackWindow) {
    std::optional<art::module_pictures> drawn = art::draw_module("vor_receiver");
    ASSERT_TRUE(drawn.has_value());
    const art::picture face = picture_of(*drawn, face_id);
    const art::picture overlay = picture_of(*drawn, face_overlay_id);
    ASSERT_EQ(face.width, 168);
    ASSERT_EQ(face.height, 145);
    ASSERT_EQ(overlay.width, 168);
    ASSERT_EQ(overlay.height, 145);
    const art::rgb grey{42, 42, 42};
    const art::rgb black{0, 0, 0};
    int window_pixels = 0;
    for (int y = 0; y < face.height; ++y) {
        for (int x = 0; x < face.width; ++x) {
            if (in_window(x, y)) {
                ++window_pixels;
                ASSERT_EQ(face.at(x, y), grey) << x << ", " << y;
                ASSERT_EQ(overlay.at(x, y), black) << x << ", " << y;
            } else {
                ASSERT_EQ(overlay.at(x, y), face.at(x, y)) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(window_pixels, 105 * 36) << "x 31 to 135, y 35 to 70";
}

TEST(radio_pictures, TheLeverHasThreePositions) {
    std::optional<art::module_pictures> drawn = art::draw_module("vor_receiver");
    ASSERT_TRUE(drawn.has_value());
    const art::picture left = picture_of(*drawn, 102);
    const art::picture upright = picture_of(*drawn, 105);
    const art::picture right = picture_of(*drawn, 108);
    for (const art::picture* p : {&left, &upright, &right}) {
        EXPECT_EQ(p->width, 28);
        EXPECT_EQ(p->height, 14);
    }
    EXPECT_FALSE(left == upright);
    EXPECT_FALSE(upright == right);
    EXPECT_FALSE(left == right);
}

}  // namespace
