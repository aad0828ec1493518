// The art tool's registry: each module's drawing code registers one function that adds the
// module's pictures by resource id.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "art/bmp.h"

namespace art {

struct module_pictures {
    std::map<int32_t, std::vector<uint8_t>> files;  // resource id -> BMP file bytes
    void add(int32_t id, const picture& p) { files[id] = bmp24(p); }
};

using module_drawing = void (*)(module_pictures& out);

struct registration {
    registration(const char* module, module_drawing draw);
};

}  // namespace art

#define ART_MODULE_CONCAT2(a, b) a##b
#define ART_MODULE_CONCAT(a, b) ART_MODULE_CONCAT2(a, b)
// Registers the drawing of a module's pictures: ART_MODULE("fan_speed_a", draw_spool_n1);
#define ART_MODULE(module, draw) \
    static const art::registration ART_MODULE_CONCAT(art_registration_, __LINE__)(module, draw)
