// Ids the fixture gauge, its pictures and its tests share.
#pragma once

#include <cstdint>

constexpr int32_t fixture_day_background_id = 101;
constexpr int32_t fixture_needle_id = 102;
constexpr int32_t fixture_lamp_id = 103;  // and 106, its second picture
constexpr int32_t fixture_night_background_id = 104;

constexpr int32_t fixture_width = 200;
constexpr int32_t fixture_height = 150;

constexpr int32_t fixture_needle_token = 200;
constexpr int32_t fixture_lamp_token = 201;
constexpr int32_t fixture_setting_token = 300;

constexpr uint32_t fixture_event_button = 0x10001;
constexpr uint32_t fixture_event_setting = 0x10002;
constexpr uint32_t fixture_event_position = 0x10003;
constexpr uint32_t fixture_event_flags = 0x10004;
