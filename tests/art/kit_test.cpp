// The drawing kit: BMP files as the modules carry them, the canvas's key black, text placement and
// the needle-table geometry that the pictures and the host share.
#include "art/kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "art/bmp.h"
#include "art/dial_math.h"

namespace {

// Fills a w by h picture with colour index k = (x * 7 + y * 3) % colours, and gives each pixel the
// colour of its k. With 2 colours, k = (x + y) % 2, a checkerboard. With 7 colours, 7x drops out,
// so k = 3y % 7 and each row is one colour: rows 0 to 4 take k 0, 3, 6, 2, 5.
art::picture pattern(int w, int h, int colours) {
    art::picture p(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int k = (x * 7 + y * 3) % colours;
            p.set(x, y, uint8_t(k * 40), uint8_t(255 - k * 30), uint8_t(k == 0 ? 0 : 9 * k));
        }
    }
    return p;
}

// Reads four bytes at `at` as a little-endian 32-bit value. Bytes 0x36, 0, 0, 0 read as 54.
uint32_t word(const std::vector<uint8_t>& f, size_t at) {
    return uint32_t(f[at]) | uint32_t(f[at + 1]) << 8 | uint32_t(f[at + 2]) << 16 | uint32_t(f[at + 3]) << 24;
}

}  // namespace

TEST(Bmp, EachDepthReadsBackWithRowsPaddedToFourBytes) {
    // Pairs a writer's depth with how many colours the pattern may use and the bits per pixel the
    // header must report.
    struct depth_case {
        art::depth depth;
        int colours;
        int bits;
    };
    for (depth_case c : {depth_case{art::depth::bpp24, 200, 24}, {art::depth::bpp8, 7, 8}, {art::depth::bpp1, 2, 1}}) {
        // The widths give a spread of remainders, so each depth needs several different amounts of
        // row padding.
        for (int w : {1, 2, 3, 5, 7, 22, 33, 75, 265}) {
            SCOPED_TRACE("bits " + std::to_string(c.bits) + ", width " + std::to_string(w));
            // The height is 5, so the size check below counts five padded rows.
            art::picture p = pattern(w, 5, c.colours);
            std::vector<uint8_t> file;
            if (c.depth == art::depth::bpp24) {
                file = art::bmp24(p);
            } else if (c.depth == art::depth::bpp8) {
                file = art::bmp8(p);
            } else {
                // The 1-bit writer takes its two palette colours explicitly, here in the order
                // colours_of lists them.
                file = art::bmp1(p, art::colours_of(p)[0], art::colours_of(p)[1]);
            }
            // Bits per row rounded up to a multiple of 32, then turned into bytes. A 24-bit row of
            // width 5 is (120 + 31) / 32 = 4 words, 16 bytes. A 1-bit row of width 33 is (33 + 31)
            // / 32 = 2 words, 8 bytes.
            uint32_t row = ((uint32_t(w) * uint32_t(c.bits) + 31) / 32) * 4;
            // Indexed files carry four bytes per palette entry, and the palette holds exactly the
            // picture's colours. 24-bit files have none.
            uint32_t palette = c.bits == 24 ? 0 : 4 * uint32_t(art::colours_of(p).size());
            // The 54 bytes are the 14-byte file header plus the 40-byte info header.
            EXPECT_EQ(file.size(), 54 + palette + row * 5);
            // The size field at offset 2 must match the bytes actually written.
            EXPECT_EQ(word(file, 2), file.size());
            // The pixel-data offset at 10 skips both headers and the palette.
            EXPECT_EQ(word(file, 10), 54 + palette);
            art::bmp_info info = art::read_bmp_info(file);
            EXPECT_EQ(info.width, w);
            EXPECT_EQ(info.height, 5);
            EXPECT_EQ(info.bits, c.bits);
            // Reading the file back must give the same picture, pixel for pixel.
            EXPECT_EQ(art::read_bmp(file), p);
        }
    }
}

TEST(Bmp, BottomRowComesFirstInTheFile) {
    art::picture p(1, 2);
    p.set(0, 0, 10, 20, 30);
    p.set(0, 1, 40, 50, 60);
    std::vector<uint8_t> f = art::bmp24(p);
    // Bottom-up, blue first.
    EXPECT_EQ(f[54], 60);
    EXPECT_EQ(f[55], 50);
    EXPECT_EQ(f[56], 40);
    // A one-pixel 24-bit row is 3 bytes padded to 4, so the second row in the file, the picture's
    // top row, starts at 58. Its first byte is blue, 30.
    EXPECT_EQ(f[58], 30);
}

