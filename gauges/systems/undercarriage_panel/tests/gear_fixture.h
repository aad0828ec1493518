// The landing-gear panel placed on a fresh stand-in host, with its working folder where the build
// writes Sound\ (so the real ".\Sound\gearwarn.wav" is loaded), or a folder without it; helpers to
// click its zones, set the simulator's gear variables, read the lever and the lamps, and (on Linux)
// count what reached DirectSound.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gauges/systems/undercarriage_panel/undercarriage_panel_layout.h"
#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace gear {

using namespace undercarriage_panel_layout;
using kit::raised;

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

class panel : public kit::gauge_test {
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
            host_.set_f64(t, legs);
        }
        host_.set_f64(handle_token, legs);
        host_.set_f64(on_ground_token, ground);
        gauge_test::place("undercarriage_panel");
    }

    // Kills the gauge and unloads the module, then places it afresh.
    void reload(double legs, double ground, const char* working_folder = sound_home) {
        kill_if_live();
        host_.unload(module_);
        place(legs, ground, working_folder);
    }

    // Places the gauge, or reloads it if this test has placed it already.
    void reload_or_place(double legs, double ground) {
        if (module_ == nullptr) {
            place(legs, ground);
        } else {
            reload(legs, ground);
        }
    }

    void TearDown() override {
        kill_if_live();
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
        host_.set_f64(handle_token, v);
    }
    void ground(double v) {
        host_.set_f64(on_ground_token, v);
    }
    void legs(double a, double b, double c) {
        host_.set_f64(leg_tokens[0], a);
        host_.set_f64(leg_tokens[1], b);
        host_.set_f64(leg_tokens[2], c);
    }

    // The lever value the knobs were last given (their Y value).
    double lever() const {
        return value(knob_element, 1);
    }
    double red_lever() const {
        return value(red_knob_element, 1);
    }
    bool red_knob() const {
        return visible(red_knob_element);
    }
    lamp lamp_at(int index) const {
        if (!visible(index)) {
            return lamp::hidden;
        }
        return value(index) == 0.0 ? lamp::green : lamp::red;
    }
    // GEAR OPEN, GEAR CLOSED and GEAR, in that order.
    std::vector<lamp> lamps() const {
        return {lamp_at(gear_open_element), lamp_at(gear_closed_element), lamp_at(gear_element)};
    }

#if !defined(_WIN32)
    // Each sound_play asks the buffer's status first: started when silent, moved back to its start
    // while it still sounds.
    static int plays() {
        return kit::logged_calls("IDirectSoundBuffer::GetStatus");
    }
    static bool sounding() {
        auto b = stand_in::last_sound_buffer();
        return b.has_value() && b->playing;
    }
    static int stops() {
        return kit::logged_calls("IDirectSoundBuffer::Stop()");
    }
#endif
};

}  // namespace gear
