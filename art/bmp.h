// Pictures as the modules carry them: BMP files, 24-bit by default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// An RGB picture, rows from the top.
struct picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3, red first

    picture() = default;
    picture(int w, int h, uint8_t r = 0, uint8_t g = 0, uint8_t b = 0);
    void set(int x, int y, uint8_t r, uint8_t g, uint8_t b);
    void fill_rect(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b);
};

// The bytes of a 24-bit bottom-up BMP file of the picture.
std::vector<uint8_t> bmp24(const picture& p);

}  // namespace art