TEST(Bmp, IndexedWritersRefuseColoursTheyCannotHold) {
    art::picture three = pattern(6, 2, 3);
    // A 1-bit file holds two colours, and this pattern has three.
    EXPECT_THROW(art::bmp1(three, art::colours_of(three)[0], art::colours_of(three)[1]), std::runtime_error);
    // Each x gives a distinct (x % 256, x / 256) pair, so there are 300 colours, more than an
    // 8-bit palette holds.
    art::picture many(300, 1);
    for (int x = 0; x < 300; ++x) {
        many.set(x, 0, uint8_t(x % 256), uint8_t(x / 256), 0);
    }
    EXPECT_THROW(art::bmp8(many), std::runtime_error);
    // A palette passed explicitly must hold every colour in the picture. This one holds one
    // colour, and the picture has three.
    EXPECT_THROW(art::bmp8(three, {art::rgb{1, 2, 3}}), std::runtime_error);
    // Three bytes are too short to hold a BMP header.
    EXPECT_THROW(art::read_bmp({'B', 'M', 0}), std::runtime_error);
}

TEST(Canvas, UnpaintedIsKeyAndPaintedBlackStaysVisible) {
    art::canvas c(20, 10);
    cairo_rectangle(c.cr(), 0, 0, 10, 10);
    art::set_colour(c.cr(), art::rgb{0, 0, 0});
    cairo_fill(c.cr());
    // A half-covered column at x 14.
    cairo_rectangle(c.cr(), 12, 0, 2.5, 10);
    art::set_colour(c.cr(), art::rgb{255, 255, 255});
    cairo_fill(c.cr());
    art::picture p = c.finish();
    // Black that was painted comes out as near_black, not as key, so it is still drawn when key
    // black is treated as see-through.
    EXPECT_EQ(p.at(5, 5), art::palette::near_black);
    EXPECT_EQ(p.at(18, 5), art::palette::key);
    // Column 12 is fully inside the rectangle from 12 to 14.5.
    EXPECT_EQ(p.at(12, 5), (art::rgb{255, 255, 255}));
    // Column 14 is half covered, so its white is blended with the key black to a middle value,
    // bounded here by 100 and 160.
    art::rgb edge = p.at(14, 5);
    EXPECT_GT(edge.r, 100);
    EXPECT_LT(edge.r, 160);
    // The silhouette finish must turn the half-covered column fully white while the unpainted
    // ground stays key.
    art::picture hard = c.finish_silhouette();
    EXPECT_EQ(hard.at(14, 5), (art::rgb{255, 255, 255}));
    EXPECT_EQ(hard.at(18, 5), art::palette::key);
}

