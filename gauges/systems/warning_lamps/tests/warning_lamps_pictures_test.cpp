// The annunciator's pictures as drawn: 8-bit files, each face cell the unlit form of the lamp that
// covers it (the very legend pixels of its lit picture), lit and unlit fields in their colours,
// pure black corners.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "annunciator_fixture.h"
#include "art/generator.h"
#include "tests/kit/pictures.h"

namespace {

const art::rgb legend_ink{7, 7, 7};
const art::rgb key{0, 0, 0};

bool yellow(int32_t bitmap) {
    return bitmap == 102 || bitmap == 104 || bitmap == 115;
}

TEST(annunciator_pictures, EachFaceCellIsTheUnlitFormOfItsLamp) {
    std::optional<art::module_pictures> drawn = art::draw_module("warning_lamps");
    ASSERT_TRUE(drawn.has_value());
    ASSERT_EQ(drawn->files.size(), 15u);
    for (const auto& [id, entry] : drawn->files) {
        EXPECT_EQ(entry.bits, 8) << id;
    }
    const art::picture face = kit::picture_of(*drawn, 101);
    ASSERT_EQ(face.width, 264);
    ASSERT_EQ(face.height, 348);
    for (const lamp_row& l : lamp_table) {
        SCOPED_TRACE("lamp at " + std::to_string(l.x) + ", " + std::to_string(l.y));
        const art::picture lit = kit::picture_of(*drawn, l.bitmap);
        ASSERT_EQ(lit.width, 66);
        ASSERT_EQ(lit.height, 29);
        int legend_pixels = 0;
        int mismatches = 0;
        for (int y = 0; y < 29; ++y) {
            for (int x = 0; x < 66; ++x) {
                bool lit_ink = lit.at(x, y) == legend_ink;
                bool face_ink = face.at(l.x + x, l.y + y) == legend_ink;
                legend_pixels += lit_ink ? 1 : 0;
                mismatches += lit_ink != face_ink ? 1 : 0;
            }
        }
        EXPECT_GT(legend_pixels, 40) << "a legend is drawn";
        EXPECT_EQ(mismatches, 0) << "the same legend pixels lit and unlit";
        // Fields: a pixel of the field left of the legend's first column, and the corners.
        const art::rgb lit_field = yellow(l.bitmap) ? art::rgb{254, 254, 2} : art::rgb{178, 19, 29};
        const art::rgb unlit_field = yellow(l.bitmap) ? art::rgb{74, 74, 0} : art::rgb{63, 44, 44};
        EXPECT_EQ(lit.at(4, 14), lit_field);
        EXPECT_EQ(face.at(l.x + 4, l.y + 14), unlit_field);
        for (auto [cx, cy] : {std::pair{0, 0}, std::pair{65, 0}, std::pair{0, 28}, std::pair{65, 28}}) {
            EXPECT_EQ(lit.at(cx, cy), key);
            EXPECT_EQ(face.at(l.x + cx, l.y + cy), key);
        }
    }
}

}  // namespace
