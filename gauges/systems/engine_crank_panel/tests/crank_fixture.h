// An engine-start panel placed on a fresh stand-in host, with helpers to click its controls, read
// what its elements show and the key events it raised, and (on Linux) count the clicks that
// reached DirectSound.
//
// The panel loads its click from ".\Sound\clack2.wav" relative to the working folder: the panel
// is placed with the working folder where the build writes Sound\ (or, for the missing-file
// cases, a folder without it), so the real creation path runs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "framework/master_block.h"
#include "gauges/systems/engine_crank_panel/engine_crank_panel_layout.h"
#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace crank {

using namespace engine_crank_panel_layout;
using kit::raised;
using kit::times;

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

class panel : public kit::bench {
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
            EXPECT_TRUE(create_block());
            for (int engine = 0; engine < engine_count; ++engine) {
                permit(engine, 0);
            }
        }
        place("engine_crank_panel");
    }
    ~panel() {
        kill_if_live();
    }

    void click_start(int engine) {
        EXPECT_TRUE(click(start_box[engine]));
    }
    void toggle_ignition() {
        EXPECT_TRUE(click(toggle_box));
    }

    void permit(int engine, int32_t value) {
        write_word(offsetof(master_block, start_permit) + 4 * engine, value);
    }
    void core_speed(int engine, double value) {
        host_.set_f64(core_speed_token[engine], value);
    }
    void start_continue(double value) {
        host_.set_f64(start_continue_token, value);
    }

    bool pushed(int engine) const {
        return visible(first_button_element + engine);
    }
};

#if !defined(_WIN32)
// Clicks that reached the sound since the call log was last cleared: starts of a stopped click and
// restarts of one still sounding. Lets the click end afterwards, so the next one starts anew.
inline int clicks_heard() {
    int n =
        kit::logged_calls("IDirectSoundBuffer::Play(") + kit::logged_calls("IDirectSoundBuffer::SetCurrentPosition(0)");
    stand_in::let_sounds_end();
    stand_in::clear_call_log();
    return n;
}
#endif

}  // namespace crank