TEST(Text, InkIsCentredOnThePointAsked) {
    for (const char* text : {"0", "1", "7", "N1", "1.4"}) {
        SCOPED_TRACE(text);
        art::canvas c(80, 60);
        art::text_centred(c.cr(), art::font::sans_bold, 24, text, 37.5, 28.0, art::rgb{255, 255, 255});
        art::picture p = c.finish();
        // The ink's box starts empty, inverted, so the first bright pixel sets all four bounds.
        int left = 80, right = -1, top = 60, bottom = -1;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 80; ++x) {
                if (p.at(x, y).r > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_GE(right, left);
        // right is inclusive, so a box's centre is (left + right + 1) / 2. Ink in columns 30 to 44
        // centres at 37.5.
        EXPECT_NEAR((left + right + 1) / 2.0, 37.5, 1.0);
        EXPECT_NEAR((top + bottom + 1) / 2.0, 28.0, 1.0);
    }
}

TEST(DialMath, TablesTurnClockwiseBetweenRowsAndHoldAtTheEnds) {
    // About (100, 100): rows at 350, 10 and 180 degrees.
    art::xy a = art::on_bearing(100, 100, 350, 50);
    art::xy b = art::on_bearing(100, 100, 10, 50);
    art::xy c = art::on_bearing(100, 100, 180, 50);
    // Each row pairs a value with a point. table_angle gives the bearing, about the centre, of
    // that point interpolated along the rows.
    art::table_row rows[] = {{0, a.x, a.y}, {10, b.x, b.y}, {20, c.x, c.y}};
    // fmod folds results that reach 360 or more back onto the dial.
    auto angle = [&](double v) { return std::fmod(art::table_angle(rows, 3, 100, 100, v), 360.0); };
    EXPECT_NEAR(angle(0), 350, 1e-9);
    // From 350 to 10 is 20 degrees clockwise. Halfway, at 5, is 360, which folds to 0.
    EXPECT_NEAR(angle(5), 0, 1e-9);  // through north, not back round the dial
    EXPECT_NEAR(angle(10), 10, 1e-9);
    // From 10 to 180 is 170 degrees clockwise. Halfway, at 15, is 10 + 85 = 95.
    EXPECT_NEAR(angle(15), 95, 1e-9);
    // Values below the first row hold the first row's bearing, and values above the last row hold
    // the last row's bearing.
    EXPECT_NEAR(angle(-7), 350, 1e-9);
    EXPECT_NEAR(angle(1e9), 180, 1e-9);
    // NaN holds the first row's bearing.
    EXPECT_NEAR(angle(std::nan("")), 350, 1e-9);
    // A half turn between rows goes clockwise; no table turns by the value itself.
    art::table_row half[] = {{0, 100, 50}, {1, 100, 150}, {2, 100, 50}};
    // A half turn goes clockwise through east, so 0.5 lands at 90.
    EXPECT_NEAR(art::table_angle(half, 3, 100, 100, 0.5), 90, 1e-9);
    // From south, 180, the turn goes clockwise on through west to north, so 1.5 lands at 270.
    EXPECT_NEAR(art::table_angle(half, 3, 100, 100, 1.5), 270, 1e-9);
    // With no rows, the value is used as the angle itself.
    EXPECT_NEAR(art::table_angle(nullptr, 0, 0, 0, 33), 33, 1e-9);
}

TEST(DialMath, MarksBetweenCalibrationPoints) {
    art::calibration_point points[] = {{0.8, 7812}, {1.0, 9766}, {1.2, 11718}};
    // Between calibration points the value is linear, so 0.9, halfway between 0.8 and 1.0, gives
    // the midpoint.
    EXPECT_DOUBLE_EQ(art::value_of_mark(points, 3, 0.9), (7812 + 9766) / 2.0);
    EXPECT_DOUBLE_EQ(art::value_of_mark(points, 3, 1.2), 11718);
    // Past the last point the last segment's slope carries on. 1.3 is half a step of 0.2 beyond
    // 1.2, so it adds (11718 - 9766) / 2 = 976.
    EXPECT_DOUBLE_EQ(art::value_of_mark(points, 3, 1.3), 11718 + (11718 - 9766) / 2.0);
}

TEST(Drums, CellsSitWhereTheWindowCentreIsAtTheirValue) {
    // The first value, 0, puts the cell centre at half of 44, that is 22. The top value, 10.2,
    // puts it at 606 less 22.
    EXPECT_DOUBLE_EQ(art::drum_cell_centre(606, 44, 0, 10.2, 0), 22);
    EXPECT_DOUBLE_EQ(art::drum_cell_centre(606, 44, 0, 10.2, 10.2), 606 - 22);
    // Values in between move the centre linearly over the 562 between 22 and 584.
    EXPECT_NEAR(art::drum_cell_centre(606, 44, 0, 10.2, 5), 22 + 5 * 562 / 10.2, 1e-9);
}

TEST(Families, EachDrawsInsideItsSize) {
    const auto& s = art::palette::day;
    std::vector<art::picture> pictures = {
        art::panel_face(60, 40, s),
        art::caption_cell(66, 29, {"FULL", "REVERSE"}, art::rgb{200, 160, 0}, art::rgb{7, 7, 7}, art::rgb{90, 90, 90},
                          2, art::font::sans_bold, 9, false),
        art::flag(36, 83, "OFF", {.field = s.red, .caption_colour = s.white, .vertical = true}),
        art::flag(40, 20, "", {.field = s.white, .caption_colour = s.white, .stripe = s.red}),
        art::toggle_switch(20, 40, true, s),
        art::lever(30, 60, 30, s),
        art::lever_knob(40, 30, s.red, "2", s),
        art::push_button(50, 24, s.green, true, "START", s),
        art::disc_lamp(34, 34, 17, 17, 13, s.red, true),
    };
    for (const art::picture& p : pictures) {
        // The rgb buffer holds three bytes per pixel.
        EXPECT_EQ(p.rgb.size(), size_t(p.width) * size_t(p.height) * 3);
        // More than one colour means something was drawn on the picture's ground.
        EXPECT_GT(art::colours_of(p, 1u << 20).size(), 1u);
    }
    // Unsmoothed captions keep a small exact palette for 8-bit files.
    EXPECT_LE(art::colours_of(pictures[1], 256).size(), 4u);
}
