// Frame rendering in the stand-in host: each element kind drawn as the gauges' data expect, and a
// whole gauge's frame from the values its update recorded.
#include "host/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "art/bmp.h"
#include "framework/master_block.h"
#include "host/panel_host.h"
#include "tests/fixture_gauge/fixture_ids.h"

namespace {

using rgba = std::array<uint8_t, 4>;

bool is(const rgba& c, uint8_t r, uint8_t g, uint8_t b) {
    return c[0] == r && c[1] == g && c[2] == b && c[3] == 255;
}

// A needle bitmap: white along +x from the pivot (4, 2), on key black.
art::picture white_bar(int length) {
    art::picture p(length, 5);
    p.fill_rect(4, 1, length - 4, 3, 255, 255, 255);
    return p;
}

}  // namespace

TEST(Render, NeedleTurnsItsAxisOntoTheTableAngle) {
    art::picture bar = white_bar(40);
    struct turn {
        double angle;
        int dx;
        int dy;
    };
    for (turn t : {turn{0, 0, -1}, {90, 1, 0}, {180, 0, 1}, {270, -1, 0}}) {
        SCOPED_TRACE(t.angle);
        host::frame_canvas f(100, 100);
        f.needle(bar, {50, 50}, {4, 2}, {30, 2}, true, t.angle, true);
        host::rgba_image img = f.result();
        EXPECT_TRUE(is(img.at(50 + 30 * t.dx, 50 + 30 * t.dy), 255, 255, 255));
        EXPECT_EQ(img.at(50 - 20 * t.dx, 50 - 20 * t.dy)[3], 0) << "key black is see-through";
    }
    // A second point off the +x axis (as the HSI heading bug's) does not tilt the needle.
    host::frame_canvas f(100, 100);
    f.needle(bar, {50, 50}, {4, 2}, {14, -10}, true, 90, true);
    EXPECT_TRUE(is(f.result().at(75, 50), 255, 255, 255));
    EXPECT_EQ(f.result().at(60, 40)[3], 0);
    // Without a table the bitmap as drawn is 0 and the value turns it clockwise.
    host::frame_canvas g(100, 100);
    g.needle(bar, {50, 50}, {4, 2}, {0, 0}, false, 90, true);
    EXPECT_TRUE(is(g.result().at(50, 75), 255, 255, 255));
}

TEST(Render, NeedleAngleFollowsTheRecordsTable) {
    nonlinearity_row rows[] = {{20, 100, 0.0, {0, 0}}, {100, 20, 50.0, {0, 0}}, {180, 100, 100.0, {0, 0}}};
    needle_element n{};
    n.header.position = {100, 100};
    n.table = rows;
    n.row_count = 3;
    EXPECT_NEAR(host::needle_angle(&n, 0), 270, 1e-9);
    EXPECT_NEAR(host::needle_angle(&n, 25), 315, 1e-9);
    EXPECT_NEAR(std::fmod(host::needle_angle(&n, 75), 360), 45, 1e-9);
    EXPECT_NEAR(std::fmod(host::needle_angle(&n, 500), 360), 90, 1e-9);
    n.table = nullptr;
    n.row_count = 0;
    EXPECT_NEAR(host::needle_angle(&n, 33), 33, 1e-9);
}

TEST(Render, KeyBlackIsSeeThroughOnlyWhereTheFlagSaysSo) {
    art::picture p(4, 4);
    p.fill_rect(0, 0, 2, 4, 8, 8, 8);
    host::frame_canvas f(10, 10);
    f.image(art::picture(10, 10, 0, 0, 200), 0, 0, false);
    f.image(p, 0, 0, true);
    f.image(p, 5, 5, false);
    host::rgba_image img = f.result();
    EXPECT_TRUE(is(img.at(0, 0), 8, 8, 8));
    EXPECT_TRUE(is(img.at(3, 0), 0, 0, 200));
    EXPECT_TRUE(is(img.at(8, 8), 0, 0, 0));
}

TEST(Render, MovingImageSpansItsTravelBehindItsWindow) {
    // A strip of 10 bands of 10 rows, a window of 20 rows with a frame row at top.
    art::picture strip(6, 100);
    for (int band = 0; band < 10; ++band) {
        strip.fill_rect(0, band * 10, 6, 10, uint8_t(20 * band + 10), 100, 100);
    }
    art::picture window(6, 20);
    window.fill_rect(0, 0, 6, 1, 50, 50, 50);
    for (double f : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(f);
        host::frame_canvas c(20, 40);
        c.moving(strip, window, {7, 10}, 0, f, true);
        host::rgba_image img = c.result();
        int top = int(std::lround(f * 80));  // travel: 100 - 20
        EXPECT_TRUE(is(img.at(9, 10), 50, 50, 50)) << "the window's frame";
        EXPECT_EQ(img.at(9, 12)[0], uint8_t(20 * ((top + 2) / 10) + 10));
        EXPECT_EQ(img.at(9, 28)[0], uint8_t(20 * ((top + 18) / 10) + 10));
        EXPECT_EQ(img.at(9, 9)[3], 0) << "nothing outside the window";
        EXPECT_EQ(img.at(9, 31)[3], 0);
    }
}

