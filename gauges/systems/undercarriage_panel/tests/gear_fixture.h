// The landing-gear panel placed on a fresh stand-in host, with its working folder where the build
// writes Sound\ (so the real ".\Sound\gearwarn.wav" is loaded), or a folder without it; helpers to
// click its zones, set the simulator's gear variables, read the lever and the lamps, and (on Linux)
// count what reached DirectSound.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gauges/systems/undercarriage_panel/undercarriage_panel_layout.h"
#include "host/panel_host.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace gear {

using namespace undercarriage_panel_layout;
using raised = std::vector<std::pair<uint32_t, int32_t>>;

inline const char* sound_home = GEAR_SOUND_HOME;
inline const char* no_sound_home = GEAR_NO_SOUND_HOME;

// Elements in drawing order.
enum element_index {
    face_element = 0,
    dark_face_element = 1,
    knob_element = 2,
    red_knob_element = 3,
    gear_element = 4,
    gear_open_element = 5,
    gear_closed_element = 6,
};

// What a lamp shows: hidden, or lit green or red.
enum class lamp { hidden, green, red };

class panel : public ::testing::Test {
 protected:
    // Places the gauge with the legs (and the handle) at `legs` and the on-ground flag as given:
    // the first initialize takes the lever from the first leg.
    void place(double legs, double ground, const char* working_folder = sound_home) {
        std::filesystem::current_path(working_folder);
#if !defined(_WIN32)
        stand_in::clear_call_log();
        stand_in::clear_message_boxes();
#endif
        for (int32_t t : leg_tokens) {
            h.set_f64(t, legs);
        }
        h.set_f64(handle_token, legs);
        h.set_f64(on_ground_token, ground);
        module = h.load("undercarriage_panel");
        gauge = h.place(module);
    }

    // Kills the gauge and unloads the module, then places it afresh.
    void reload(double legs, double ground, const char* working_folder = sound_home) {
        if (live) {
            h.kill(gauge);
        }
        h.unload(module);
        live = true;
        place(legs, ground, working_folder);
    }

    void TearDown() override {
        if (gauge != nullptr && live) {
            h.kill(gauge);
        }
    }

    void kill() {
        h.kill(gauge);
        live = false;
    }
    void place_again() {
        h.install(gauge, 0);
        h.initialize(gauge);
        live = true;
    }

    void update() {
        h.update(gauge);
    }
    void updates(int n) {
        for (int i = 0; i < n; ++i) {
            update();
        }
    }
    bool click(box b) {
        return h.click(gauge, b.x + b.width / 2, b.y + b.height / 2);
    }
    void click_up() {
        EXPECT_TRUE(click(up_zone));
    }
    void click_off() {
        EXPECT_TRUE(click(off_zone));
    }
    void click_down() {
        EXPECT_TRUE(click(down_zone));
    }

    void handle(double v) {
        h.set_f64(handle_token, v);
    }
    void ground(double v) {
        h.set_f64(on_ground_token, v);
    }
    void legs(double a, double b, double c) {
        h.set_f64(leg_tokens[0], a);
        h.set_f64(leg_tokens[1], b);
        h.set_f64(leg_tokens[2], c);
    }

    element_header* element(int index) const {
        return host::panel_host::tree(host::panel_host::roots(h.header(module))[0]).at(static_cast<size_t>(index));
    }
    bool shown(int index) const {
        return !host::panel_host::hidden(element(index));
    }
    // The lever value the knobs were last given (their Y value).
    double lever() const {
        return h.values(element(knob_element))->values[1];
    }
    double red_lever() const {
        return h.values(element(red_knob_element))->values[1];
    }
    bool red_knob() const {
        return shown(red_knob_element);
    }
    lamp lamp_at(int index) const {
        if (!shown(index)) {
            return lamp::hidden;
        }
        return h.values(element(index))->values[0] == 0.0 ? lamp::green : lamp::red;
    }
    // GEAR OPEN, GEAR CLOSED and GEAR, in that order.
    std::vector<lamp> lamps() const {
        return {lamp_at(gear_open_element), lamp_at(gear_closed_element), lamp_at(gear_element)};
    }

    raised events() const {
        raised out;
        for (const host::key_event& e : h.key_events()) {
            out.emplace_back(e.id, e.value);
        }
        return out;
    }

#if !defined(_WIN32)
    static int logged(const std::string& entry) {
        int n = 0;
        for (const std::string& e : stand_in::call_log()) {
            n += e == entry ? 1 : 0;
        }
        return n;
    }
    // Each sound_play asks the buffer's status first: started when silent, moved back to its start
    // while it still sounds.
    static int plays() {
        int n = 0;
        for (const std::string& e : stand_in::call_log()) {
            n += e.rfind("IDirectSoundBuffer::GetStatus", 0) == 0 ? 1 : 0;
        }
        return n;
    }
    static bool sounding() {
        auto b = stand_in::last_sound_buffer();
        return b.has_value() && b->playing;
    }
    static int stops() {
        return logged("IDirectSoundBuffer::Stop()");
    }
#endif

    host::panel_host h;
    host::loaded_module* module = nullptr;
    host::placed_gauge* gauge = nullptr;
    bool live = true;
};

}  // namespace gear
