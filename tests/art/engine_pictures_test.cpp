// The engine instruments' pictures, composed as the host draws them: marks lie where the needle
// tables point, the needle lies along its table's angle at the table's rows, the drums centre the
// right digit in their windows. The compositions are also written as PNG files into the build tree
// (engine_compositions/) to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "art/dial_math.h"
#include "art/generator.h"
#include "art/kit.h"
#include "gauges/engines/common/engine_layout.h"
#include "host/panel_host.h"
#include "host/render.h"

namespace {

namespace L = engine_layout;

// Half a pixel is added because sample treats pixel i as covering i to i + 1, with its centre at i
// + 0.5, so cx and cy address the centre of the dial's centre pixel.
constexpr double cx = L::dial_centre_x + 0.5;
constexpr double cy = L::dial_centre_y + 0.5;

// Draws the module's art and decodes each BMP file by picture id. If drawing fails the failure is
// recorded and the map comes back empty, so later pics[id] lookups insert default pictures instead
// of stopping the test.
std::map<int32_t, art::picture> pictures_of(const std::string& module) {
    std::optional<art::module_pictures> drawn = art::draw_module(module);
    EXPECT_TRUE(drawn.has_value()) << module;
    std::map<int32_t, art::picture> out;
    if (drawn) {
        for (const auto& [id, e] : drawn->files) {
            out[id] = art::read_bmp(e.file);
        }
    }
    return out;
}

// One engine instrument under test: its module, its needle table and row count, and the rows whose
// angle carries a painted mark.
struct kind {
    const char* module;
    const L::dial_point* table;
    size_t rows;
    std::vector<size_t> mark_rows;  // the rows that stand on a dial mark
};

// Built once on first call; the exhaust temperature dial is checked for marks only on rows 0 and
// 1.
const std::vector<kind>& kinds() {
    static const std::vector<kind> k = {
        {"core_speed_a", L::n2_table, std::size(L::n2_table), {0, 1, 2, 3, 4}},
        {"fan_speed_a", L::n1_table, std::size(L::n1_table), {0, 1, 2, 3, 4, 5}},
        {"pressure_ratio_a", L::epr_table, std::size(L::epr_table), {0, 1, 2, 3, 4, 5}},
        {"exhaust_temp_a", L::egt_table, std::size(L::egt_table), {0, 1}},
    };
    return k;
}

// A needle record on an engine table, as the element data declare it.
struct needle_record {
    // Declared before needle so it is built first; needle.table is taken from rows.data() only
    // after every row is pushed, so no reallocation moves the rows under it.
    std::vector<nonlinearity_row> rows;
    needle_element needle{};
    needle_record(const L::dial_point* table, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            rows.push_back({table[i].x, table[i].y, table[i].value, {0, 0}});
        }
        needle.header.kind = element_needle;
        needle.header.position = {L::dial_centre_x, L::dial_centre_y};
        needle.header.offset = {L::needle_offset_x, L::needle_offset_y};
        needle.second_point = {L::needle_second_x, L::needle_second_y};
        needle.table = rows.data();
        needle.row_count = int32_t(rows.size());
    }
};

// Brightness of the whitest channel's weakest part: white marks count, coloured arcs hardly.
double ink(const art::rgb& c) {
    // White (255, 255, 255) gives 255 and pure red (255, 0, 0) gives 0, so red marks weigh
    // nothing.
    return std::min({c.r, c.g, c.b});
}

// Bilinear interpolation of ink with pixel centres at i + 0.5: x = 10.5 takes pixel 10 alone (x0
// 10, fx 0), while x = 11.0 gives x0 10 and fx 0.5, an even mix of pixels 10 and 11.
double sample(const art::picture& p, double x, double y) {
    int x0 = int(std::floor(x - 0.5));
    int y0 = int(std::floor(y - 0.5));
    double fx = x - 0.5 - x0;
    double fy = y - 0.5 - y0;
    return ink(p.at(x0, y0)) * (1 - fx) * (1 - fy) + ink(p.at(x0 + 1, y0)) * fx * (1 - fy) +
           ink(p.at(x0, y0 + 1)) * (1 - fx) * fy + ink(p.at(x0 + 1, y0 + 1)) * fx * fy;
}

