// The landing-gear panel with the master block present: the dark-face word, copied raw, swaps the
// faces and touches nothing else; the panel writes nothing to the block.
#include <cstddef>

#include "framework/master_block.h"
#include "gear_fixture.h"

namespace gear {
namespace {

class connected_panel : public panel {
 protected:
    void SetUp() override {
        ASSERT_TRUE(create_block({{offsetof(master_block, dark_face), 0},
                                  {offsetof(master_block, night_lighting), 1},  // not this panel's word
                                  {offsetof(master_block, panel_power), 0}}));
    }
    void dark(int32_t word) { write_word(offsetof(master_block, dark_face), word); }
};

TEST_F(connected_panel, TheDarkFaceWordSwapsTheFaces) {
    place(leg_down, 1.0);
    const int32_t words[] = {0, 1, 0, -1, 0x100, INT32_MIN, 0};
    for (int32_t w : words) {
        dark(w);
        update();
        EXPECT_EQ(visible(dark_face_element), w != 0) << w;
        EXPECT_EQ(visible(face_element), w == 0) << w;
        EXPECT_EQ(element(face_element)->image_flags & ~image_hidden, 1u);
        EXPECT_EQ(element(dark_face_element)->image_flags & ~image_hidden, 5u);
        EXPECT_TRUE(visible(knob_element)) << "the lever is not touched";
        EXPECT_EQ(lamp_at(gear_element), lamp::green) << "nor the lamps";
    }
}

TEST_F(connected_panel, NothingIsWrittenToTheBlock) {
    place(leg_down, 1.0);
    const std::vector<int32_t> before = block_words();
    update();
    click_up();
    update(3);
    click_off();
    update();
    kill();
    EXPECT_EQ(before, block_words());
}

}  // namespace
}  // namespace gear
