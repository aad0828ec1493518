// panel_host: loads modules and drives them from the command line.
//   panel_host run <module> [frames]   loads, places and runs the gauge, then kills and unloads it
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "host/panel_host.h"

int main(int argc, char** argv) {
    if (argc < 3 || std::string(argv[1]) != "run") {
        std::fprintf(stderr, "usage: panel_host run <module> [frames]\n");
        return 2;
    }
    try {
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
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
