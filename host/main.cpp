// panel_host: loads modules and drives them from the command line.
//   panel_host run <module> [frames]            loads, places and runs the gauge, then kills and
//                                               unloads it
//   panel_host preview --out DIR [--sheet] [modules...]
//                                               writes each module's day and night frame at rest
//                                               values as DIR/<module>_day.png and _night.png
//                                               (default: every built module); --sheet also
//                                               writes DIR/panel.png, all of them on one sheet
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "host/panel_host.h"
#include "host/render.h"
#include "panel_modules.h"

namespace {

int run(int argc, char** argv) {
    host::panel_host h;
    auto* module = h.load(argv[2]);
    auto* gauge = h.place(module);
    int frames = argc > 3 ? std::atoi(argv[3]) : 1;
    for (int i = 0; i < frames; ++i) {
        h.frame();
    }
    h.kill(gauge);
    h.unload(module);
    std::printf("%s: %d frames\n", argv[2], frames);
    return 0;
}

// The sheet's width: the panel's 21 gauges fill four rows of a section about evenly.
constexpr int sheet_width = 2000;

// The host plays the master module: panel and avionics power on; day, then night lighting (and the
// dark-face switch with it). Every variable rests at 0.
int preview(const std::string& out, bool sheet, std::vector<std::string> modules) {
    host::panel_host h;
    if (modules.empty()) {
        for (const char* name : panel_modules) {
            if (std::filesystem::exists(host::panel_host::default_module_dir() + "/" + name + ".so")) {
                modules.push_back(name);
            }
        }
    }
    std::filesystem::create_directories(out);
    if (!h.master_create()) {
        std::fprintf(stderr, "panel_host: cannot create the master block\n");
        return 1;
    }
    std::vector<host::sheet_section> sections{{"Day", {}}, {"Night", {}}};
    for (const std::string& name : modules) {
        h.master_write(offsetof(master_block, panel_power), 1);
        h.master_write(offsetof(master_block, avionics_power), 1);
        h.master_write(offsetof(master_block, night_lighting), 0);
        h.master_write(offsetof(master_block, dark_face), 0);
        auto* module = h.load(name);
        auto* gauge = h.place(module);
        h.frame();
        host::rgba_image day = host::render_gauge(h, gauge);
        host::write_png(day, out + "/" + name + "_day.png");
        h.master_write(offsetof(master_block, night_lighting), 1);
        h.master_write(offsetof(master_block, dark_face), 1);
        h.frame();
        host::rgba_image night = host::render_gauge(h, gauge);
        host::write_png(night, out + "/" + name + "_night.png");
        if (sheet) {
            sections[0].frames.push_back({name, std::move(day)});
            sections[1].frames.push_back({name, std::move(night)});
        }
        h.kill(gauge);
        h.unload(module);
        std::printf("%s/%s_day.png, %s_night.png\n", out.c_str(), name.c_str(), name.c_str());
    }
    if (sheet) {
        host::write_png(host::compose_sheet(sections, sheet_width).image, out + "/panel.png");
        std::printf("%s/panel.png\n", out.c_str());
    }
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: panel_host run <module> [frames]\n"
                 "       panel_host preview --out DIR [--sheet] [modules...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 3 && std::string(argv[1]) == "run") {
            return run(argc, argv);
        }
        if (argc >= 4 && std::string(argv[1]) == "preview" && std::string(argv[2]) == "--out") {
            bool sheet = argc >= 5 && std::string(argv[4]) == "--sheet";
            return preview(argv[3], sheet, std::vector<std::string>(argv + (sheet ? 5 : 4), argv + argc));
        }
        return usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
