/*
 * Keeps a name-keyed table of module drawings and turns each module's pictures into BMP files. A
 * registration adds one drawing per module name. draw_module runs that drawing into a fresh
 * module_pictures, whose add calls encode each picture at its depth and key it by id. manifest
 * then lists the result one line per picture.
 */
#include <sstream>
#include <stdexcept>

#include "art/generator.h"

namespace art {
namespace {
// A function-local static, so the map exists whenever a registration constructor first reaches it.
std::map<std::string, module_drawing>& modules() {
    static std::map<std::string, module_drawing> m;
    return m;
}
}  // namespace

void module_pictures::add(int32_t id, const picture& p, depth d) {
    entry e{{}, p.width, p.height, int(d)};
    switch (d) {
        case depth::bpp24:
            e.file = bmp24(p);
            break;
        case depth::bpp8:
            e.file = bmp8(p);
            break;
        case depth::bpp1: {
            // The 1-bit file takes black as zero and the last non-black colour colours_of gives as
            // one; a picture with no such colour encodes with both as black.
            rgb zero{0, 0, 0};
            rgb one = zero;
            for (const rgb& c : colours_of(p, 2)) {
                if (!(c == zero)) {
                    one = c;
                }
            }
            e.file = bmp1(p, zero, one);
            break;
        }
    }
    // Ids are unique per module: a second add with the same id throws and leaves the first entry
    // in place.
    if (!files.emplace(id, std::move(e)).second) {
        throw std::runtime_error("art: picture " + std::to_string(id) + " added twice");
    }
}

void module_pictures::add(int32_t id, const picture& p, const std::vector<rgb>& palette) {
    entry e{bmp8(p, palette), p.width, p.height, 8};
    if (!files.emplace(id, std::move(e)).second) {
        throw std::runtime_error("art: picture " + std::to_string(id) + " added twice");
    }
}

registration::registration(const char* module, module_drawing draw) {
    if (!modules().emplace(module, draw).second) {
        throw std::logic_error(std::string("art: two drawings for module ") + module);
    }
}

std::vector<std::string> modules_with_drawings() {
    std::vector<std::string> out;
    for (const auto& [name, draw] : modules()) {
        out.push_back(name);
    }
    return out;
}

std::optional<module_pictures> draw_module(const std::string& module) {
    auto it = modules().find(module);
    if (it == modules().end()) {
        return std::nullopt;
    }
    module_pictures pictures;
    it->second(pictures);
    return pictures;
}

std::string manifest(const module_pictures& pictures) {
    std::ostringstream out;
    // Lines come out in ascending id order, as std::map iterates.
    for (const auto& [id, e] : pictures.files) {
        out << id << ' ' << e.width << ' ' << e.height << ' ' << e.bits << '\n';
    }
    return out.str();
}

}  // namespace art