TEST(Render, SpriteTurnsAnticlockwiseAndMovesAlongItsTurnedAxes) {
    // A texture with a red mark right of its centre, seen through a window of 60 x 60.
    art::picture texture(40, 40, 0, 0, 0);
    texture.fill_rect(30, 18, 6, 4, 255, 0, 0);
    art::picture window(60, 60);
    auto red_at = [](const host::rgba_image& img, int x, int y) { return is(img.at(x, y), 255, 0, 0); };
    host::frame_canvas still(80, 80);
    still.sprite(texture, window, {10, 10}, {39, 39}, 0, 0, 0, 1.0, true);
    EXPECT_TRUE(red_at(still.result(), 40 + 13, 40));
    host::frame_canvas turned(80, 80);
    turned.sprite(texture, window, {10, 10}, {39, 39}, 0, 0, 90, 1.0, true);
    EXPECT_TRUE(red_at(turned.result(), 40, 40 - 13));
    host::frame_canvas moved(80, 80);
    moved.sprite(texture, window, {10, 10}, {39, 39}, 0, 10, 90, 1.0, true);  // 10 down the turned texture: left
    EXPECT_TRUE(red_at(moved.result(), 40 + 10, 40 - 13));
    host::frame_canvas scaled(80, 80);
    scaled.sprite(texture, window, {10, 10}, {39, 39}, 0, 0, 0, 1.5, true);
    EXPECT_TRUE(red_at(scaled.result(), 40 + 20, 40));
    EXPECT_EQ(scaled.result().at(5, 5)[3], 0) << "nothing outside the window";
}

