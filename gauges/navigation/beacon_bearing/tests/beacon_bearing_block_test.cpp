// The ADF bearing indicator with the master block present: night_lighting switches face, card and
// needle to their night copies; the warning flag is one element by day and night; the gauge writes
// nothing to the block.
#include <cstddef>

#include "adf_fixture.h"
#include "framework/master_block.h"

namespace {

class adf_connected : public adf {
 protected:
    void SetUp() override {
        ASSERT_TRUE(
            create_block({{offsetof(master_block, panel_power), 1}, {offsetof(master_block, night_lighting), 0}}));
        place();
    }
};

TEST_F(adf_connected, NightLightingShowsTheNightCopies) {
    host_.set_f64(20, 0.0);  // flag shown
    update();
    for (int32_t night : {1, 0, -1, 0}) {
        SCOPED_TRACE(night);
        write_word(offsetof(master_block, night_lighting), night);
        update();
        for (int i : {face_day, card_day, needle_day}) {
            EXPECT_EQ(hidden(i), night != 0) << i;
        }
        for (int i : {face_night, card_night, needle_night}) {
            EXPECT_EQ(hidden(i), night == 0) << i;
        }
        EXPECT_FALSE(hidden(warning_flag));
    }
    // the panel's power word plays no part
    write_word(offsetof(master_block, panel_power), 0);
    write_word(offsetof(master_block, night_lighting), 1);
    host_.set_f64(39, -90.0);
    host_.set_f64(20, 2.0);
    update();
    update();
    EXPECT_EQ(value(needle_night), 270.0);
    EXPECT_TRUE(hidden(warning_flag));
    EXPECT_FALSE(hidden(needle_night));
}

TEST_F(adf_connected, TheGaugeWritesNothingToTheBlock) {
    kit::expect_block_untouched(host_, [&] {
        host_.set_f64(39, -10.0);
        host_.frame();
        click(240, 260);
        click(290, 260);
        host_.frame();
        kill();
    });
}

}  // namespace
