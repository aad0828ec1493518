// Linux: a module's pictures as the art tool draws them, read back by resource id.
#pragma once

#include <cstdint>

#include "art/generator.h"

namespace kit {

inline art::picture picture_of(const art::module_pictures& m, int32_t id) {
    return art::read_bmp(m.files.at(id).file);
}

}  // namespace kit
