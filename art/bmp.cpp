/*
 * Keeps a top-down RGB picture and turns it into BMP files and back. Each writer builds the
 * 54-byte file and info header plus any palette, then appends rows bottom row first, each padded
 * to a multiple of 4 bytes. The 24-bit writer stores pixels as blue, green, red, and the 8-bit and
 * 1-bit writers replace each pixel with its palette index. The reader checks the header, loads the
 * palette, honours a negative (top-down) height, and fills a picture through set.
 */
#include "art/bmp.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace art {

// The buffer size is computed in size_t, so a large w * h does not overflow int; every pixel then
// starts as the given colour.
picture::picture(int w, int h, uint8_t r, uint8_t g, uint8_t b) : width(w), height(h), rgb(size_t(w) * h * 3) {
    fill_rect(0, 0, w, h, r, g, b);
}

void picture::set(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    // Writes outside the picture are dropped, so shapes and rectangles may run past any edge.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    // Row-major, 3 bytes per pixel: in a picture 10 wide, (2, 1) starts at byte (10 + 2) * 3 = 36.
    size_t at = (size_t(y) * width + x) * 3;
    rgb[at] = r;
    rgb[at + 1] = g;
    rgb[at + 2] = b;
}

art::rgb picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {};
    }
    size_t i = (size_t(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

// Clipping comes from set; a zero or negative w or h draws nothing.
void picture::fill_rect(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            set(i, j, r, g, b);
        }
    }
}

