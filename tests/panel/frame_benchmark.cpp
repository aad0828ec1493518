// Frame benchmark: every shipped module placed at once, driven for a number of frames with
// moving readings. Reports the time of one whole-panel frame; asserts nothing.
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "host/panel_host.h"

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 2000;
    std::vector<std::string> modules;
    std::istringstream list(PANEL_SHIPPED_LIST);
    for (std::string name; std::getline(list, name, ',');) {
        if (!name.empty()) {
            modules.push_back(name);
        }
    }
    host::panel_host h;
    h.master_create();
    std::vector<host::placed_gauge*> gauges;
    for (const auto& name : modules) {
        gauges.push_back(h.place(h.load(name)));
    }
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        for (int32_t token = 0; token < 400; token += 7) {
            h.set_f64(token, (i % 100) * 170.0);
        }
        h.frame();
    }
    auto elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    std::printf("frame benchmark: %zu modules, %d frames, %.1f us per panel frame (host included)\n", modules.size(),
                frames, frames > 0 ? elapsed / frames : 0.0);
    for (auto* g : gauges) {
        h.kill(g);
    }
    return 0;
}