// Copies red, green and blue only; alpha is dropped, so transparent pixels keep whatever colour
// they carry.
art::picture to_picture(const host::rgba_image& image) {
    art::picture p(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            auto c = image.at(x, y);
            p.set(x, y, c[0], c[1], c[2]);
        }
    }
    return p;
}

// The ink-weighted mean angle on a circle of radius r within +-window degrees of `around`
// (ink below `floor` ignored).
double ink_angle(const art::picture& p, double around, double r, double window = 5.0, double floor = 60) {
    // Steps 0.05 degrees across the window, about 200 samples for the default 5 degrees, and
    // averages the offsets d weighted by ink: a mark centred 0.2 degrees past around returns
    // around + 0.2. With nothing above floor it returns NaN, which callers assert against.
    double sum = 0;
    double weight = 0;
    for (double d = -window; d <= window; d += 0.05) {
        art::xy q = art::on_bearing(cx, cy, around + d, r);
        double w = sample(p, q.x, q.y);
        if (w > floor) {
            sum += d * w;
            weight += w;
        }
    }
    return weight > 0 ? around + sum / weight : std::nan("");
}

// The bearing from the dial centre to the row's point is the angle the needle must show at that
// row's value.
double table_row_angle(const L::dial_point& row) {
    return art::bearing(L::dial_centre_x, L::dial_centre_y, row.x, row.y);
}

// Relative to the working directory; create_directories returns without error when the folder
// already exists.
std::string out_dir() {
    std::string dir = "engine_compositions";
    std::filesystem::create_directories(dir);
    return dir;
}

// Dial, drums at a readout value (hundreds, tens, units), needle at a needle value.
host::rgba_image compose(std::map<int32_t, art::picture>& pics, bool night, const needle_record& record,
                         double needle_value, double hundreds, double tens, double units, double bug = -1) {
    host::frame_canvas f(L::gauge_size, L::gauge_size);
    int32_t dial = night ? L::dial_night_id : L::dial_day_id;
    int32_t strip = night ? L::drum_strip_night_id : L::drum_strip_day_id;
    int32_t window = night ? L::drum_window_night_id : L::drum_window_day_id;
    int32_t needle = night ? L::needle_night_id : L::needle_day_id;
    f.image(pics[dial], 0, 0, true);
    if (bug >= 0) {
        needle_record bug_record(L::epr_bug_table, std::size(L::epr_bug_table));
        point offset = night ? point{L::epr_bright_bug_offset_x, L::needle_offset_y}
                             : point{L::needle_offset_x, L::needle_offset_y};
        f.needle(pics[L::kind_picture_id], {L::dial_centre_x, L::dial_centre_y}, offset,
                 {L::needle_second_x, L::needle_second_y}, true, host::needle_angle(&bug_record.needle, bug), true);
    }
    // Each drum turns by its value's share of the drum range, (v - min) / (max - min), and shows
    // through its window at drum_y.
    auto drum = [&](int32_t x, double v) {
        f.moving(pics[strip], pics[window], {x, L::drum_y}, 0,
                 (v - L::drum_range_min) / (L::drum_range_max - L::drum_range_min), true);
    };
    drum(L::drum_units_x, units);
    drum(L::drum_tens_x, tens);
    drum(L::drum_hundreds_x, hundreds);
    f.needle(pics[needle], {L::dial_centre_x, L::dial_centre_y}, {L::needle_offset_x, L::needle_offset_y},
             {L::needle_second_x, L::needle_second_y}, true, host::needle_angle(&record.needle, needle_value), true);
    return f.result();
}

}  // namespace