namespace {
void put32(std::vector<uint8_t>& out, uint32_t v) {
    // Little-endian, low byte first: 1078 is written as 0x36, 0x04, 0, 0.
    for (int i = 0; i < 4; ++i) {
        out.push_back(uint8_t(v >> (8 * i)));
    }
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

uint32_t row_bytes(int width, int bits) {
    // Bits per row rounded up to whole 32-bit words: 10 pixels at 24 bits give (240 + 31) / 32 = 8
    // words, 32 bytes; 10 pixels at 1 bit give 4 bytes.
    return ((uint32_t(width) * uint32_t(bits) + 31) / 32) * 4;
}

// File header and BITMAPINFOHEADER, then the palette.
std::vector<uint8_t> header(const picture& p, int bits, const std::vector<rgb>& palette) {
    // A 14-byte file header and a 40-byte info header, then 4 bytes per palette colour: 256
    // colours put the pixels at 1078.
    uint32_t offset = 54 + 4 * uint32_t(palette.size());
    uint32_t data = row_bytes(p.width, bits) * uint32_t(p.height);
    std::vector<uint8_t> out;
    out.reserve(offset + data);
    out.push_back('B');
    out.push_back('M');
    // File size, reserved, pixel offset; then header size, width, a positive height (rows stored
    // bottom-up), one plane, bits, compression 0 (none), image size, two resolution fields,
    // colours used and important colours (0).
    put32(out, offset + data);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, uint32_t(p.width));
    put32(out, uint32_t(p.height));
    put16(out, 1);
    put16(out, uint16_t(bits));
    put32(out, 0);
    put32(out, data);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, uint32_t(palette.size()));
    put32(out, 0);
    for (const rgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> indexed(const picture& p, const std::vector<rgb>& palette, int bits) {
    // The palette must hold between 1 and 2^bits colours, so a 1-bit file takes at most two.
    if (palette.empty() || palette.size() > (size_t(1) << bits)) {
        throw std::runtime_error("bmp: palette of " + std::to_string(palette.size()) + " colours for " +
                                 std::to_string(bits) + "-bit");
    }
    std::vector<uint8_t> out = header(p, bits, palette);
    uint32_t row = row_bytes(p.width, bits);
    for (int y = p.height - 1; y >= 0; --y) {
        // Each line starts zeroed, so the row padding and the unset 1-bit positions stay 0.
        std::vector<uint8_t> line(row, 0);
        for (int x = 0; x < p.width; ++x) {
            rgb c = p.at(x, y);
            size_t index = 0;
            // Linear search, and the first equal entry wins, so a duplicated palette colour only
            // ever uses its first index.
            while (index < palette.size() && !(palette[index] == c)) {
                ++index;
            }
            if (index == palette.size()) {
                throw std::runtime_error("bmp: a pixel's colour is not in the palette");
            }
            if (bits == 8) {
                line[size_t(x)] = uint8_t(index);
            } else {
                // Eight pixels per byte, leftmost in the high bit: x = 10 sets bit 5 of byte 1.
                line[size_t(x) / 8] |= uint8_t(index << (7 - x % 8));
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

uint32_t get32(const std::vector<uint8_t>& f, size_t at) {
    // Reads are bounds-checked, so a truncated header throws instead of reading past the vector.
    if (at + 4 > f.size()) {
        throw std::runtime_error("bmp: file too short");
    }
    return uint32_t(f[at]) | uint32_t(f[at + 1]) << 8 | uint32_t(f[at + 2]) << 16 | uint32_t(f[at + 3]) << 24;
}
uint16_t get16(const std::vector<uint8_t>& f, size_t at) {
    if (at + 2 > f.size()) {
        throw std::runtime_error("bmp: file too short");
    }
    return uint16_t(f[at] | f[at + 1] << 8);
}
}  // namespace

std::vector<uint8_t> bmp24(const picture& p) {
    std::vector<uint8_t> out = header(p, 24, {});
    uint32_t row = row_bytes(p.width, 24);
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) {
            size_t at = (size_t(y) * p.width + x) * 3;
            out.push_back(p.rgb[at + 2]);
            out.push_back(p.rgb[at + 1]);
            out.push_back(p.rgb[at]);
        }
        // Pads each row with zeros up to row_bytes: 10 pixels take 30 bytes, then 2 padding bytes.
        for (uint32_t pad = uint32_t(p.width) * 3; pad < row; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

// Scans from the top left, row by row, so colours appear in first-seen order; a new colour after
// `limit` have been found throws, and the lookup costs one comparison per known colour per pixel.
std::vector<rgb> colours_of(const picture& p, size_t limit) {
    std::vector<rgb> out;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            rgb c = p.at(x, y);
            bool known = false;
            for (const rgb& k : out) {
                if (k == c) {
                    known = true;
                    break;
                }
            }
            if (!known) {
                if (out.size() == limit) {
                    throw std::runtime_error("bmp: more than " + std::to_string(limit) + " colours");
                }
                out.push_back(c);
            }
        }
    }
    return out;
}

std::vector<uint8_t> bmp8(const picture& p, const std::vector<rgb>& palette) {
    return indexed(p, palette, 8);
}
std::vector<uint8_t> bmp8(const picture& p) {
    // The palette is the picture's own colours, so a picture with more than 256 colours throws in
    // colours_of.
    return indexed(p, colours_of(p), 8);
}
std::vector<uint8_t> bmp1(const picture& p, rgb zero, rgb one) {
    return indexed(p, {zero, one}, 1);
}

bmp_info read_bmp_info(const std::vector<uint8_t>& f) {
    if (f.size() < 54 || f[0] != 'B' || f[1] != 'M') {
        throw std::runtime_error("bmp: not a BMP file");
    }
    bmp_info info;
    info.width = int32_t(get32(f, 18));
    int32_t h = int32_t(get32(f, 22));
    // A negative height marks a top-down file; the size is kept positive here, and read_bmp checks
    // the sign again.
    info.height = h < 0 ? -h : h;
    info.bits = get16(f, 28);
    return info;
}

picture read_bmp(const std::vector<uint8_t>& f) {
    bmp_info info = read_bmp_info(f);
    // The palette follows the 14-byte file header and an info header of whatever size the file
    // declares.
    uint32_t header_size = get32(f, 14);
    uint32_t compression = get32(f, 30);
    uint32_t offset = get32(f, 10);
    if (compression != 0 || (info.bits != 24 && info.bits != 8 && info.bits != 1) || info.width <= 0) {
        throw std::runtime_error("bmp: only uncompressed 1, 8 and 24-bit files are read");
    }
    bool top_down = int32_t(get32(f, 22)) < 0;
    std::vector<rgb> palette;
    if (info.bits != 24) {
        uint32_t count = get32(f, 46);
        // A colours-used field of 0 means a full palette of 2^bits entries.
        if (count == 0) {
            count = 1u << info.bits;
        }
        for (uint32_t i = 0; i < count; ++i) {
            size_t at = 14 + header_size + 4 * i;
            if (at + 3 > f.size()) {
                throw std::runtime_error("bmp: palette past the end");
            }
            palette.push_back(rgb{f[at + 2], f[at + 1], f[at]});
        }
    }
    uint32_t row = row_bytes(info.width, info.bits);
    // Every row must lie inside the file, computed in size_t so the product cannot wrap.
    if (size_t(offset) + size_t(row) * size_t(info.height) > f.size()) {
        throw std::runtime_error("bmp: pixels past the end");
    }
    picture p(info.width, info.height);
    for (int y = 0; y < info.height; ++y) {
        // Bottom-up files store the picture's last row first, so picture row y comes from file row
        // height - 1 - y.
        const uint8_t* line = f.data() + offset + size_t(row) * size_t(top_down ? y : info.height - 1 - y);
        for (int x = 0; x < info.width; ++x) {
            if (info.bits == 24) {
                p.set(x, y, line[3 * x + 2], line[3 * x + 1], line[3 * x]);
                continue;
            }
            size_t index = info.bits == 8 ? line[x] : (line[x / 8] >> (7 - x % 8)) & 1;
            // A pixel may name an index past a short palette; that throws rather than reading
            // outside it.
            if (index >= palette.size()) {
                throw std::runtime_error("bmp: palette index out of range");
            }
            p.set(x, y, palette[index]);
        }
    }
    return p;
}

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace art
