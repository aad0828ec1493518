// panel_art <module> <folder> [--png]: draws the module's pictures into the folder as <id>.bmp and writes
// resources.rc, the resource script that embeds them, and pictures.txt, the manifest (id, width,
// height, bits per pixel) that the resource test reads. Files whose bytes are unchanged are left
// alone, so an unchanged picture does not rebuild its module. --png also writes <id>.png, to look at.
#include "art/generator.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "art/kit.h"

namespace {
void write_if_changed(const std::filesystem::path& path, const std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) {
            return;
        }
    }
    in.close();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
}  // namespace

int main(int argc, char** argv) {
    bool png = argc == 4 && std::string(argv[3]) == "--png";
    if (argc != 3 && !png) {
        std::fprintf(stderr, "usage: panel_art <module> <folder> [--png]\n");
        return 2;
    }
    try {
        std::filesystem::path folder = std::filesystem::absolute(argv[2]);
        std::filesystem::create_directories(folder);
        std::optional<art::module_pictures> pictures = art::draw_module(argv[1]);
        if (!pictures) {
            // The module builds without pictures; the resource check over every module fails on it.
            std::fprintf(stderr, "panel_art: warning: no drawing for module %s\n", argv[1]);
            pictures.emplace();
        }
        // Pictures of an earlier drawing that the module no longer has are removed.
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (file.path().extension() == ".bmp") {
                std::string stem = file.path().stem().string();
                bool kept = false;
                for (const auto& [id, e] : pictures->files) {
                    kept = kept || stem == std::to_string(id);
                }
                if (!kept) {
                    std::filesystem::remove(file.path());
                }
            }
        }
        std::ostringstream rc;
        for (const auto& [id, e] : pictures->files) {
            std::filesystem::path file = folder / (std::to_string(id) + ".bmp");
            write_if_changed(file, std::string(e.file.begin(), e.file.end()));
            rc << id << " BITMAP \"" << file.generic_string() << "\"\n";
            if (png) {
                art::write_png(art::read_bmp(e.file), (folder / (std::to_string(id) + ".png")).string());
            }
        }
        write_if_changed(folder / "pictures.txt", art::manifest(*pictures));
        write_if_changed(folder / "resources.rc", rc.str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "panel_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