// Every engine module, the b variants included, must yield exactly the expected picture ids at the
// expected sizes; the count comparison fails on any extra picture.
TEST(EnginePictures, EachModuleHasItsBitmapsAtTheirSizes) {
    struct expected {
        const char* module;
        std::map<int32_t, std::pair<int, int>> sizes;
    };
    std::map<int32_t, std::pair<int, int>> common = {
        {L::dial_day_id, {L::gauge_size, L::gauge_size}},
        {L::dial_night_id, {L::gauge_size, L::gauge_size}},
        {L::needle_day_id, {L::needle_width, L::needle_height}},
        {L::needle_night_id, {L::needle_width, L::needle_height}},
        {L::drum_strip_day_id, {L::drum_width, L::drum_strip_height}},
        {L::drum_strip_night_id, {L::drum_width, L::drum_strip_height}},
        {L::drum_window_day_id, {L::drum_width, L::drum_window_height}},
        {L::drum_window_night_id, {L::drum_width, L::drum_window_height}},
    };
    // EPR modules add the bug picture, and EGT modules add two lamp pictures, at kind_picture_id
    // and three above it.
    auto epr = common;
    epr[L::kind_picture_id] = {L::epr_bug_width, L::epr_bug_height};
    auto egt = common;
    egt[L::kind_picture_id] = {L::egt_lamp_size, L::egt_lamp_size};
    egt[L::kind_picture_id + 3] = {L::egt_lamp_size, L::egt_lamp_size};
    for (const expected& e : {expected{"core_speed_a", common},
                              {"fan_speed_a", common},
                              {"fan_speed_b", common},
                              {"pressure_ratio_a", epr},
                              {"pressure_ratio_b", epr},
                              {"exhaust_temp_a", egt},
                              {"exhaust_temp_b", egt}}) {
        SCOPED_TRACE(e.module);
        std::map<int32_t, art::picture> pics = pictures_of(e.module);
        ASSERT_EQ(pics.size(), e.sizes.size());
        for (const auto& [id, size] : e.sizes) {
            ASSERT_TRUE(pics.count(id)) << id;
            EXPECT_EQ(pics[id].width, size.first) << id;
            EXPECT_EQ(pics[id].height, size.second) << id;
        }
    }
}

// Drawing twice must give the same bytes, and each picture of pressure_ratio_a must appear byte
// for byte in pressure_ratio_b; files.at throws on a missing id, which fails the test.
TEST(EnginePictures, DrawingIsDeterministicAndSharedWhereTheModulesShareIt) {
    auto first = art::draw_module("pressure_ratio_a");
    auto again = art::draw_module("pressure_ratio_a");
    auto other = art::draw_module("pressure_ratio_b");
    ASSERT_TRUE(first && again && other);
    for (const auto& [id, e] : first->files) {
        EXPECT_EQ(e.file, again->files.at(id).file) << id;
        EXPECT_EQ(e.file, other->files.at(id).file) << id;
    }
    // The common block is the same picture in every engine module.
    auto egt = art::draw_module("exhaust_temp_b");
    auto n2 = art::draw_module("core_speed_a");
    // A sample of ids, day and night, stands for the common block.
    for (int32_t id : {L::needle_day_id, L::drum_strip_day_id, L::drum_window_night_id}) {
        EXPECT_EQ(egt->files.at(id).file, first->files.at(id).file) << id;
        EXPECT_EQ(n2->files.at(id).file, first->files.at(id).file) << id;
    }
}

TEST(ModuleDrawings, TheBuildsPicturesAreTheDrawingsBytes) {
    // What the art tool wrote into the build tree is what the drawing code draws here, byte for byte:
    // nothing in a picture depends on the run (time, memory, the machine's font configuration).
    int compared = 0;
    for (const std::string& module : art::modules_with_drawings()) {
        std::string folder = host::panel_host::default_art_dir() + "/" + module;
        // Folders without pictures.txt hold no written art and are skipped.
        if (!std::filesystem::exists(folder + "/pictures.txt")) {
            continue;
        }
        auto drawn = art::draw_module(module);
        ASSERT_TRUE(drawn);
        for (const auto& [id, e] : drawn->files) {
            EXPECT_EQ(art::read_file(folder + "/" + std::to_string(id) + ".bmp"), e.file) << module << " " << id;
            ++compared;
        }
    }
    // At least one picture must have been compared, so the test cannot pass with every module
    // skipped.
    EXPECT_GT(compared, 0);
}

