// The reverser strip's pictures as drawn: each lit window covers the dark window under it exactly
// (the same outline and bezel, another glass), and the night strip is opaque black.
#include <gtest/gtest.h>

#include <optional>

#include "art/generator.h"
#include "art/palette.h"
#include "tests/kit/pictures.h"

namespace {

using kit::picture_of;

// Dark window n sits at x 66 n of the day strip. Even windows are FULL REVERSE (103) and odd ones
// REVERSE EMPLOY (102), matching full_reverse_x = 132 n with REVERSE EMPLOY 66 to its right.
TEST(strip_pictures, LitWindowsCoverTheirDarkWindows) {
    std::optional<art::module_pictures> drawn = art::draw_module("deflector_lamps");
    ASSERT_TRUE(drawn.has_value());
    const art::picture day = picture_of(*drawn, 101);
    const art::picture full = picture_of(*drawn, 103);
    const art::picture employ = picture_of(*drawn, 102);
    ASSERT_EQ(day.width, 528);
    ASSERT_EQ(day.height, 29);
    for (int window = 0; window < 8; ++window) {
        SCOPED_TRACE("window " + std::to_string(window));
        const art::picture& lit = window % 2 == 0 ? full : employ;
        ASSERT_EQ(lit.width, 66);
        ASSERT_EQ(lit.height, 29);
        int same_bezel = 0;
        int other_glass = 0;
        for (int y = 0; y < 29; ++y) {
            for (int x = 0; x < 66; ++x) {
                const art::rgb d = day.at(66 * window + x, y);
                const art::rgb l = lit.at(x, y);
                // The bezel is 2 pixels wide: columns 0 to 1 and 64 to 65, and rows 0 to 1 and 27
                // to 28.
                if (x < 2 || y < 2 || x >= 64 || y >= 27) {
                    same_bezel += d == l ? 1 : 0;
                } else if (!(d == l)) {
                    ++other_glass;
                }
            }
        }
        // The bezel count is 264 pixels in the top and bottom rows plus 100 in the sides (25 rows
        // by 2 columns by 2 sides), which makes 364.
        EXPECT_EQ(same_bezel, 2 * 66 * 2 + 2 * 25 * 2) << "the bezel lies on the same pixels";
        // The glass is 62 by 25, or 1550 pixels, and more than half of them must differ between
        // the lit and dark windows.
        EXPECT_GT(other_glass, 62 * 25 / 2) << "the glass lights";
    }
    // The two legends differ.
    EXPECT_FALSE(full == employ);
}

TEST(strip_pictures, TheNightStripIsOpaqueBlack) {
    std::optional<art::module_pictures> drawn = art::draw_module("deflector_lamps");
    ASSERT_TRUE(drawn.has_value());
    const art::picture night = picture_of(*drawn, 104);
    ASSERT_EQ(night.width, 528);
    ASSERT_EQ(night.height, 29);
    for (int y = 0; y < night.height; ++y) {
        for (int x = 0; x < night.width; ++x) {
            // The night strip is compared with near_black rather than pure black. It is drawn with
            // black see-through, and a pure black strip would show the day strip through it.
            ASSERT_EQ(night.at(x, y), art::palette::near_black) << x << ", " << y;
        }
    }
}

}  // namespace
