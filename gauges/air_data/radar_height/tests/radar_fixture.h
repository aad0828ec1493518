// A radio altimeter on a fresh stand-in host, in the test executable's own working folder, with
// helpers to write its settings file and read its elements.
#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/kit/gauge_test.h"
#include "tests/kit/record_checks.h"
#include "tests/kit/working_folder.h"

// Elements in drawing order.
enum radar_element {
    dial_day = 0,
    dial_night = 1,
    index_day = 2,
    index_night = 3,
    needle_day = 4,
    needle_night = 5,
    flag_day = 6,
    flag_night = 7,
    dh_lamp_icon = 8,
};

constexpr int32_t ground_elevation_token = 2;
constexpr int32_t instrument_off_token = 279;
constexpr int32_t on_ground_token = 60;
constexpr int32_t altitude_token = 73;

// The knob's zones: the left one turns the setting down, the right one up.
constexpr int32_t knob_down_x = 255, knob_up_x = 285, knob_y = 270;

// The settings file, below the working folder.
inline std::filesystem::path settings_file() {
    return std::filesystem::current_path() / "gauges" / "height_unit.dat";
}

inline void write_settings_bytes(const std::string& bytes) {
    std::ofstream out(settings_file(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void write_settings(int32_t feet) {
    uint32_t w = static_cast<uint32_t>(feet);
    std::string bytes = {static_cast<char>(w & 0xFF), static_cast<char>((w >> 8) & 0xFF),
                         static_cast<char>((w >> 16) & 0xFF), static_cast<char>((w >> 24) & 0xFF)};
    write_settings_bytes(bytes);
}

inline std::optional<std::string> settings_bytes() {
    std::ifstream in(settings_file(), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An altitude in metres whose height comes out as exactly `feet` over ground elevation 0, found
// among the neighbours of feet / 3.28084 (0 when none is exact).
inline double metres_for(double feet) {
    double m = feet / 3.28084;
    for (int i = 0; i < 64; ++i) {
        if (m * 3.28084 == feet) {
            return m;
        }
        m = std::nextafter(m, m * 3.28084 < feet ? 1e9 : -1e9);
    }
    return 0.0;
}

class radar : public kit::gauge_test {
 protected:
    // Places the gauge; the settings file holds `file_value` first, or is absent.
    void start(std::optional<int32_t> file_value = std::nullopt) {
        std::filesystem::remove(settings_file());
        if (file_value) {
            write_settings(*file_value);
        }
        place("radar_height");
    }

    // One update at about a height: altitude in metres over ground elevation 0, on_ground 0,
    // instrument on.
    void update_at_feet(double feet) {
        host_.set_f64(altitude_token, feet / 3.28084);
        host_.set_f64(ground_elevation_token, 0.0);
        host_.set_f64(on_ground_token, 0.0);
        host_.set_i32(instrument_off_token, 0);
        update();
    }

    int32_t setting() const { return static_cast<int32_t>(value(index_day)); }
};
