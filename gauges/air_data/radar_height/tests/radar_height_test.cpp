// The radio altimeter through the stand-in host with the master block present: its records as
// tables, the height and its flags, the lamp, the knob's ladder, the settings file, day and night,
// and what it writes into the block.
#include <cstring>
#include <limits>

#include "radar_fixture.h"

namespace {

// The settings file lies below this folder, so these tests don't share it with the other radio
// altimeter executables.
kit::working_folder* const folder = kit::working_folder::add("radar_height_tests");

// Byte offsets into the master block, for read_word and write_word.
constexpr uint32_t dh_lamp_word = offsetof(master_block, dh_lamp);
constexpr uint32_t decision_height_word = offsetof(master_block, decision_height);
constexpr uint32_t night_word = offsetof(master_block, night_lighting);

// Every test here starts with the block already made. The lamp and decision-height words hold -7,
// so a test can tell whether the gauge has written them yet. The two creation marks show whether
// the gauge, finding the block, leaves it untouched.
class radar_connected : public radar {
 protected:
    void SetUp() override {
        ASSERT_TRUE(create_block({{night_word, 0},
                                  {dh_lamp_word, -7},
                                  {decision_height_word, -7},
                                  {offsetof(master_block, creation_mark_a), 77},
                                  {offsetof(master_block, creation_mark_b), 78}}));
    }
};

// ---- records ----

TEST_F(radar_connected, HeaderVariablesAndRoutineOrder) {
    start();
    // The header carries the name and the layout's size word 50. Only tokens 10, 2 and 279 are
    // registered, in that order, while 73 is read through the needle records.
    kit::expect_header(header(), "height_unit", 50);
    EXPECT_EQ(roots().size(), 1u);
    EXPECT_EQ(registered_tokens(), (std::vector<int32_t>{10, 2, 279}));
    EXPECT_EQ(host_.query(gauge_), 9);

    // The update step runs before the list: the night set shows from the update that reads it,
    // and the needle's hiding follows the flag of the previous update.
    update_at_feet(3000);
    EXPECT_FALSE(hidden(needle_day)) << "hidden one update late";
    update_at_feet(3000);
    EXPECT_TRUE(hidden(needle_day));
}

// One expected element record. The second point and table row count apply only to needles, and
// flags are compared as raw words.
struct element_row {
    int32_t kind;
    int32_t resource;
    int32_t x, y;
    int32_t offset_x, offset_y;
    uint32_t flags;
    int32_t token;
    int32_t second_x, second_y;
    int32_t table_rows;  // needles
};

// Rows follow radar_element: day and night copies of the dial, the decision-height index, the
// needle and the OFF flag, then the single lamp. Only the two height needles read a token (73);
// the index pair reads none.
const element_row element_table[] = {
    {element_static_image, 101, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {element_static_image, 102, 0, 0, 0, 0, 5, 0, 0, 0, 0},
    {element_needle, 110, 151, 151, 10, 12, 3, 0, 100, 12, 3},
    {element_needle, 110, 151, 151, 10, 12, 7, 0, 100, 12, 3},
    {element_needle, 103, 149, 151, 2, 8, 3, 73, 100, 8, 4},
    {element_needle, 104, 149, 151, 2, 8, 7, 73, 100, 8, 4},
    {element_icon, 109, 140, 35, 0, 0, 3, 0, 0, 0, 0},
    {element_icon, 109, 140, 35, 0, 0, 7, 0, 0, 0, 0},
    {element_icon, 105, 24, 20, 0, 0, 7, 0, 0, 0, 0},
};

TEST_F(radar_connected, ElementChainAsDeclared) {
    start();
    const std::vector<element_header*> all = elements();
    ASSERT_EQ(all.size(), std::size(element_table));
    kit::expect_chain(all);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const element_row& want = element_table[i];
        const element_header* e = all[i];
        kit::expect_element(e, {want.kind, want.resource, want.x, want.y, want.offset_x, want.offset_y, want.flags},
                            header());
        EXPECT_EQ(e->root_word, 0u);
        EXPECT_EQ(e->zero, 0u);
        if (want.kind == element_needle) {
            const auto* n = reinterpret_cast<const needle_element*>(e);
            EXPECT_EQ(n->var.token, want.token);
            EXPECT_NE(n->callback, nullptr);
            EXPECT_EQ(n->second_point.x, want.second_x);
            EXPECT_EQ(n->second_point.y, want.second_y);
            EXPECT_EQ(n->setting, 6);
            EXPECT_EQ(n->row_count, want.table_rows);
            // Needles carry a failure list with the single entry {1, 2}, while icons and static
            // images carry none.
            kit::expect_failures(e->failure_list, {{1, 2}});
        } else if (want.kind == element_icon) {
            const auto* c = reinterpret_cast<const icon_element*>(e);
            EXPECT_EQ(c->var.token, 0);
            EXPECT_NE(c->callback, nullptr);
            EXPECT_EQ(c->picture_count, 1);
            EXPECT_EQ(e->failure_list, nullptr);
        } else {
            EXPECT_EQ(e->failure_list, nullptr);
        }
    }
    // Each needle has its own copy of its table; the four share one failure list.
    const std::vector<kit::table_row> dh_rows = {{0, 150, 26}, {500, 150, 278}, {2500, 29, 120}};
    const std::vector<kit::table_row> ra_rows = {{0, 150, 26}, {500, 150, 278}, {2500, 29, 120}, {2600, 50, 75}};
    kit::expect_table(as<needle_element>(index_day), dh_rows);
    kit::expect_table(as<needle_element>(index_night), dh_rows);
    kit::expect_table(as<needle_element>(needle_day), ra_rows);
    kit::expect_table(as<needle_element>(needle_night), ra_rows);
    EXPECT_NE(as<needle_element>(index_day)->table, as<needle_element>(index_night)->table);
    EXPECT_NE(as<needle_element>(needle_day)->table, as<needle_element>(needle_night)->table);
    // A single comparison across the pairs, a day index against a night needle.
    EXPECT_EQ(element(index_day)->failure_list, element(needle_night)->failure_list);
    // callbacks: the index pair, the needle pair and the flag pair share theirs
    EXPECT_EQ(as<needle_element>(index_day)->callback, as<needle_element>(index_night)->callback);
    EXPECT_EQ(as<needle_element>(needle_day)->callback, as<needle_element>(needle_night)->callback);
    EXPECT_NE(as<needle_element>(index_day)->callback, as<needle_element>(needle_day)->callback);
}

TEST_F(radar_connected, MouseListAsDeclared) {
    start();
    // The first row is the whole-gauge region with help id 0xa101, sized by the host. The two
    // child zones are knob_down_box and knob_up_box, and both take clicks and repeats.
    kit::expect_mouse_rows(mouse_list(),
                           {
                               {mouse_region, 0, 0, 0, 0, cursor_none, 0xa101, 0, 0, false},
                               {mouse_child, 240, 240, 30, 60, cursor_decrease, 0, mouse_click | mouse_repeat, 0, true},
                               {mouse_child, 270, 240, 30, 60, cursor_increase, 0, mouse_click | mouse_repeat, 0, true},
                               {mouse_region_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, false},
                               {mouse_list_end, 0, 0, 0, 0, cursor_none, 0, 0, 0, false},
                           },
                           kit::first_row::sized_by_host);
    // Clicks outside the zones change nothing; the knob raises no key events.
    click(200, 270);
    click(255, 230);
    update_at_feet(0);
    EXPECT_EQ(setting(), 200);
    // Worked: 200, up to 210, a repeat up to 220, then down to 210.
    click(knob_up_x, knob_y);
    repeat(knob_up_x, knob_y);
    click(knob_down_x, knob_y);
    update_at_feet(0);
    EXPECT_EQ(setting(), 210);
    EXPECT_TRUE(host_.key_events().empty());
}

// ---- height, flags and lamp ----

struct height_case {
    const char* name;
    double metres;
    double ground;  // 1/256 metre
    int32_t off;    // token 279
    double on_ground;
    int32_t dh;
    // expected
    double height;
    bool lamp;
    bool flag;
    bool needle_hidden;
};

// Altitudes whose heights come out exactly on the boundaries, so the cases at 2500, 2540, 2600 and
// 200 test equality and not a rounding neighbour.
const double m2500 = metres_for(2500);
const double m2540 = metres_for(2540);
const double m2600 = metres_for(2600);
const double m200 = metres_for(200);
const double nan = std::numeric_limits<double>::quiet_NaN();

// First row worked: ground 25600 is 100 metres, and 400 less 100 leaves 300 metres, about 984
// feet, below the setting 1000, so the lamp is lit. The flag starts strictly above 2500, hiding
// strictly above 2540, and the lamp lights only strictly below the setting. On-ground values other
// than 1.0 are computed as in the air. Off -1 only darkens the lamp, while off 1 also forces the
// flag and the hiding. Height isn't clamped at 0: 100 metres over 150 is about -164 feet.
const height_case height_cases[] = {
    {"ground elevation scaled", 400, 100 * 256, 0, 0, 1000, 300 * 3.28084, true, false, false},
    {"exactly 2500: no flag", m2500, 0, 0, 0, 200, 2500, false, false, false},
    {"just above 2500: flag, needle shown", m2500 + 0.001, 0, 0, 0, 200, (m2500 + 0.001) * 3.28084, false, true, false},
    {"exactly 2540: needle shown", m2540, 0, 0, 0, 200, 2540, false, true, false},
    {"above 2540: needle hidden", m2540 + 0.001, 0, 0, 0, 200, (m2540 + 0.001) * 3.28084, false, true, true},
    {"exactly 2600 unchanged", m2600, 0, 0, 0, 200, 2600, false, true, true},
    {"2601 shown as 2600", 2601 / 3.28084, 0, 0, 0, 200, 2600, false, true, true},
    {"far above: 2600", 30000, 0, 0, 0, 200, 2600, false, true, true},
    {"decision height equal: lamp dark", m200, 0, 0, 0, 200, 200, false, false, false},
    {"just below decision height: lit", m200 - 0.001, 0, 0, 0, 200, (m200 - 0.001) * 3.28084, true, false, false},
    {"on ground 0.999: computed", 100, 0, 0, 0.999, 200, 328.084, false, false, false},
    {"on ground 2.0: computed", 10, 0, 0, 2.0, 200, 32.8084, true, false, false},
    {"instrument off -1: lamp dark, flag by height", 10, 0, -1, 0, 200, 32.8084, false, false, false},
    {"instrument off -1 above 2540", 1000, 0, -1, 0, 200, 2600, false, true, true},
    {"instrument off 1: flag, hidden, dark", 10, 0, 1, 0, 200, 32.8084, false, true, true},
    {"ground above the aircraft: negative height", 100, 150 * 256, 0, 0, 0, -50 * 3.28084, true, false, false},
    {"negative height, negative setting", 100, 150 * 256, 0, 0, -200, -50 * 3.28084, false, false, false},
};

class height : public radar_connected, public ::testing::WithParamInterface<height_case> {};

TEST_P(height, FlagsAndLamp) {
    {
        const height_case& c = GetParam();
        // The setting comes from the settings file, written before the gauge is placed.
        start(c.dh);
        host_.set_f64(altitude_token, c.metres);
        host_.set_f64(ground_elevation_token, c.ground);
        host_.set_i32(instrument_off_token, c.off);
        host_.set_f64(on_ground_token, c.on_ground);
        update();
        // DOUBLE_EQ, because the expected heights are themselves products of 3.28084.
        EXPECT_DOUBLE_EQ(value(needle_day), c.height);
        EXPECT_EQ(as<needle_element>(needle_day)->var.value.f64, value(needle_day)) << "written back into the record";
        EXPECT_EQ(value(needle_night), value(needle_day));
        // the lamp, its block word and the day flag follow in the same update
        EXPECT_EQ(!hidden(dh_lamp_icon), c.lamp);
        EXPECT_EQ(read_word(dh_lamp_word), c.lamp ? 1 : 0);
        EXPECT_EQ(!hidden(flag_day), c.flag);
        // the needle's hiding and the night flag follow at the next update's step
        EXPECT_FALSE(hidden(needle_day));
        update();
        EXPECT_EQ(hidden(needle_day), c.needle_hidden);
        // The lighting word is 0, so the night needle and flag stay hidden whatever the height.
        EXPECT_TRUE(hidden(needle_night));
        EXPECT_TRUE(hidden(flag_night));
    }
}

INSTANTIATE_TEST_SUITE_P(Radar, height, ::testing::ValuesIn(height_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(radar_connected, OnGroundHoldsTheNeedleAtZeroLightsTheLampAndKeepsTheFlags) {
    // The instrument is switched off first, so the flag is set and the needle hidden. The ground
    // cases then show those states are kept, not recomputed.
    start(0);
    // instrument off: flag shown, needle hidden, lamp dark
    host_.set_f64(altitude_token, 100);
    host_.set_i32(instrument_off_token, 1);
    update();
    update();
    ASSERT_TRUE(hidden(needle_day));
    ASSERT_FALSE(hidden(flag_day));
    ASSERT_TRUE(hidden(dh_lamp_icon));
    // NaN takes the on-ground path just as 1.0 does, while 0.999 and 2.0 in the height cases do
    // not.
    for (double on_ground : {1.0, nan}) {
        SCOPED_TRACE(on_ground);
        host_.set_f64(on_ground_token, on_ground);
        update();
        update();
        EXPECT_EQ(value(needle_day), 0.0);
        EXPECT_EQ(as<needle_element>(needle_day)->var.value.f64, 0.0);
        EXPECT_FALSE(hidden(dh_lamp_icon)) << "lit even with a decision height of 0";
        EXPECT_EQ(read_word(dh_lamp_word), 1);
        EXPECT_FALSE(hidden(flag_day)) << "the flag keeps its state";
        EXPECT_TRUE(hidden(needle_day)) << "the hiding keeps its state";
    }
    // back in the air and on: the flags follow the height again
    host_.set_f64(on_ground_token, 0.0);
    host_.set_i32(instrument_off_token, 0);
    update();
    update();
    EXPECT_TRUE(hidden(flag_day));
    EXPECT_FALSE(hidden(needle_day));
    EXPECT_TRUE(hidden(dh_lamp_icon)) << "setting 0 is below 328 feet";
    EXPECT_EQ(read_word(dh_lamp_word), 0);
}

// ---- knob ----

struct knob_case {
    int32_t from;
    const char* clicks;  // u up, d down
    int32_t to;
};

// The ladder worked: 490 up steps 10 to 500, then 100 to 600. From 500 down the step is 10, from
// 600 it is 100, and 505 steps 100 either way with no snapping to the grid. Up clamps only at 2500
// and down only at 0, so 3000 down gives 2900 and -20 up gives -10. The int32 extremes move one
// step toward the range without overflow.
const knob_case knob_cases[] = {
    {200, "uuuuuuuuuu", 300},
    {490, "u", 500},
    {490, "uu", 600},
    {500, "d", 490},
    {600, "d", 500},
    {0, "d", 0},
    {2450, "u", 2500},
    {2500, "u", 2500},
    {505, "u", 605},
    {505, "d", 405},
    {3000, "d", 2900},
    {3000, "u", 2500},
    {-20, "u", -10},
    {-20, "d", 0},
    {std::numeric_limits<int32_t>::max(), "u", 2500},
    {std::numeric_limits<int32_t>::max(), "d", std::numeric_limits<int32_t>::max() - 100},
    {std::numeric_limits<int32_t>::min(), "d", 0},
    {std::numeric_limits<int32_t>::min(), "u", std::numeric_limits<int32_t>::min() + 10},
};

class knob : public radar_connected, public ::testing::WithParamInterface<knob_case> {};

TEST_P(knob, WalksTheLadderAndPublishesTheSetting) {
    {
        const knob_case& c = GetParam();
        SCOPED_TRACE(std::to_string(c.from) + " " + c.clicks);
        start(c.from);
        EXPECT_EQ(read_word(decision_height_word), c.from) << "published at connection";
        for (const char* k = c.clicks; *k != '\0'; ++k) {
            click(*k == 'u' ? knob_up_x : knob_down_x, knob_y);
        }
        // The block word changes on the click itself, while the index record shows the new setting
        // only after an update.
        EXPECT_EQ(read_word(decision_height_word), c.to);
        update();
        EXPECT_EQ(setting(), c.to);
        EXPECT_EQ(value(index_night), c.to);
    }
}

INSTANTIATE_TEST_SUITE_P(Radar, knob, ::testing::ValuesIn(knob_cases),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(radar_connected, KnobRepeatsWhileHeld) {
    // Worked: the click gives 450. Seven repeats give 460 to 500 in tens, then 600 and 700. Four
    // repeats down then give 600, 500, 490 and 480.
    start(440);
    click(knob_up_x, knob_y);
    for (int i = 0; i < 7; ++i) {
        repeat(knob_up_x, knob_y);
    }
    EXPECT_EQ(read_word(decision_height_word), 700);  // 450, 460 ... 500, 600, 700
    for (int i = 0; i < 4; ++i) {
        repeat(knob_down_x, knob_y);
    }
    EXPECT_EQ(read_word(decision_height_word), 480);
}

// ---- settings file ----

TEST_F(radar_connected, MissingFileKeepsTheDefaultAndKillWritesTheSetting) {
    // Without a file the setting stays 200, and the file appears only at the kill, as four
    // little-endian bytes.
    start();
    update();
    EXPECT_EQ(setting(), 200);
    EXPECT_EQ(read_word(decision_height_word), 200);
    EXPECT_FALSE(std::filesystem::exists(settings_file()));
    kill();
    EXPECT_EQ(settings_bytes(), std::string("\xC8\x00\x00\x00", 4));
}

TEST_F(radar_connected, FileValueStandsFromTheFirstUpdate) {
    // The file's value is in the block straight after placing, before any update.
    start(1000);
    EXPECT_EQ(read_word(decision_height_word), 1000);
    update();
    EXPECT_EQ(setting(), 1000);
    EXPECT_EQ(as<needle_element>(index_day)->var.value.f64, 1000.0);
}

class out_of_range_file : public radar_connected, public ::testing::WithParamInterface<int32_t> {};

// Values outside 0 to 2500 are clamped neither on reading nor on saving.
TEST_P(out_of_range_file, TakenAsItStands) {
    {
        int32_t v = GetParam();
        start(v);
        update();
        EXPECT_EQ(setting(), v);
        EXPECT_EQ(read_word(decision_height_word), v);
        kill();
        std::optional<std::string> bytes = settings_bytes();
        ASSERT_TRUE(bytes.has_value());
        ASSERT_EQ(bytes->size(), 4u);
        int32_t back = 0;
        std::memcpy(&back, bytes->data(), 4);  // little-endian on both builds' machines
        EXPECT_EQ(back, v);
    }
}

INSTANTIATE_TEST_SUITE_P(Radar, out_of_range_file,
                         ::testing::Values(3000, -20, 2501, std::numeric_limits<int32_t>::min()));

class short_file : public radar_connected, public ::testing::WithParamInterface<std::string> {};

TEST_P(short_file, LeavesTheSettingAsItWas) {
    {
        // Files of 0, 1 or 3 bytes leave the default 200, and the kill writes a full four-byte
        // file over them.
        const std::string& bytes = GetParam();
        std::filesystem::remove(settings_file());
        write_settings_bytes(bytes);
        place("radar_height");
        update();
        EXPECT_EQ(setting(), 200);
        kill();
        EXPECT_EQ(settings_bytes(), std::string("\xC8\x00\x00\x00", 4)) << "rewritten whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Radar, short_file,
                         ::testing::Values(std::string(), std::string("\xE8", 1), std::string("\xE8\x03\x00", 3)),
                         [](const auto& info) { return "bytes_" + std::to_string(info.param.size()); });

TEST_F(radar_connected, EveryKillSavesAndASecondInitializeReadsNothing) {
    // Worked: 700 goes up one coarse step to 800, saved as 0x320.
    start(700);
    click(knob_up_x, knob_y);
    kill();
    EXPECT_EQ(settings_bytes(), std::string("\x20\x03\x00\x00", 4));  // 800
    // Initialised again in the same load: the file is not read again.
    write_settings(1500);
    // place_gauge initialises again in the same load: the 1500 in the file is ignored and 800 held
    // over. The block opened the first time is still written, 800 down to 700.
    place_gauge();
    update();
    EXPECT_EQ(setting(), 800);
    // still connected to the block it only opened
    click(knob_down_x, knob_y);
    EXPECT_EQ(read_word(decision_height_word), 700);
    kill();
    EXPECT_EQ(settings_bytes(), std::string("\xBC\x02\x00\x00", 4));  // 700
}

// ---- the block ----

TEST_F(radar_connected, FoundBlockKeepsItsMarksAndStaysAfterKill) {
    // A found block keeps its creation marks. The setting is published at connection, while the
    // lamp word waits for the first update: 1000 feet, above 300, is dark, and 200 feet, below it,
    // is lit.
    start(300);
    EXPECT_EQ(read_word(offsetof(master_block, creation_mark_a)), 77);
    EXPECT_EQ(read_word(offsetof(master_block, creation_mark_b)), 78);
    EXPECT_EQ(read_word(decision_height_word), 300);
    EXPECT_EQ(read_word(dh_lamp_word), -7) << "not written before the first update";
    update_at_feet(1000);
    EXPECT_EQ(read_word(dh_lamp_word), 0);
    update_at_feet(200);
    EXPECT_EQ(read_word(dh_lamp_word), 1);
    kill();
    // not released: the gauge placed again still writes the block
    place_gauge();
    // The word goes back to -7, so the 0 below can only come from this gauge's write.
    write_word(dh_lamp_word, -7);
    update_at_feet(1000);
    EXPECT_EQ(read_word(dh_lamp_word), 0);
}

// ---- day and night ----

TEST_F(radar_connected, NightShowsTheLitSetAndTheFlagsFollowOneUpdateLate) {
    start();
    // Night is written before the update that reads it. The night dial and index show at once,
    // while the night needle and flag still carry the previous update's state.
    write_word(night_word, 1);
    update_at_feet(2600);  // flag and hiding set by this update's callback
    EXPECT_FALSE(hidden(dial_night));
    EXPECT_TRUE(hidden(dial_day));
    EXPECT_FALSE(hidden(index_night));
    EXPECT_TRUE(hidden(index_day));
    EXPECT_FALSE(hidden(needle_night)) << "the previous update's state: shown";
    EXPECT_TRUE(hidden(needle_day));
    EXPECT_TRUE(hidden(flag_night)) << "the previous update's state: no flag";
    EXPECT_FALSE(hidden(flag_day)) << "the day flag follows the callback at once";
    update_at_feet(2600);
    EXPECT_TRUE(hidden(needle_night));
    EXPECT_FALSE(hidden(flag_night));
    // any non-zero lighting word is night; back to day
    write_word(night_word, -5);
    update_at_feet(100);
    EXPECT_FALSE(hidden(dial_night));
    // Going back to day takes two updates here, so the one-late needle and flag states have
    // settled as well.
    write_word(night_word, 0);
    update_at_feet(100);
    update_at_feet(100);
    EXPECT_FALSE(hidden(dial_day));
    EXPECT_TRUE(hidden(dial_night));
    EXPECT_FALSE(hidden(index_day));
    EXPECT_TRUE(hidden(index_night));
    EXPECT_FALSE(hidden(needle_day));
    EXPECT_TRUE(hidden(needle_night));
    EXPECT_TRUE(hidden(flag_day));
    EXPECT_TRUE(hidden(flag_night));
    EXPECT_TRUE(hidden(dh_lamp_icon) == false) << "100 feet is below 200";
}

}  // namespace
