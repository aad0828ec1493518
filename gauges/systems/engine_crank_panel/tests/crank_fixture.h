// An engine-start panel placed on a fresh stand-in host, with helpers to click its controls, read
// what its elements show and the key events it raised, and (on Linux) count the clicks that
// reached DirectSound.
//
// The panel loads its click from ".\Sound\clack2.wav" relative to the working folder: the panel
// is placed with the working folder where the build writes Sound\ (or, for the missing-file
// cases, a folder without it), so the real creation path runs.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/master_block.h"
#include "gauges/systems/engine_crank_panel/engine_crank_panel_layout.h"
#include "host/panel_host.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace crank {

using namespace engine_crank_panel_layout;
using raised = std::vector<std::pair<uint32_t, int32_t>>;

// Elements in drawing order.
enum element_index {
    face_element = 0,
    stby_element = 1,
    auto_element = 2,
    toggle_element = 3,
    first_button_element = 4,  // START 1 pushed in; engines 2 to 4 follow
};

// The folder whose Sound\ holds clack2.wav, and one without it.
inline const char* sound_home = CRANK_SOUND_HOME;
inline const char* no_sound_home = CRANK_NO_SOUND_HOME;

#if !defined(_WIN32)
// Linux tests run on a set clock; this is the second they start at.
constexpr int64_t clock_start = 1700000000;
#endif

class panel {
 public:
    // with_block: the host, as the master module, creates the block before the panel's first
    // initialize and clears every start permission. On Linux the clock stands at clock_start and
    // the stand-in's call log and message boxes start empty.
    explicit panel(bool with_block, const char* working_folder = sound_home) {
        std::filesystem::current_path(working_folder);
#if !defined(_WIN32)
        stand_in::set_wall_clock(clock_start);
        stand_in::clear_call_log();
        stand_in::clear_message_boxes();
#endif
        if (with_block) {
            EXPECT_TRUE(h.master_create());
            for (int engine = 0; engine < engine_count; ++engine) {
                permit(engine, 0);
            }
        }
        module = h.load("engine_crank_panel");
        gauge = h.place(module);
    }
    ~panel() {
        if (live) {
            h.kill(gauge);
        }
    }
    panel(const panel&) = delete;
    panel& operator=(const panel&) = delete;

    void kill() {
        h.kill(gauge);
        live = false;
    }
    // A new install and initialize in the same module load.
    void place_again() {
        h.install(gauge, 0);
        h.initialize(gauge);
        live = true;
    }

    void update() {
        h.frame();
    }
    void click(box b) {
        EXPECT_TRUE(h.click(gauge, b.x + b.width / 2, b.y + b.height / 2));
    }
    void click_start(int engine) {
        click(start_box[engine]);
    }
    void toggle_ignition() {
        click(toggle_box);
    }

    void permit(int engine, int32_t value) {
        h.master_write(static_cast<uint32_t>(offsetof(master_block, start_permit) + 4 * engine), value);
    }
    void core_speed(int engine, double value) {
        h.set_f64(core_speed_token[engine], value);
    }
    void start_continue(double value) {
        h.set_f64(start_continue_token, value);
    }

    element_header* element(int index) const {
        return host::panel_host::tree(host::panel_host::roots(h.header(module))[0]).at(static_cast<size_t>(index));
    }
    bool pushed(int engine) const {
        return !host::panel_host::hidden(element(first_button_element + engine));
    }
    // The picture index the last update gave an icon.
    double picture(int index) const {
        const host::element_values* v = h.values(element(index));
        EXPECT_NE(v, nullptr);
        return v != nullptr ? v->values[0] : -1.0;
    }

    raised events() const {
        raised out;
        for (const host::key_event& e : h.key_events()) {
            out.emplace_back(e.id, e.value);
        }
        return out;
    }
    // The events raised since the last call.
    raised take_events() {
        raised out = events();
        h.clear_key_events();
        return out;
    }

    host::panel_host h;
    host::loaded_module* module = nullptr;
    host::placed_gauge* gauge = nullptr;

 private:
    bool live = true;
};

inline raised times(raised one, int n) {
    raised out;
    for (int i = 0; i < n; ++i) {
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

#if !defined(_WIN32)
inline int count_calls(const std::string& prefix) {
    int n = 0;
    for (const std::string& entry : stand_in::call_log()) {
        if (entry.rfind(prefix, 0) == 0) {
            ++n;
        }
    }
    return n;
}

// Clicks that reached the sound since the call log was last cleared: starts of a stopped click and
// restarts of one still sounding. Lets the click end afterwards, so the next one starts anew.
inline int clicks_heard() {
    int n = count_calls("IDirectSoundBuffer::Play(") + count_calls("IDirectSoundBuffer::SetCurrentPosition(0)");
    stand_in::let_sounds_end();
    stand_in::clear_call_log();
    return n;
}
#endif

}  // namespace crank
