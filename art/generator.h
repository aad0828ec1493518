// The art tool's registry: each module's drawing code registers one function that adds the
// module's pictures by resource id. The tool (generator.cpp) writes them; tests draw them in
// memory through draw_module.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/bmp.h"

namespace art {

struct module_pictures {
    struct entry {
        std::vector<uint8_t> file;  // the BMP file's bytes
        int width;
        int height;
        int bits;
    };
    std::map<int32_t, entry> files;  // resource id -> picture

    // Adds a picture as a 24-bit file (the default), or 8-bit with its own colours, or 1-bit with
    // the key black as index 0 and its one other colour as index 1.
    void add(int32_t id, const picture& p, depth d = depth::bpp24);
    // Adds an 8-bit picture with the given palette.
    void add(int32_t id, const picture& p, const std::vector<rgb>& palette);
};

using module_drawing = void (*)(module_pictures& out);

struct registration {
    registration(const char* module, module_drawing draw);
};

// The modules that have drawings, by name; and one module's pictures (none if it has no drawing).
std::vector<std::string> modules_with_drawings();
std::optional<module_pictures> draw_module(const std::string& module);

// The manifest the tool writes beside the pictures: one line "id width height bits" per picture.
std::string manifest(const module_pictures& pictures);

}  // namespace art

#define ART_MODULE_CONCAT2(a, b) a##b
#define ART_MODULE_CONCAT(a, b) ART_MODULE_CONCAT2(a, b)
// Registers the drawing of a module's pictures: ART_MODULE("fan_speed_a", draw_spool_n1);
#define ART_MODULE(module, draw) \
    static const art::registration ART_MODULE_CONCAT(art_registration_, __LINE__)(module, draw)