TEST(EnginePictures, DialMarksLieOnTheAnglesOfTheirTableRows) {
    for (const kind& k : kinds()) {
        std::map<int32_t, art::picture> pics = pictures_of(k.module);
        for (int32_t dial : {L::dial_day_id, L::dial_night_id}) {
            for (size_t row : k.mark_rows) {
                SCOPED_TRACE(std::string(k.module) + " dial " + std::to_string(dial) + " row " + std::to_string(row));
                // The search runs 5 degrees either side of the row's bearing at radius 122, and
                // the ink-weighted centre must fall within 0.4 degrees of it.
                double want = table_row_angle(k.table[row]);
                // Every mark crosses r 122 (minor marks from r 120 out to 128).
                double got = ink_angle(pics[dial], want, 122);
                ASSERT_FALSE(std::isnan(got)) << "no mark on the row's ray";
                EXPECT_NEAR(got, want, 0.4);
            }
        }
    }
}

TEST(EnginePictures, NeedleLiesOnItsTableAngleAndReachesTheMarks) {
    std::string dir = out_dir();
    for (const kind& k : kinds()) {
        std::map<int32_t, art::picture> pics = pictures_of(k.module);
        // One record serves day and night, since both use the same table.
        needle_record record(k.table, k.rows);
        for (bool night : {false, true}) {
            for (size_t row = 0; row < k.rows; ++row) {
                SCOPED_TRACE(std::string(k.module) + (night ? " night" : " day") + " row " + std::to_string(row));
                // The needle alone, turned as the host turns it for the row's value.
                host::frame_canvas alone(L::gauge_size, L::gauge_size);
                alone.needle(pics[night ? L::needle_night_id : L::needle_day_id], {L::dial_centre_x, L::dial_centre_y},
                             {L::needle_offset_x, L::needle_offset_y}, {L::needle_second_x, L::needle_second_y}, true,
                             host::needle_angle(&record.needle, k.table[row].value), true);
                art::picture needle = to_picture(alone.result());
                double want = table_row_angle(k.table[row]);
                // Three radii along the shaft, each searched 8 degrees either side with an ink
                // floor of 40 so the needle's thinner parts still count; the centre must be within
                // 0.3 degrees.
                for (double r : {40.0, 80.0, 105.0}) {
                    double got = ink_angle(needle, want, r, 8, 40);
                    ASSERT_FALSE(std::isnan(got)) << "no needle at r " << r;
                    EXPECT_NEAR(got, want, 0.3) << "at r " << r;
                }
                // The tip reaches into the major marks (r 110 to 128) and stops short of the
                // minor marks (from r 120) and the dial's edge.
                art::xy in = art::on_bearing(cx, cy, want, 110);
                art::xy out = art::on_bearing(cx, cy, want, 119);
                // Ink above 100 at r 110 and below 20 at r 119 puts the tip between the two.
                EXPECT_GT(sample(needle, in.x, in.y), 100);
                EXPECT_LT(sample(needle, out.x, out.y), 20);
                // On the dial, the needle crosses the row's own mark there.
                host::rgba_image frame = compose(pics, night, record, k.table[row].value, 0, 0, 0);
                art::picture composed = to_picture(frame);
                EXPECT_GT(sample(composed, in.x, in.y), 100);
            }
        }
    }
}