TEST(Render, StringFillsItsBoxAndCentresItsText) {
    host::frame_canvas f(120, 50);
    f.text({10, 10}, 100, 30, "108.50", 0x00FFFFFF, 0x00202020, false, "Arial", 700, 6);
    host::rgba_image img = f.result();
    EXPECT_TRUE(is(img.at(11, 11), 0x20, 0x20, 0x20));
    EXPECT_EQ(img.at(5, 5)[3], 0);
    int left = 120, right = -1;
    for (int y = 10; y < 40; ++y) {
        for (int x = 10; x < 110; ++x) {
            if (img.at(x, y)[0] > 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, left) << "text drawn";
    EXPECT_NEAR((left + right + 1) / 2.0, 60, 3);
    EXPECT_GT(right - left, 50) << "the text fills the box's width";
}

TEST(Render, GaugeFrameFromTheRecordedValues) {
    host::panel_host h;
    host::loaded_module* module = h.load("fixture_gauge");
    host::placed_gauge* gauge = h.place(module);
    h.frame();
    host::rgba_image day = host::render_gauge(h, gauge);
    ASSERT_EQ(day.width, fixture_width);
    ASSERT_EQ(day.height, fixture_height);
    EXPECT_TRUE(is(day.at(5, 140), 200, 200, 200)) << "the day background; the night one hidden";
    EXPECT_TRUE(is(day.at(160, 20), 60, 0, 0)) << "the lamp's picture 0";
    EXPECT_TRUE(is(day.at(60, 100), 255, 255, 255)) << "the needle at 0 points at (20, 100)";

    h.set_f64(fixture_lamp_token, 1.0);
    h.set_f64(fixture_needle_token, 50.0);
    h.frame();
    host::rgba_image lit = host::render_gauge(h, gauge);
    EXPECT_TRUE(is(lit.at(160, 20), 255, 0, 0)) << "picture 1 is id + 3";
    EXPECT_TRUE(is(lit.at(100, 60), 255, 255, 255)) << "the needle at 50 points up at (100, 20)";

    h.set_f64(fixture_needle_token, 150.0);  // hides the lamp
    h.frame();
    host::rgba_image hidden = host::render_gauge(h, gauge);
    EXPECT_TRUE(is(hidden.at(160, 20), 200, 200, 200)) << "a hidden element is not drawn";
    h.kill(gauge);
    h.unload(module);
}

TEST(Render, TwoListGaugeDrawsTheListItPlotted) {
    host::panel_host h;
    ASSERT_TRUE(h.master_create());
    h.master_write(offsetof(master_block, panel_power), 1);
    h.master_write(offsetof(master_block, night_lighting), 0);
    host::loaded_module* module = h.load("fixture_two_lists");
    host::placed_gauge* gauge = h.place(module);
    h.frame();
    EXPECT_TRUE(is(host::render_gauge(h, gauge).at(5, 140), 200, 200, 200));
    h.master_write(offsetof(master_block, night_lighting), 1);
    h.frame();
    h.frame();
    EXPECT_TRUE(is(host::render_gauge(h, gauge).at(5, 140), 40, 40, 80));
    h.kill(gauge);
    h.unload(module);
}

namespace {

// A frame whose every pixel tells where it came from, with see-through and half-covered pixels.
host::rgba_image patterned(int width, int height, int seed) {
    host::rgba_image img;
    img.width = width;
    img.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t alpha = (x + y) % 11 == 0 ? 0 : (x * y) % 13 == 1 ? 128 : 255;
            img.rgba.insert(img.rgba.end(),
                            {uint8_t(x * 7 + seed * 40), uint8_t(y * 5 + seed), uint8_t(x + y + seed * 13), alpha});
        }
    }
    return img;
}

struct block {
    int x;
    int y;
    int width;
    int height;
};

bool overlap(const block& a, const block& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The frame over the sheet's background, pixel by pixel, at `at` on the sheet; the first mismatch.
std::string mismatch(const host::rgba_image& sheet, const host::rgba_image& frame, host::sheet_place at) {
    const auto& bg = host::sheet_background;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            rgba f = frame.at(x, y);
            rgba s = sheet.at(at.x + x, at.y + y);
            for (int c = 0; c < 3; ++c) {
                double want = (f[c] * f[3] + bg[c] * (255 - f[3])) / 255.0;
                double slack = f[3] == 0 || f[3] == 255 ? 0 : 2;
                if (s[3] != 255 || std::abs(s[c] - want) > slack) {
                    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
    }
    return "";
}

}  // namespace

TEST(Render, SheetHoldsEveryFrameWholeAtItsSizeInRows) {
    // A real frame, and frames the shapes of the panel's: round gauges, a lamp strip, a tall lever
    // panel, a tiny one with a long caption, one wider than the sheet, an empty one.
    host::rgba_image fixture;
    {
        host::panel_host h;
        host::loaded_module* module = h.load("fixture_gauge");
        host::placed_gauge* gauge = h.place(module);
        h.frame();
        fixture = host::render_gauge(h, gauge);
        h.kill(gauge);
        h.unload(module);
    }
    ASSERT_EQ(fixture.width, fixture_width);
    const int width = 900;
    std::vector<host::sheet_section> sections(2);
    for (int s = 0; s < 2; ++s) {
        auto& frames = sections[size_t(s)].frames;
        sections[size_t(s)].title = s == 0 ? "Day" : "Night";
        frames.push_back({"fixture_gauge", fixture});
        frames.push_back({"round", patterned(302, 302, 1 + s)});
        frames.push_back({"lamp_strip", patterned(528, 29, 3 + s)});
        frames.push_back({"tall", patterned(145, 381, 5 + s)});
        frames.push_back({"a_long_caption_for_a_small_frame", patterned(12, 9, 7 + s)});
        frames.push_back({"wider_than_the_sheet", patterned(width + 150, 40, 9 + s)});
        frames.push_back({"empty", {}});
        frames.push_back({"last", patterned(350, 347, 11 + s)});
    }
    host::sheet sheet = host::compose_sheet(sections, width);
    const host::rgba_image& img = sheet.image;
    ASSERT_EQ(sheet.places.size(), 2u);
    EXPECT_EQ(img.width, 24 + width + 150 + 24) << "widened for the widest frame, margins kept";

    // The rows, in each section: the fixture and the round gauge fit 900 but the lamp strip does not;
    // the tall panel fits after it; the small frame's long caption does not (its cell is as wide as
    // its caption); the oversized frame has a row to itself.
    const std::vector<int> rows{0, 0, 1, 1, 2, 3, 4, 4};
    std::vector<block> blocks;
    int previous_bottom = 0;
    for (size_t s = 0; s < 2; ++s) {
        const auto& frames = sections[s].frames;
        const auto& places = sheet.places[s];
        ASSERT_EQ(places.size(), frames.size());
        EXPECT_GT(places[0].y, previous_bottom) << "each section below the one before";
        int row_bottom = places[0].y;
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(frames[i].caption);
            const host::rgba_image& f = frames[i].image;
            host::sheet_place at = places[i];
            ASSERT_GE(at.x, 1);
            ASSERT_GE(at.y, 1);
            ASSERT_LE(at.x + f.width + 1, img.width);
            ASSERT_LE(at.y + f.height + 1, img.height);
            EXPECT_EQ(mismatch(img, f, at), "") << "the frame whole, over the background";
            if (i > 0 && rows[i] == rows[i - 1]) {
                EXPECT_EQ(at.y, places[i - 1].y) << "rows are top-aligned";
                EXPECT_GT(at.x, places[i - 1].x + frames[i - 1].image.width) << "left to right";
            } else if (i > 0) {
                EXPECT_GT(at.y, row_bottom) << "a new row below the tallest of the last";
            }
            row_bottom = std::max(row_bottom, at.y + f.height);
            if (f.width > 0) {
                // Outline included, no two frames share a pixel.
                block b{at.x - 1, at.y - 1, f.width + 2, f.height + 2};
                for (const block& other : blocks) {
                    EXPECT_FALSE(overlap(b, other));
                }
                blocks.push_back(b);
                EXPECT_NE(img.at(at.x - 1, at.y + f.height / 2), img.at(at.x - 2, at.y + f.height / 2))
                    << "an outline just outside the frame";
            }
        }
        previous_bottom = row_bottom;
    }
}
