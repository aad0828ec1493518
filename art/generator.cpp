// panel_art <module> <folder>: draws the module's pictures into the folder as <id>.bmp and writes
// resources.rc, the resource script that embeds them. Files whose bytes are unchanged are left
// alone, so an unchanged picture does not rebuild its module.
#include "art/generator.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace art {
namespace {
std::map<std::string, module_drawing>& modules() {
    static std::map<std::string, module_drawing> m;
    return m;
}

void write_if_changed(const std::filesystem::path& path, const std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) {
            return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
}  // namespace

registration::registration(const char* module, module_drawing draw) {
    modules()[module] = draw;
}

}  // namespace art

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: panel_art <module> <folder>\n");
        return 2;
    }
    auto it = art::modules().find(argv[1]);
    try {
        std::filesystem::path folder = std::filesystem::absolute(argv[2]);
        std::filesystem::create_directories(folder);
        art::module_pictures pictures;
        if (it != art::modules().end()) {
            it->second(pictures);
        } else {
            // The module builds without pictures; the resource check over every module fails on it.
            std::fprintf(stderr, "panel_art: warning: no drawing for module %s\n", argv[1]);
        }
        std::ostringstream rc;
        for (const auto& [id, bytes] : pictures.files) {
            std::filesystem::path file = folder / (std::to_string(id) + ".bmp");
            art::write_if_changed(file, std::string(bytes.begin(), bytes.end()));
            rc << id << " BITMAP \"" << file.generic_string() << "\"\n";
        }
        art::write_if_changed(folder / "resources.rc", rc.str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "panel_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
