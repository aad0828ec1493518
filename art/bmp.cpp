#include "art/bmp.h"

namespace art {

picture::picture(int w, int h, uint8_t r, uint8_t g, uint8_t b) : width(w), height(h), rgb(size_t(w) * h * 3) {
    fill_rect(0, 0, w, h, r, g, b);
}

void picture::set(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    size_t at = (size_t(y) * width + x) * 3;
    rgb[at] = r;
    rgb[at + 1] = g;
    rgb[at + 2] = b;
}

void picture::fill_rect(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            set(i, j, r, g, b);
        }
    }
}

namespace {
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(uint8_t(v >> (8 * i)));
    }
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
}  // namespace

std::vector<uint8_t> bmp24(const picture& p) {
    uint32_t row = (uint32_t(p.width) * 3 + 3) & ~3u;
    uint32_t data = row * uint32_t(p.height);
    std::vector<uint8_t> out;
    out.reserve(54 + data);
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + data);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, uint32_t(p.width));
    put32(out, uint32_t(p.height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, data);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) {
            size_t at = (size_t(y) * p.width + x) * 3;
            out.push_back(p.rgb[at + 2]);
            out.push_back(p.rgb[at + 1]);
            out.push_back(p.rgb[at]);
        }
        for (uint32_t pad = uint32_t(p.width) * 3; pad < row; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

}  // namespace art
