// The annunciator with the master block present: panel power gates every lamp, one update late.
#include <cstddef>

#include "annunciator_fixture.h"
#include "framework/master_block.h"

namespace {

// Creates the master block with panel_power 1 and night_lighting 0 before the gauge is placed, so
// the block is already there when the gauge installs and opens it.
class powered_annunciator : public annunciator {
 protected:
    void SetUp() override {
        ASSERT_TRUE(
            create_block({{offsetof(master_block, panel_power), 1}, {offsetof(master_block, night_lighting), 0}}));
        annunciator::SetUp();
    }
    // Writes the panel_power word straight into the block; the gauge only sees it at the next
    // update step.
    void power(int32_t word) { write_word(offsetof(master_block, panel_power), word); }
};

TEST_F(powered_annunciator, PanelPowerOffDarkensEveryLampWhateverItsVariable) {
    // Every variable is set so its test holds: 1e9 is above every above threshold and -1 is below
    // every below threshold, 0 included, so only power can keep the lamps dark.
    for (const lamp_row& l : lamp_table) {
        host_.set_f64(l.token, l.rule == lit_above      ? 1e9
                               : l.rule == lit_non_zero ? 1.0
                               : l.rule == lit_zero     ? 0.0
                                                        : -1.0);
    }
    power(0);
    // Two updates are needed because the update step that reads the 0 runs after the lamps have
    // already been drawn.
    update();
    update();
    EXPECT_TRUE(lit_lamps().empty());
    write_word(offsetof(master_block, night_lighting), 1);
    update();
    EXPECT_TRUE(lit_lamps().empty()) << "the lighting word does not power the lamps";
}

TEST_F(powered_annunciator, LampsFollowPowerOneUpdateLate) {
    all_dark();
    // Token 148 at 100 lights 1/1 (below 8192), and 387 at 0 lights all four row-8 lamps, which
    // share that token.
    host_.set_f64(148, 100.0);
    host_.set_f64(387, 0.0);
    update();
    EXPECT_TRUE(lit_lamps().empty()) << "first update: not yet powered";
    update();
    const std::vector<std::string> lit_now = {"1/1", "1/8", "2/8", "3/8", "4/8"};
    EXPECT_EQ(lit_lamps(), lit_now);

    power(0);
    update();
    EXPECT_EQ(lit_lamps(), lit_now) << "the update whose step reads the 0 still shows them";
    update();
    EXPECT_TRUE(lit_lamps().empty());

    power(-7);  // any non-zero word is power
    update();
    EXPECT_TRUE(lit_lamps().empty());
    update();
    EXPECT_EQ(lit_lamps(), lit_now);

    // A lamp's own variable shows in the same update.
    host_.set_f64(148, 9000.0);
    // 9000 is not below 8192, so 1/1 goes dark within this update without the one-update power
    // lag.
    update();
    EXPECT_EQ(lit_lamps(), (std::vector<std::string>{"1/8", "2/8", "3/8", "4/8"}));
}

TEST_F(powered_annunciator, NothingIsWrittenToTheBlock) {
    // The block's words are taken before any update and compared after five updates and a kill.
    const std::vector<int32_t> before = block_words();
    all_dark();
    host_.set_f64(148, 0.0);
    for (int i = 0; i < 5; ++i) {
        update();
    }
    kill();
    EXPECT_EQ(before, block_words());
}

}  // namespace
