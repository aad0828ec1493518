// Pictures as the modules carry them: BMP files, 24-bit by default, 8-bit with a palette or 1-bit
// where a picture must be. The reader takes back what the writers write (and the bottom-up or
// top-down 1, 8 and 24-bit files in general); the Linux host draws from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const rgb&, const rgb&) = default;
};

// An RGB picture, rows from the top.
struct picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3, red first

    picture() = default;
    picture(int w, int h, uint8_t r = 0, uint8_t g = 0, uint8_t b = 0);
    void set(int x, int y, uint8_t r, uint8_t g, uint8_t b);
    void set(int x, int y, art::rgb c) { set(x, y, c.r, c.g, c.b); }
    art::rgb at(int x, int y) const;  // (0, 0, 0) outside
    void fill_rect(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b);
    friend bool operator==(const picture&, const picture&) = default;
};

// Bits per pixel of a file.
enum class depth { bpp24 = 24, bpp8 = 8, bpp1 = 1 };

// The bytes of a bottom-up BMP file of the picture.
std::vector<uint8_t> bmp24(const picture& p);
// 8-bit with the given palette (at most 256 colours); every pixel must be a palette colour.
std::vector<uint8_t> bmp8(const picture& p, const std::vector<rgb>& palette);
// 8-bit with the picture's own colours, in order of first appearance from the top left.
std::vector<uint8_t> bmp8(const picture& p);
// 1-bit: pixels equal to `zero` are index 0, all others must equal `one`.
std::vector<uint8_t> bmp1(const picture& p, rgb zero, rgb one);
// The colours of a picture in order of first appearance (throws past `limit`).
std::vector<rgb> colours_of(const picture& p, size_t limit = 256);

// What a BMP file holds (throws std::runtime_error on what it cannot read).
struct bmp_info {
    int width = 0;
    int height = 0;
    int bits = 0;
};
bmp_info read_bmp_info(const std::vector<uint8_t>& file);
picture read_bmp(const std::vector<uint8_t>& file);
std::vector<uint8_t> read_file(const std::string& path);

}  // namespace art