TEST(EnginePictures, DrumsCentreTheDigitOfTheirValueInTheWindow) {
    std::map<int32_t, art::picture> pics = pictures_of("fan_speed_a");
    for (bool night : {false, true}) {
        const art::picture& strip = pics[night ? L::drum_strip_night_id : L::drum_strip_day_id];
        const art::picture& window = pics[night ? L::drum_window_night_id : L::drum_window_day_id];
        // Reference glyphs: each digit's ink mask as the strip holds it at its own cell.
        auto crop_at = [&](double v) {
            host::frame_canvas f(L::drum_width, L::drum_window_height);
            f.moving(strip, window, {0, 0}, 0, (v - L::drum_range_min) / (L::drum_range_max - L::drum_range_min), true);
            return to_picture(f.result());
        };
        std::vector<art::picture> glyphs;
        // Reference digits in the same font and size, centred in white on a window-sized canvas.
        for (int d = 0; d <= 9; ++d) {
            art::canvas c(L::drum_width, L::drum_window_height);
            art::text_centred(c.cr(), art::font::condensed_bold, 28, std::to_string(d), L::drum_width / 2.0,
                              L::drum_window_height / 2.0, art::rgb{255, 255, 255});
            glyphs.push_back(c.finish());
        }
        // Values 0 to 10: at 10 the drum has turned a full cycle and must show 0 again, hence k %
        // 10.
        for (int k = 0; k <= 10; ++k) {
            SCOPED_TRACE(std::string(night ? "night" : "day") + " value " + std::to_string(k));
            art::picture shown = crop_at(k);
            // Ink-weighted centroid of the pixels above 100 ink; its x is the horizontal centre
            // checked below with 2 pixels' tolerance.
            double sx = 0, sy = 0, w = 0;
            for (int y = 0; y < shown.height; ++y) {
                for (int x = 0; x < shown.width; ++x) {
                    double i = ink(shown.at(x, y));
                    if (i > 100) {
                        sx += (x + 0.5) * i;
                        sy += (y + 0.5) * i;
                        w += i;
                    }
                }
            }
            ASSERT_GT(w, 0);
            // Centred: the ink box's middle within a pixel of the window's middle, up and down.
            int top = shown.height, bottom = -1;
            for (int y = 0; y < shown.height; ++y) {
                for (int x = 0; x < shown.width; ++x) {
                    if (ink(shown.at(x, y)) > 100) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            EXPECT_NEAR((top + bottom + 1) / 2.0, L::drum_window_height / 2.0, 1.0);
            EXPECT_NEAR(sx / w, L::drum_width / 2.0, 2.0);
            // The right digit: the reference glyph whose ink mask matches best.
            int best = -1;
            // Counts the pixels where the drum's ink mask and a glyph's mask disagree; the lowest
            // count wins, and the strict less-than keeps the lower digit on a tie.
            int best_miss = 1 << 30;
            for (int d = 0; d <= 9; ++d) {
                int miss = 0;
                for (int y = 0; y < shown.height; ++y) {
                    for (int x = 0; x < shown.width; ++x) {
                        // The glyph threshold is 128, against 100 for the drum.
                        miss += (ink(shown.at(x, y)) > 100) != (ink(glyphs[d].at(x, y)) > 128);
                    }
                }
                if (miss < best_miss) {
                    best_miss = miss;
                    best = d;
                }
            }
            EXPECT_EQ(best, k % 10);
        }
    }
}

TEST(EnginePictures, BugAndLampSitWhereTheirDataPutThem) {
    // EPR bug at 60 (the 1.4 mark): red on the mark's ray outside the marks, for both copies.
    std::map<int32_t, art::picture> epr = pictures_of("pressure_ratio_a");
    needle_record needle(L::epr_table, std::size(L::epr_table));
    double want = table_row_angle(L::epr_bug_table[3]);
    for (bool night : {false, true}) {
        art::picture p = to_picture(compose(epr, night, needle, L::epr_table[0].value, 0, 0, 0, 60));
        // Radius 134 lies beyond the marks' outer end at 128, so red there can only come from the
        // bug; a point 8 degrees aside must not be red.
        art::xy q = art::on_bearing(cx, cy, want, 134);
        art::rgb c = p.at(int(q.x), int(q.y));
        EXPECT_GT(c.r, 150) << (night ? "night" : "day");
        EXPECT_LT(c.g, 80);
        // Beside the ray, no red.
        art::xy beside = art::on_bearing(cx, cy, want + 8, 134);
        EXPECT_LT(p.at(int(beside.x), int(beside.y)).r, 120);
    }
    // EGT lamp: picture 0 is all key (the dial's dark disc shows), picture 1 is a red disc centred on it.
    std::map<int32_t, art::picture> egt = pictures_of("exhaust_temp_a");
    // Every pixel of the unlit lamp picture must be the key colour, so the host shows the dial
    // through it.
    for (int y = 0; y < L::egt_lamp_size; ++y) {
        for (int x = 0; x < L::egt_lamp_size; ++x) {
            ASSERT_EQ(egt[L::kind_picture_id].at(x, y), art::palette::key);
        }
    }
    const art::picture& lit = egt[L::kind_picture_id + 3];
    EXPECT_GT(lit.at(L::egt_lamp_size / 2, L::egt_lamp_size / 2).r, 200);
    EXPECT_EQ(lit.at(0, 0), art::palette::key);
    // Under the lamp the dial itself is painted a dark red: red leads green by more than 30 yet
    // stays below 120.
    art::rgb painted =
        egt[L::dial_day_id].at(L::egt_lamp_x + L::egt_lamp_size / 2, L::egt_lamp_y + L::egt_lamp_size / 2);
    EXPECT_GT(painted.r, painted.g + 30);
    EXPECT_LT(painted.r, 120);
}

TEST(EnginePictures, CompositionsAtZeroMidAndFullScale) {
    // Written to look at; each also checks that a composed frame is opaque inside the bezel and
    // see-through in the corners.
    std::string dir = out_dir();
    struct state {
        const char* module;
        const L::dial_point* table;
        size_t rows;
        double needle;
        double hundreds, tens, units;
        const char* name;
    };
    // Each state gives a needle value in the table's units and three drum values; a fractional
    // drum value leaves that drum between two digits.
    const state states[] = {
        {"fan_speed_a", L::n1_table, std::size(L::n1_table), 0, 0, 0, 0, "n1_0"},
        {"fan_speed_a", L::n1_table, std::size(L::n1_table), 8613, 0, 5, 7.25, "n1_57"},
        {"fan_speed_a", L::n1_table, std::size(L::n1_table), 17150, 1, 1, 4, "n1_114"},
        {"core_speed_a", L::n2_table, std::size(L::n2_table), 15480, 0, 9, 7.44, "n2_15480"},
        {"pressure_ratio_a", L::epr_table, std::size(L::epr_table), 9766, 0, 9, 5.37, "epr_1_0"},
        {"pressure_ratio_a", L::epr_table, std::size(L::epr_table), 17538, 1, 7, 1.27, "epr_1_8"},
        {"exhaust_temp_a", L::egt_table, std::size(L::egt_table), 8192, 4, 2.97, 9.97, "egt_430"},
        {"exhaust_temp_a", L::egt_table, std::size(L::egt_table), 18574, 8, 6, 0, "egt_full"},
    };
    for (const state& s : states) {
        std::map<int32_t, art::picture> pics = pictures_of(s.module);
        needle_record record(s.table, s.rows);
        for (bool night : {false, true}) {
            // Only pressure_ratio_a gets the bug, at 60.
            host::rgba_image frame = compose(pics, night, record, s.needle, s.hundreds, s.tens, s.units,
                                             std::string(s.module) == "pressure_ratio_a" ? 60 : -1);
            // Alpha is the fourth channel: 0 at the corner pixel (1, 1), 255 at (151, 40).
            EXPECT_EQ(frame.at(1, 1)[3], 0) << s.name;
            EXPECT_EQ(frame.at(151, 40)[3], 255) << s.name;
            // Files are named after the state, with a _day or _night suffix.
            host::write_png(frame, dir + "/" + s.name + (night ? "_night.png" : "_day.png"));
        }
    }
}
